#!/bin/bash
# Installs what is missing, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
root=$(dirname "$0")
"$root/tools/prepare.sh" release talvoro
exec "$root/build/talvoro" "$@"
