#!/bin/bash
# Installs the packages that are missing, then builds: prepare.sh PRESET [TARGET...]. Building
# everything, with no TARGET, takes what the tests need too.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $# = 0 || $1 = -h || $1 = --help ]]; then
    echo "usage: tools/prepare.sh PRESET [TARGET...]"
    [ $# != 0 ] && exit 0 || exit 2
fi
preset=$1
shift

# One job to a core, as far as the memory goes: a compiler takes up to a gigabyte.
job_count() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
    echo $((cores < gigabytes ? cores : gigabytes))
}

sections=(Building Libraries Baking)
[ $# != 0 ] || sections+=(Testing)
tools/install.sh "${sections[@]}"

folder=build
[ "$preset" = release ] || folder=build-$preset
# A folder first made to play in has no tests until it is made again with what they need.
if [ ! -f "$folder/build.ninja" ] ||
    { [ $# = 0 ] && ! grep -q '^build talvoro_tests:' "$folder/build.ninja"; }; then
    cmake --preset "$preset"
fi
cmake --build "$folder" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(job_count)}" ${1:+--target "$@"}
