#!/bin/bash
# Presses the space bar at random moments in the window of `measure presses`, on a display of its
# own, and prints how many showed in the drawn frame that took them in. Arguments: the build
# folder, then the seconds to press for (40) and the drawn frames a second (60).
set -euo pipefail
build=$1
seconds=${2:-40}
fps=${3:-60}

folder=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3> "$folder/display" 2> /dev/null &
server=$!
trap 'kill $server; rm -rf "$folder"' EXIT
while [ ! -s "$folder/display" ]; do
    kill -0 $server 2> /dev/null || { echo "Xvfb would not start" >&2; exit 1; }
    sleep 0.05
done
export DISPLAY=:$(cat "$folder/display") SDL_VIDEODRIVER=x11 HOME=$folder

"$build/measure" presses "$seconds" --fps "$fps" &
measure=$!
xdotool search --sync --onlyvisible --name Talvoro windowfocus --sync > /dev/null
sleep 1  # while the window settles
while kill -0 $measure 2> /dev/null; do
    xdotool key space 2> /dev/null || true
    sleep "0.$((RANDOM % 300 + 200))"
done
wait $measure
