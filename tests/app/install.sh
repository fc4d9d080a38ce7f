# An install holds the game and none of the tools, and runs wherever it is moved to.
source "$(dirname "$0")/common.sh"

cmake --install "$programs/.." --prefix "$scratch/first" >/dev/null
mv first moved
[ "$(ls moved/bin)" = boughstead ] || fail "bin holds $(ls moved/bin)"
ls moved/share/applications/boughstead.desktop moved/share/icons/hicolor/scalable/apps/boughstead.svg >/dev/null

start_display
XDG_DATA_HOME=$scratch/home moved/bin/boughstead --window 320x320 2>log &
game=$!
eventually "the game has saved" test -f home/boughstead/saved_data.json
kill -INT $game
wait $game || fail "closing gave the exit code $?"
! grep -E '^(warning|error|exception)' log || fail "the log is not clean"
