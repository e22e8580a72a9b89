#!/bin/bash
# Runs clang-tidy over our own sources, a file to a job, and fails on any finding:
# tidy.sh [BUILD_FOLDER [FILE_PATTERN]]. The build folder must have been configured, for its
# compile_commands.json. Findings are printed as file:line:column: message [check].
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ ${1-} = -h || ${1-} = --help ]]; then
    echo "usage: tools/tidy.sh [BUILD_FOLDER [FILE_PATTERN]]"
    exit 0
fi
build=${1:-build}
pattern=${2:-.}
tidy=${CLANG_TIDY:-clang-tidy-16}

if [ ! -f "$build/compile_commands.json" ]; then
    echo "tidy.sh: $build/compile_commands.json is missing; configure the build first" >&2
    exit 2
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Our own sources, as the build compiles them.
python3 - "$build/compile_commands.json" "$PWD" "$pattern" > "$out/files" <<'EOF'
import json, os, re, sys
database, root, pattern = sys.argv[1], sys.argv[2], re.compile(sys.argv[3])
for entry in json.load(open(database)):
    name = os.path.relpath(os.path.join(entry["directory"], entry["file"]), root)
    if name.split(os.sep)[0] in ("src", "tools", "tests") and pattern.search(name):
        print(name)
EOF

jobs=${TIDY_JOBS:-$(nproc)}
echo "clang-tidy: reading $(wc -l < "$out/files") files, $jobs at a time"
# Each job writes its own file, so that findings from different files don't interleave.
export tidy build out
xargs -a "$out/files" -P "$jobs" -I{} sh -c '
    log="$out/$(echo "$1" | tr / _).log"
    "$tidy" -p "$build" --quiet "$1" > "$log" 2>&1 || echo "$1" >> "$out/failed"
' _ {}

# A header's finding is reported once for each file that includes it.
cat "$out"/*.log | grep -E '^[^ ].*:[0-9]+:[0-9]+: (warning|error):' |
    sed -e "s|^$PWD/||" -e 's/,-warnings-as-errors\]/]/' | sort -t: -k1,1 -k2,2n -k3,3n | uniq > "$out/findings" || true
if [ -s "$out/findings" ]; then
    cat "$out/findings"
    echo "clang-tidy: findings: $(wc -l < "$out/findings")"
    exit 1
fi
if [ -s "$out/failed" ]; then
    echo "clang-tidy failed on these files, with no finding:" >&2
    for file in $(sort "$out/failed"); do cat "$out/$(echo "$file" | tr / _).log" >&2; done
    exit 1
fi
echo "clang-tidy: no findings."
