# Random hands in every scene, with and without the local services, throw nothing, and leave a game that still plays.
# MONKEY sets the seconds of game time for each seed (default 300); MONKEY=3600 is the long form.
source "$(dirname "$0")/common.sh"
source "$here/../../scripts/services.sh"
seconds=${MONKEY:-300}
trap 'stop_services; rm -rf "$scratch"' EXIT

# rough SEED SCENE [OPTIONS...]: the playtest tool fails on any exception that was logged
rough() {
    local seed=$1 scene=$2
    shift 2
    printf 'wait 1\nmonkey %s\n' "$seconds" |
        "$programs/boughstead-playtest" --data-dir "data$seed" --seed "$seed" --scene "$scene" "$@" - ||
        fail "seed $seed from $scene $*"
    printf 'until scene 3_Map\nwait 0.5\ntap MainPanelOpenButton\nuntil shown Item_PlatformH\n' |
        "$programs/boughstead-playtest" --data-dir "data$seed" --scene 3_Map "$@" - ||
        fail "after seed $seed from $scene $*, the house did not play"
}

rough 1 1_Intro
rough 2 3_Map
rough 3 4_DressUp

start_services "$programs" services
rough 4 1_Intro --settings services/settings.json
rough 5 3_Map --settings services/settings.json
rough 6 4_DressUp --settings services/settings.json
