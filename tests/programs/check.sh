# Shared by the tests of whole programs: they run in a scratch folder with no display.
set -u
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$scratch

# check STATUS TEXT COMMAND...: the command must exit with STATUS and print TEXT.
check() {
    local output status
    output=$("${@:3}" 2>&1)
    status=$?
    [[ $status = "$1" && $output = *"$2"* ]] && return
    printf '%s\n' "line $(caller): ${*:3}" "wanted $1 and '$2', got $status:" "$output"
    exit 1
}
