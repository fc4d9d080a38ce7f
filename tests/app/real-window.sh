# The real window opens, takes clicks after a resize, rests while it is hidden, and saves when it is closed.
source "$(dirname "$0")/common.sh"
start_display

mkdir data
echo '{"pairs": [{"k": "tutorial_finished", "v": "1"}]}' >data/saved_data.json
play_button=$(printf 'until shown PlayButton\nwait 3\ndump\n' |
    "$programs/boughstead-playtest" --data-dir scout --window 480x320 - |
    sed -E 's|.*/PlayButton","world":\[[^]]*\],"screen":\[([0-9]+)[.0-9]*,([0-9]+).*|\1 \2|')

"$programs/boughstead" --data-dir data --window 400x400 2>log &
game=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Boughstead$')
xdotool windowsize --sync "$window" 480 320

# The play button leads to the house, where a new player is given some diamonds.
click_until_house() {
    xdotool mousemove --window "$window" $play_button click 1
    sleep 0.4
    grep -q initial_diamonds_awarded data/saved_data.json
}
eventually "clicks have led to the house" click_until_house

cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$game/stat"
}
rests() {
    local before=$(cpu_ticks)
    sleep 1
    [ $(($(cpu_ticks) - before)) -le 2 ]
}
xdotool windowunmap --sync "$window"
eventually "the hidden window rests" rests
xdotool windowmap --sync "$window"
eventually "the window is drawn again" eval '! rests'

rm data/saved_data*.json
kill -TERM $game
wait $game || fail "closing gave the exit code $?: $(cat log)"
grep -q initial_diamonds_awarded data/saved_data.json || fail "closing saved nothing"
! grep -q exception log || fail "$(cat log)"
