#!/bin/bash
# Installs the packages of those sections of tools/packages.txt that are missing, through sudo when
# this isn't root: install.sh SECTION...
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $# = 0 || $1 = -h || $1 = --help ]]; then
    echo "usage: tools/install.sh SECTION...   (sections of tools/packages.txt: Building, Testing...)"
    [ $# != 0 ] && exit 0 || exit 2
fi

if ! command -v dpkg-query > /dev/null; then
    echo "This is not Debian: make sure that you have what tools/packages.txt lists." >&2
    exit 0
fi

wanted=$(awk -v sections=" $* " '
    /^# [A-Z][a-z]*$/ { taken = index(sections, " " $2 " ") > 0; next }
    /^(#|$)/ { next }
    taken' tools/packages.txt)
missing=$(grep -vxFf <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' |
    sed -n 's/^installed //p') <<< "$wanted") || exit 0

echo "Installing:" $missing
as_root=()
[ "$(id -u)" = 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get -q update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -q -y --no-install-recommends $missing

# The synthesiser that bakes the music comes with a sound service that would start at every login.
# The bake runs it as a plain command: leave the player's logins as they were.
if grep -qx fluidsynth <<< "$missing" && command -v systemctl > /dev/null; then
    "${as_root[@]}" systemctl --global disable fluidsynth.service > /dev/null 2>&1 || true
fi
