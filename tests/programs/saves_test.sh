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

# A disk that fills up during a box and has room again before the game quits: the box's best time,
# refused at the box's end, is on the disk when the game is started again.
full=$(pwd)/full
mkdir -p "$full/data\\Save"
{
    echo 'scene Level1_Box1'
    echo "include $routes/Level1_Box1.route"
    echo 'shot ended.png'
    echo 'wait 600'
} > box.route
fill_up_then_free() {
    mount -t tmpfs -o size=256k tmpfs "$1/data\\Save" || exit 77
    dd if=/dev/zero of="$1/data\\Save/filler" bs=4k 2> /dev/null
    "${@:2}" &
    until [ -e ended.png ]; do
        kill -0 $! 2> /dev/null || break
        sleep 0.01
    done
    rm "$1/data\\Save/filler"
    wait $!
    local status=$?
    cp "$1/data\\Save/BoxTimeRecord.dat" best.dat
    return $status
}
export -f fill_up_then_free
check 0 "Wrote $full/data\\Save/BoxTimeRecord.dat after all" unshare -m bash -c \
    'fill_up_then_free "$@"' sh "$full" "$build/playtest" box.route --saves "$full/data"
check 0 '' /usr/bin/python3 -c 'import sys
sys.exit(b"Level1_Box1" not in bytes(c ^ 0x5b for c in open("best.dat", "rb").read()))'
