#!/bin/bash
# Every program and script answers --help with its usage, on standard output. Argument: the build
# folder.
source=$(cd "$(dirname "$0")/../.." && pwd)
source "$source/tests/programs/check.sh"

for program in talvoro playtest survey monkey shoot_stills measure film cut_sections \
    collection_record list_content bare_window; do
    check 0 'usage' "$build/$program" --help
done
check 0 '[--benchmark_filter=' "$build/benchmarks" --help
for script in tools/bake/bake.py tools/film/shoot_films.py; do
    check 0 'usage' /usr/bin/python3 "$source/$script" --help
done
for script in tools/prepare.sh tools/install.sh tools/tidy.sh tools/measure.sh; do
    check 0 'usage' "$source/$script" --help
done

# A wrong option says what is wrong with it, beside the usage.
check 2 'each 16 to 8192 pixels' "$build/talvoro" --window 20000x10
check 2 'no option "--windows"' "$build/talvoro" --windows 800x450
check 2 '--debug needs a value' "$build/talvoro" --debug

# The tests keep the game's statics to themselves, one a process: the binary says so when it is
# asked for more.
check 2 'ctest' "$build/talvoro_tests"
check 0 'PASSED' "$build/talvoro_tests" --gtest_filter=Device.ReadsLanguageCodesAndLocales
