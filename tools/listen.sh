#!/bin/bash
# Plays a route in a real window and records what the player hears, then measures it:
# listen.sh ROUTE OUT.wav [playtest options]. Writes OUT.wav and its spectrogram OUT.png, and
# prints the loudness of the whole, its loudest moment, its true peak and its offset from zero.
set -euo pipefail
cd "$(dirname "$0")/.."
route=$1 out=$(realpath "$2")
shift 2
tools/prepare.sh release > /dev/null

folder=$(mktemp -d)
trap 'kill $server 2> /dev/null; rm -rf "$folder"' EXIT
printf '[general]\ndrivers=wave\n[wave]\nfile=%s\n' "$out" > "$folder/alsoft.conf"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3> "$folder/display" 2> /dev/null &
server=$!
while [ ! -s "$folder/display" ]; do sleep 0.05; done

DISPLAY=:$(cat "$folder/display") ALSOFT_CONF="$folder/alsoft.conf" \
    build/playtest "$route" --show "$@" > /dev/null
sox -V1 "$out" -n remix - spectrogram -x 1600 -y 513 -z 100 -t "$route" -o "${out%.wav}.png"

/usr/bin/python3 - "$out" <<'EOF'
import sys
sys.path.insert(0, "tools/bake")
import loudness

recording = sys.argv[1]
samples, rate = loudness.read(recording)
print(f"{len(samples) / rate:.1f} s at {rate} Hz")
print(f"integrated     {loudness.integrated(recording):6.1f} LUFS")
print(f"loudest moment {loudness.momentary_max(recording):6.1f} LUFS")
print(f"true peak      {loudness.true_peak(recording):6.1f} dB")
print(f"offset         {abs(samples.mean(axis=0)).max():.1e}")
EOF
