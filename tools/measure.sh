#!/bin/bash
# Prints how fast and how large the game is, beside what it should reach. Takes a few minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $# != 0 && $1 != pace ]]; then
    echo "usage: tools/measure.sh [pace [CHAPTER...] [-- OPTIONS]]"
    [[ $1 = -h || $1 = --help ]] && exit 0 || exit 2
fi
tools/prepare.sh release > /dev/null
export SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1
chapters=(Level1 Level2 Level2_2 Level3 Level4)

# How busy each chapter keeps the hands, on its own route and blind from each checkpoint, holding
# right and nothing else. `tools/measure.sh pace [CHAPTER...] [-- OPTIONS]` prints this alone.
pace() {
    local names=() options=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do names+=("$1") && shift; done
    [ $# -gt 0 ] && shift && options=("$@")
    [ ${#names[@]} -gt 0 ] || names=("${chapters[@]}" Level5)
    echo "Pace along each chapter's route (at most 30% plain, no plain run over 20 u) and blind" \
        "from every checkpoint (at most 18 u)"
    for name in "${names[@]}"; do
        echo "  $name: $(build/measure pace "tests/routes/$name.route" "${options[@]}")"
        local count longest=-1 at=0 over=() checkpoint=0 line units
        while :; do
            line=$(build/measure blind "$name" $checkpoint "${options[@]}")
            count=$(sed -E 's/^checkpoint [0-9]+ of ([0-9]+):.*/\1/' <<< "$line")
            units=$(sed -E 's/^[^:]*: ([0-9]+) u.*/\1/' <<< "$line")
            [ "$units" -gt 18 ] && over+=("$checkpoint: $units u")
            [ "$units" -gt "$longest" ] && longest=$units && at=$checkpoint
            checkpoint=$((checkpoint + 1))
            [ $checkpoint -lt "$count" ] || break
        done
        echo "    longest blind run $longest u (checkpoint $at); over 18 u at ${over[*]:-none}"
    done
}
if [ "${1:-}" = pace ]; then
    shift
    pace "$@"
    exit
fi

# The best of five runs of a command, in milliseconds.
fastest() {
    for _ in 1 2 3 4 5; do
        local start=${EPOCHREALTIME/[.,]/}
        "$@" > /dev/null
        echo $(((${EPOCHREALTIME/[.,]/} - start) / 1000))
    done | sort -n | sed -n 1p
}

echo "A frame without drawing (median 0.25 ms, 99th percentile 1 ms)"
for name in "${chapters[@]}"; do echo "  $name: $(build/measure frames "tests/routes/$name.route")"; done

# Launch to first frame on a display of our own, through the preloaded build/first_frame.so, in
# milliseconds. Saves and the shader cache live in a folder of the run's, warmed by a first start.
# Starts a display of our own: sets `display` and `server`, and fails when Xvfb won't start.
start_display() {
    local file
    file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3> "$file" 2> /dev/null &
    server=$!
    while [ ! -s "$file" ]; do
        kill -0 $server 2> /dev/null || { echo "  Xvfb would not start"; rm -f "$file"; return 1; }
        sleep 0.05
    done
    display=:$(cat "$file")
    rm -f "$file"
}

first_frames() {
    local folder display server
    folder=$(mktemp -d)
    start_display || return 0
    launch() {
        local start=${EPOCHREALTIME/[.,]/}
        DISPLAY=$display SDL_VIDEODRIVER=x11 HOME=$folder XDG_DATA_HOME=$folder/data \
            XDG_CACHE_HOME=$folder/cache LD_PRELOAD=$PWD/build/first_frame.so \
            FIRST_FRAME_TIME=$folder/time "$@" > /dev/null 2>&1 || true
        echo $((($(cat "$folder/time") - start) / 1000))
        rm -f "$folder/time"
    }
    local game=() bare=()
    echo "  first start, with no shader cache: $(launch build/talvoro --window 960x540) ms;" \
        "bare $(launch build/bare_window) ms"
    for _ in 1 2 3 4 5; do
        game+=("$(launch build/talvoro --window 960x540)")
        bare+=("$(launch build/bare_window)")
    done
    kill "$server"
    rm -rf "$folder"
    median() { printf '%s\n' "$@" | sort -n | sed -n 3p; }
    local game_ms bare_ms
    game_ms=$(median "${game[@]}")
    bare_ms=$(median "${bare[@]}")
    echo "  median of five: $game_ms ms (${game[*]}); bare $bare_ms ms (${bare[*]});" \
        "$(awk "BEGIN { printf \"%.2f\", $game_ms / $bare_ms }") times"
}

echo "Launch to first frame in a window (2 times a bare window)"
first_frames

echo "Presses at random moments in a window, that show in the drawn frame that took them in (all)"
for rate in 60 30; do echo "  at $rate Hz: $(tools/measure/presses.sh build 40 $rate)"; done

echo "Loading the largest level (300 ms)"
echo "  $(build/measure load Level1)"

echo "Baked content (40 MiB)"
echo "  $(du -sLm --apparent-size build/content | cut -f1) MiB"

echo "Drawn frames along a route (16.7 ms; worst 33 ms, also while streaming, dying or switching; peak 70 MiB above the bare $(build/bare_window) MiB)"
for name in Level2 Level4; do echo "  $name: $(build/measure drawn "tests/routes/$name.route")"; done
echo "  ten deaths in Level2: $(build/measure deaths Level2)"

# A route in a window on a display of our own, with the device's calls watched by build/probe.so.
in_window() {
    local display server
    start_display || return 0
    DISPLAY=$display SDL_VIDEODRIVER=x11 LD_PRELOAD=$PWD/build/probe.so \
        build/measure drawn "tests/routes/$1.route" --show --size 960x540 || true
    kill "$server"
}

echo "A chapter in a 960x540 window (its peak at most 3 MiB above play's; switch frames at most" \
    "1.15 times the rest; no draw call over 15 ms)"
echo "  Level2: $(in_window Level2)"

echo "Memory over deaths and loads (flat)"
echo "  $(build/measure growth Level2)"

echo "CPU for a drawn frame at the dearest checkpoint with all effects on, in full-screen layers (8)"
build/benchmarks --benchmark_filter=DrawnLevel 2> /dev/null |
    sed -nE 's|^DrawnLevel/([A-Za-z0-9_]+).* (inside=.*)|  \1: \2|p'

pace
