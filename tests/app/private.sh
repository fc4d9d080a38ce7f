# As it comes, the game goes from the studio's logo to the dress-up stage and back without opening a network socket,
# and writes nothing outside its data folder.
source "$(dirname "$0")/common.sh"

mkdir data
echo '{"pairs": [{"k": "tutorial_finished", "v": "1"}]}' >data/saved_data.json
printf '%s\n' 'until shown PlayButton' 'tap PlayButton' 'until scene 3_Map' 'wait 1' 'tap DressUpButton' \
    'until scene 4_DressUp' 'wait 1' 'tap MapButton' 'until scene 3_Map' 'wait 1.5' >journey.play

calls=socket,connect,bind,open,openat,creat,rename,renameat,renameat2,mkdir,mkdirat,unlink,unlinkat
# The leak checker of the address sanitizer cannot work under a tracer; the other tests look for leaks.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 strace -f -qq -e trace=$calls -o calls \
    "$programs/boughstead-playtest" --data-dir data journey.play || fail "the journey failed"

sockets=$(grep -E 'socket\((AF_INET|AF_INET6|AF_PACKET|AF_NETLINK)' calls || true)
[ -z "$sockets" ] || fail "network sockets were opened: $sockets"

# Whatever was made, written, renamed or removed, and did not fail for want of a file. The thread sanitizer's runtime
# keeps a scratch file of its own.
written=$(grep -E 'O_WRONLY|O_RDWR|O_CREAT|creat\(|rename|mkdir|unlink' calls | grep -v ENOENT |
    grep -oE '"[^"]*"' | tr -d '"' | grep -vE "^($scratch/data(/|$)|data(/|$)|/dev/null$|/tmp/tsan\.rodata\.)" || true)
[ -z "$written" ] || fail "written outside the data folder: $(echo "$written" | sort -u | head)"
grep -q saved_data.json calls || fail "the trace saw no saving at all"
