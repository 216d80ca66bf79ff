#!/usr/bin/env bash
# Installs the missing packages, builds everything and runs every test. Needs no display.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
build release
run_tests release
