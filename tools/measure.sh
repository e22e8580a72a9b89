#!/bin/bash
# Prints how fast and how large the game is, beside what it should reach. Takes a few minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/prepare.sh release > /dev/null
export SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1
chapters=(Level1 Level2 Level2_2 Level3 Level4)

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

echo "Start to first frame (2.5 times a bare window)"
echo "  $(fastest build/measure start) ms; bare $(fastest build/bare_window) ms"

echo "Loading the largest level (300 ms)"
echo "  $(build/measure load Level1)"

echo "Baked content (40 MiB)"
echo "  $(du -sLm --apparent-size build/content | cut -f1) MiB"

echo "Drawn frames along a route (16.7 ms; worst 33 ms, also while streaming, dying or switching; peak 70 MiB above the bare $(build/bare_window) MiB)"
for name in Level2 Level4; do echo "  $name: $(build/measure drawn "tests/routes/$name.route")"; done
echo "  ten deaths in Level2: $(build/measure deaths Level2)"

echo "Memory over deaths and loads (flat)"
echo "  $(build/measure growth Level2)"

echo "CPU for a drawn frame at the dearest checkpoint with all effects on, in full-screen layers (8)"
build/benchmarks --benchmark_filter=DrawnLevel 2> /dev/null |
    sed -nE 's|^DrawnLevel/([A-Za-z0-9_]+).* (inside=.*)|  \1: \2|p'
