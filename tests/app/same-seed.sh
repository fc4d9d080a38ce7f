# Without a display, a seed gives the same picture every time, and a failed command is told with its line.
source "$(dirname "$0")/common.sh"

# play NAME SEED
play() {
    printf 'wait 1\nmonkey 8\nshot %s.png\n' "$1" |
        "$programs/boughstead-playtest" --data-dir "$1" --seed "$2" --scene 3_Map --window 640x360 -
}

play first 7
play again 7
play other 8
cmp first.png again.png || fail "one seed gave two pictures"
! cmp -s first.png other.png || fail "two seeds gave one picture"

code=0
printf '# a comment\nexpect shown Nobody\n' | "$programs/boughstead-playtest" --data-dir first - 2>out || code=$?
[ $code = 1 ] && grep -q 'line 2: expect shown Nobody: there is no active Nobody' out || fail "gave $code: $(cat out)"
