# Killed at any moment of play, the game comes back with its player, its house and its wallet, and has lost at most
# what it did in its last seconds. KILLS sets how often (default 20); KILLS=200 is the long form.
source "$(dirname "$0")/common.sh"
kills=${KILLS:-20}
longest_life=2.5  # seconds of real play before the kill, at most

# value FILE KEY: one key of a saved-data file
value() {
    jq -er --arg key "$2" '.pairs[] | select(.k == $key) | .v' "$1"
}

planks() {
    jq -e '.treeData | length' data/saved_data_boughstead.json
}

# check ROUND: what was saved before must still be there, whole
check() {
    local file
    for file in data/saved_data.json data/saved_data_boughstead.json; do
        jq -e . "$file" >/dev/null || fail "round $1 left $file unreadable"
    done
    [ -z "$(find data -name '*.corrupt')" ] || fail "round $1 left a file that could not be read"
    [ "$(value data/saved_data.json player_id)" = "$player" ] || fail "round $1 made a new player"
    value data/saved_data.json dia >/dev/null || fail "round $1 lost the wallet"
    [ "$(planks)" -ge 1 ] || fail "round $1 lost the house"
    local played=$(value data/saved_data.json total_play_time)
    [ "$played" -ge "$before" ] || fail "round $1 lost play time: $played after $before"
    before=$played
}

# A house of three storeys, saved as it closed.
"$programs/boughstead-playtest" --data-dir data --scene 3_Map "$here/../journeys/house_kept/1_build.play"
player=$(value data/saved_data.json player_id)
before=$(value data/saved_data.json total_play_time)
first=$before

for round in $(seq "$kills"); do
    # Its dump says that the house is up, and the kill comes at a moment of play after it.
    rm -f playing
    printf 'until scene 3_Map\ndump\nmonkey 100000\n' |
        "$programs/boughstead-playtest" --data-dir data --seed "$round" --scene 3_Map - >playing 2>/dev/null &
    eventually "round $round is playing" test -s playing
    sleep "$(awk -v seed="$round" -v most="$longest_life" 'BEGIN { srand(seed); printf "%.2f", 0.2 + rand() * most }')"
    kill -KILL $! || fail "round $round ended before it was killed"
    wait $! 2>/dev/null || true
    check "$round"
done

[ "$before" -gt "$first" ] || fail "$kills rounds of play saved no play time"

# And it still plays: a start after the last kill reaches the house with the planks that were saved.
saved=$(planks)
printf 'until scene 3_Map\nwait 1\ndump\n' |
    "$programs/boughstead-playtest" --data-dir data --scene 3_Map - >dump || fail "the game did not start again"
shown=$(jq '[.objects[].path | select(test("(^|/)Platforms/[HV]_[0-9]+$"))] | length' dump)
[ "$shown" = "$saved" ] || fail "the house shows $shown planks of the $saved saved"
