#!/bin/bash
# Installs what is missing, builds everything and runs the tests. Options go to ctest: -R Save.
# PRESET=sanitize runs them under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
preset=${PRESET:-release}
tools/prepare.sh "$preset"
exec ctest --preset "$preset" --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" "$@"
