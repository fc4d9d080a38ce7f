# Sourced by each test, whose one argument is the folder of the programs. The test then runs in a scratch folder.
set -euo pipefail
programs=$(realpath "$1")
here=$(realpath "$(dirname "${BASH_SOURCE[0]}")")  # the folder of the tests, also once they are in the scratch folder
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
cd "$scratch"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# eventually WHAT COMMAND...
eventually() {
    local what=$1 deadline=$((SECONDS + 240))
    shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || fail "waited in vain until $what"
        sleep 0.1
    done
}

start_display() {
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>display 2>/dev/null &
    eventually "the display is up" test -s display
    export DISPLAY=":$(cat display)"
}
