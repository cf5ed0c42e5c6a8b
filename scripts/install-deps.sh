#!/usr/bin/env bash
# Installs the Debian packages that building and playing need; with --tests also what the tests need.
# Does nothing when everything is already there.
set -euo pipefail

packages=(cmake make g++ pkg-config libsfml-dev libgtk-3-dev libglib2.0-dev-bin libcanberra-gtk3-dev
          sound-theme-freedesktop)
if [ "${1:-}" = "--tests" ]; then
    packages+=(libgtest-dev xvfb xauth xdotool x11-utils x11-xkb-utils clang libclang-rt-14-dev libxfixes-dev libxtst-dev)
fi

# shellcheck source=scripts/packages.sh
source "$(dirname "$0")/packages.sh"
install_missing_packages "${packages[@]}"
