#!/bin/bash
# Saves that the disk won't take: the game plays on from what it wrote last, and the old files stay
# as they were. Argument: the build folder.
routes=$(cd "$(dirname "$0")/../routes" && pwd)
source "$(dirname "$0")/check.sh"

if ! unshare -m true 2> /dev/null; then
    echo "skipped: this user can't make a mount namespace, to hold a read-only save folder in"
    exit 77
fi

# An older save, at Level1's checkpoint 23: a route from the start passes the shrine that gives the
# double jump only if the checkpoints it touches count, though none of them can be written.
store='data\Save'
mkdir -p "$store"
/usr/bin/python3 -c 'import sys; sys.stdout.buffer.write(bytes(b ^ 0x5b for b in sys.argv[1].encode()))' \
    '{"currentSaveID":23,"currentSaveSceneName":"Level1","saveIDData":[{"sceneName":"Level1","saveID":23}]}' \
    > "$store/CheckPointInfo.dat"
cp "$store/CheckPointInfo.dat" old.dat

read_only() {
    unshare -m sh -c 'mount --bind -o ro "$1" "$1" && shift && exec "$@"' sh "$store" "$@"
}
check 0 "Can't write" read_only "$build/playtest" "$routes/Level1.route" --saves data
check 0 '' cmp old.dat "$store/CheckPointInfo.dat"
