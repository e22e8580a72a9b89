#!/bin/bash
# The playtest tool keeps the promises of docs/playtest.md. Argument: the build folder.
routes=$(cd "$(dirname "$0")/../routes" && pwd)
source "$(dirname "$0")/check.sh"

# route STATUS TEXT 'STEP; STEP' [OPTION...]
route() {
    tr ';' '\n' <<< "$3" > test.route
    check "$1" "$2" "$build/playtest" test.route "${@:4}"
}
start='scene Proving; until input = true'

check 2 'usage' "$build/playtest"
check 2 "can't read" "$build/playtest" missing.route
route 2 'bad option: --fps 0 (from 1 to 1000)' 'wait 1' --fps 0
route 2 'each 16 to 8192 pixels' 'wait 1' --size 5x5
route 2 'test.route:2' 'wait 1; press pounce'
route 2 'unknown field' 'until whiskers = 12'
route 2 'first step' 'wait 1; scene Proving'
route 2 'includes itself' 'include test.route'

route 1 'no such scene' 'scene Nowhere'
route 1 '"x":20' "$start; expect x > 50"
route 1 'test.route:3' "$start; until x > 50 within 1"
route 1 'never dead' "$start; never dead = true; hold right; wait 30"
route 1 'nothing on the screen' "$start; tap Nothing"

switch='wait 1; press switch; until outside = false within 1'
route 0 '' "$start; $switch"
route 1 'the route failed' "$start; $switch" --no-switch
route 0 '' "$start; wait 1; tap ChangeWorld; until outside = false within 1"
route 0 '' "$start; blur; until paused = true within 1"

# The same route gives the same run, whether or not it is included or takes pictures.
walk='hold right; press jump 0.3; wait 1'
route 0 '' "$start; $walk; wait 1" --trace plain.json
cp test.route plain.route
route 0 '' "$start; $walk; shot new/folder/view.png; wait 1" --trace pictured.json
route 0 '' 'scene Proving; include plain.route' --trace included.json
check 0 '' cmp plain.json pictured.json
check 0 '' cmp plain.json included.json
check 0 '' /usr/bin/python3 -c "
import json
from PIL import Image
assert [json.loads(line) for line in open('plain.json')][-1]['x'] > 28
picture = Image.open('new/folder/view.png')
assert picture.size == (960, 540) and len(set(picture.getdata())) > 50"

# The debug log is for whoever asks for it. (Played as it stands, a route prints nothing.)
check 0 'Enter' "$build/playtest" "$routes/Level1.route" --debug on
