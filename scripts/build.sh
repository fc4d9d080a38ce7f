# What ./play and ./check have in common. Meant to be sourced from the root of the project.

step() {
    printf '\n==> %s\n' "$*" >&2
}

# The packages of packages.txt: all of them, or with "play" those above its [check] line.
needed_packages() {
    if [ "$1" = play ]; then sed '/^\[check\]/,$d' packages.txt; else cat packages.txt; fi | grep -E '^[a-z]'
}

# install_packages play|check
install_packages() {
    local package missing=() sudo=()
    if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
        step "This is not Debian 12, so nothing is installed. The build needs what Debian calls:"
        needed_packages "$1" | paste -sd ' ' | fold -sw 100 >&2
        return
    fi

    for package in $(needed_packages "$1"); do
        [ "$(dpkg-query -Wf '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    step "Installing ${missing[*]}"
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    step "Building ($preset)"
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >&2
    cmake --build "build/$preset" --parallel "$(nproc)" --target "${@:-all}" >&2
}
