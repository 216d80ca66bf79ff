#!/usr/bin/env bash
# Installs the missing packages, builds the editor and starts it on the sample game. `./run.sh /game DIR` starts it on
# another game.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

if [[ $(uname) == Linux && -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} ]]; then
    fail "there is no display to show the editor on. Run this from a desktop session; ./test.sh needs none."
fi
if [[ ${*: -1} == /[Gg][Aa][Mm][Ee] ]]; then
    fail "/game must be followed by a folder."
fi

install_packages "${BUILD_PACKAGES[@]}" "${DESKTOP_PACKAGES[@]}"
build release cindervale-editor

# The editor takes the first /game, so the user's own wins.
say "Starting the editor"
exec "$ROOT/build/cindervale-editor" "$@" /game "$ROOT/build/game"
