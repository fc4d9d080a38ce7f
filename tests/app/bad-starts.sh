# Whatever keeps the game from starting is told in one line and an exit code.
source "$(dirname "$0")/common.sh"
game=$programs/boughstead

# refused CODE WORDS COMMAND...
refused() {
    local expected=$1 words=$2 code=0
    shift 2
    timeout 120 "$@" >out 2>&1 || code=$?
    [ $code = "$expected" ] && [ "$(wc -l <out)" = 1 ] && grep -qF -- "$words" out || fail "$* gave $code: $(cat out)"
}

refused 2 "unknown option --loud" "$game" --loud
refused 2 "--data-dir needs" "$game" --data-dir
refused 2 "no window size" "$game" --window 0x720
refused 2 "cannot read the settings" "$game" --settings nowhere.json
for case in '{"colour": 1}|unknown key "colour"' '{"bundle_id": 7}|bundle_id: expected' '{"bundle|malformed' '[]|an object'; do
    echo "${case%|*}" >settings.json
    refused 2 "${case#*|}" "$game" --data-dir data --settings settings.json
done

refused 1 "no display" "$game" --data-dir data
refused 1 "data folder" "$game" --data-dir settings.json/data

mkdir bin && cp "$game" bin
refused 1 "assets are missing" bin/boughstead --data-dir data

mkfifo script
"$programs/boughstead-playtest" --data-dir data - <script >first &
exec 4>script
echo stats >&4
eventually "the first game runs" test -s first
refused 1 "data folder" "$game" --data-dir data
exec 4>&-

start_display
refused 1 "OpenGL ES 3" env LIBGL_DRIVERS_PATH=/nowhere __EGL_VENDOR_LIBRARY_FILENAMES=/nowhere "$game" --data-dir other
