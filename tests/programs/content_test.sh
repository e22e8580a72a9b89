#!/bin/bash
# A copy of the game whose baked files are damaged stops with the file and the cause, where it
# would otherwise play on with parts missing. Argument: the build folder.
source "$(dirname "$0")/check.sh"

# The game finds its content beside the program, so the two copied are a game of their own.
mkdir game
cp -rL "$build/content" game/content
cp "$build/playtest" game/
for scene in Level1 Level1_Box1; do printf 'scene %s\nwait 1\nshot view.png\n' $scene > $scene.route; done

check 0 '' game/playtest Level1.route
check 0 '' game/playtest Level1_Box1.route

# flip AT FILE
flip() { /usr/bin/python3 -c 'import sys
with open(sys.argv[2], "r+b") as file:
    file.seek(int(sys.argv[1]))
    byte = file.read(1)[0]
    file.seek(-1, 1)
    file.write(bytes([byte ^ 0x20]))' "$@"; }

# A file read whole however large it is runs out of memory here, rather than taking the machine's
# (not under the address sanitizer, whose shadow takes terabytes of address space).
[ -n "${ASAN_OPTIONS:-}" ] || ulimit -v 4000000

# damaged SCENE FILE TEXT HOW...: with FILE damaged by HOW, a route in SCENE stops with TEXT.
damaged() {
    cp "game/content/$2" kept
    "${@:4}" "game/content/$2"
    check 1 "content/$2: $3" game/playtest "$1.route"
    mv kept "game/content/$2"
}
damaged Level1_Box1 scenes/Level1_Box1.yaml 'damaged: 2000 bytes, where the build wrote' truncate -s 2000
damaged Level1_Box1 scenes/Level1_Box1.yaml 'damaged: 0 bytes' truncate -s 0
damaged Level1_Box1 scenes/Level1_Box1.yaml 'damaged: its bytes are not' flip 1000
damaged Level1_Box1 scenes/Level1_Box1.yaml 'missing' rm
damaged Level1_Box1 scenes/Level1_Box1.yaml 'damaged: 107374182400 bytes' truncate -s 100G
damaged Level1 templates/level/checkpoint.yaml 'damaged: 1 bytes' truncate -s 1
damaged Level1 streaming/Loading/Level1_section1 'damaged: its bytes are not' flip 100
damaged Level1 streaming/Loading/Level1_section0 'missing' rm
damaged Level1 art/ui/controls/pause.webp 'damaged: its bytes are not' flip 500
damaged Level1 art/index.txt 'damaged: its bytes are not' flip 0
damaged Level1 fonts/regular.ttf 'damaged: 9 bytes' truncate -s 9
damaged Level1 CollectionElementConfig.json 'missing' rm
damaged Level1 hashes.txt 'there is no such file' rm
damaged Level1 hashes.txt 'damaged: it is not a whole list' truncate -s 2000

# A file that the build didn't make, put there by hand, is read as it is.
cp game/content/scenes/Level1_Box1.yaml game/content/scenes/ByHand.yaml
printf 'scene ByHand\nwait 1\n' > by_hand.route
check 0 '' game/playtest by_hand.route
