# What the menus keep must still be there when the game is started again.
routes=$(realpath "$(dirname "$0")/../routes")
source "$(dirname "$0")/check.sh"

play() { check 0 "" "$build/playtest" "$routes/$1.route" "${@:2}"; }
saved() { find "$scratch" -type f -name "*$1" -o -type f -name "*$1.*"; }

play menus/choose_settings --saves settings/data
play menus/settings_kept --saves settings/data

# A box passed in the story is a challenge, with a best time for each difficulty.
check 1 "Level1_Box1" "$build/playtest" "$routes/menus/challenge.route" --saves box/data
play Level1_Box1 --saves box/data
for run in easy:BoxTimeRecord_EASY normal:BoxTimeRecord; do
    saved "${run#*:}" | xargs -r -d '\n' rm
    play menus/challenge --saves box/data --difficulty "${run%:*}"
    check 0 "${run#*:}" saved "${run#*:}"
done
