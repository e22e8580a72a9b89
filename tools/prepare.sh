#!/bin/bash
# Installs the packages that are missing, then builds: prepare.sh PRESET [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $# = 0 || $1 = -h || $1 = --help ]]; then
    echo "usage: tools/prepare.sh PRESET [TARGET...]"
    [ $# != 0 ]
    exit
fi
preset=$1
shift

install_missing() {
    local missing
    missing=$(grep -Ev '^(#|$)' tools/packages.txt | grep -vxFf <(
        dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')) || return 0

    echo "Installing:" $missing
    local as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends $missing
}

# One job to a core, as far as the memory goes: a compiler takes up to a gigabyte.
job_count() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
    echo $((cores < gigabytes ? cores : gigabytes))
}

if command -v dpkg-query > /dev/null; then
    install_missing
else
    echo "This is not Debian: make sure that you have what tools/packages.txt lists." >&2
fi

folder=build
[ "$preset" = release ] || folder=build-$preset
[ -f "$folder/build.ninja" ] || cmake --preset "$preset"
cmake --build "$folder" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(job_count)}" ${1:+--target "$@"}
