#!/bin/bash
# The game in a real window, with real key events. Argument: the build folder.
source "$(dirname "$0")/check.sh"

check 0 'usage' "$build/talvoro" --help
check 2 'usage' "$build/talvoro" --window 1280
[ -e /dev/dri ] || check 1 'no display' "$build/talvoro"

mkfifo display
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3> display &
server=$!
trap 'kill $server; rm -rf "$scratch"' EXIT
read -r number < display
export DISPLAY=:$number

# The game opens a window of the size asked for, takes a new player from its boot into the first
# chapter by the Enter key alone, and ends in good order when told to. The chapter shows in the
# saves: it writes its load point, which a new game's empty record doesn't have.
reached_level() {
    /usr/bin/python3 -c 'import sys
sys.exit(b"saveID\":0" not in bytes(c ^ 0x5b for c in open(sys.argv[1], "rb").read()))' \
        "$scratch/talvoro/data\\Save/CheckPointInfo.dat" 2> /dev/null
}
"$build/talvoro" --window 800x450 &
game=$!
check 0 '800x450' timeout 120 xdotool search --sync --onlyvisible --name Talvoro getwindowgeometry
xdotool search --onlyvisible --name Talvoro windowfocus --sync
until reached_level; do
    kill -0 $game && ((SECONDS < 600)) || exit 1
    xdotool key Return
    sleep 1
done

# A window destroyed from outside, here by killing its connection, ends the game through its quit
# path: the play time since its last record is stored.
stored_time() {
    /usr/bin/python3 -c 'import json, sys
print(json.loads(bytes(c ^ 0x5b for c in open(sys.argv[1], "rb").read()))["time"])' \
        "$scratch/talvoro/data\\Save/GameTimeInfo.dat"
}
before=$(stored_time)
xdotool search --onlyvisible --name Talvoro windowkill
wait $game
status=$?
[ $status = 1 ] || { echo "a killed window ended the game with $status"; exit 1; }
after=$(stored_time)
/usr/bin/python3 -c 'import sys; sys.exit(float(sys.argv[2]) <= float(sys.argv[1]))' "$before" "$after" ||
    { echo "play time stored $before, then $after"; exit 1; }

# A closed terminal quits as SIGTERM does.
"$build/talvoro" --window 800x450 &
game=$!
check 0 '' timeout 120 xdotool search --sync --onlyvisible --name Talvoro
kill -HUP $game
wait $game || { echo "a hang-up ended the game with $?"; exit 1; }

# The route presses nothing itself. Each picture tells the player outside that it is their turn.
cat > real.route <<'ROUTE'
scene Proving
until input = true
shot walk.png
until x > 21
shot jump.png
until state = Raising
shot switch.png
until outside = false
ROUTE

# when PICTURE XDOTOOL-COMMAND...
when() {
    until [ -e "$1" ]; do
        [ -d "$scratch" ] || return
        sleep 0.05
    done
    xdotool "${@:2}"
}
{
    when walk.png search --onlyvisible --name Talvoro windowfocus --sync keydown d
    when jump.png keyup d key space
    when switch.png key Shift_L
} &
check 0 '' "$build/playtest" real.route --show --size 640x360
