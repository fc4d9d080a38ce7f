# Starts and stops the local services. Meant to be sourced.

services_pid=

# start_services PROGRAMS FOLDER: returns once FOLDER/settings.json points at them. A second call does nothing.
start_services() {
    [ -z "$services_pid" ] || return 0
    mkdir -p "$2"
    rm -f "$2/settings.json"
    "$1/boughstead-services" --dir "$2" &
    services_pid=$!
    until [ -f "$2/settings.json" ]; do
        kill -0 "$services_pid" 2>/dev/null || return 1
        sleep 0.05
    done
}

stop_services() {
    [ -n "$services_pid" ] || return 0
    kill "$services_pid" 2>/dev/null || true
    wait "$services_pid" || true
    services_pid=
}
