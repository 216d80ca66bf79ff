# Shared by the project's scripts: says what is going on, installs what is missing, builds.
# shellcheck shell=bash

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian and Ubuntu package names.
BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins libgl-dev libgumbo-dev libgtest-dev libgmock-dev
                libbenchmark-dev fonts-liberation)
DESKTOP_PACKAGES=(xdg-utils) # opens the reports and the manual
TEST_PACKAGES=(xvfb openbox xdotool wmctrl)

say() { printf '==> %s\n' "$*"; }

fail() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

cores() { getconf _NPROCESSORS_ONLN; }

# install_packages NAME...: installs those that are missing.
install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        say "This is not Debian or Ubuntu. Please see to it that the equivalents of these are installed: $*"
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local advice="Have an administrator run: apt-get install ${missing[*]}"
    say "Installing ${missing[*]}"
    if ((EUID != 0)); then
        { command -v sudo >/dev/null && sudo true; } || fail "no right to install packages. $advice"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq || say "The package lists could not be updated; trying the old ones"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        fail "the packages could not be installed. $advice"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    say "Building ($preset)"
    (cd "$ROOT" && cmake --preset "$preset" --log-level=WARNING >/dev/null &&
        cmake --build --preset "$preset" ${1:+--target "$@"}) || fail "the build failed."
}

# run_tests PRESET
run_tests() {
    say "Running the tests ($1)"
    (cd "$ROOT" && ctest --preset "$1" --parallel "$(cores)")
}
