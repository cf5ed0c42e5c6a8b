#!/usr/bin/env bash
# Installs the Debian packages that building and playing need; with --tests also what the tests need,
# with --package what packing the Debian package needs.
# Does nothing when everything is already there.
set -euo pipefail

packages=(cmake make g++ pkg-config libsfml-dev libgtk-3-dev libglib2.0-dev-bin libcanberra-gtk3-dev libx11-dev libxrandr-dev
          libgl-dev libturbojpeg0-dev
          sound-theme-freedesktop)
if [ "${1:-}" = "--tests" ]; then
    packages+=(libgtest-dev xvfb xauth xdotool x11-utils x11-xkb-utils openbox imagemagick clang libclang-rt-14-dev
               libxfixes-dev libxtst-dev librsvg2-bin python3-pil python3-fonttools fonts-comfortaa)
fi
# Packing and checking the Debian package (scripts/package.sh); the tests pack and check it too.
if [ "${1:-}" = "--tests" ] || [ "${1:-}" = "--package" ]; then
    packages+=(dpkg-dev lintian desktop-file-utils appstream file)
fi

# shellcheck source=scripts/packages.sh
source "$(dirname "$0")/packages.sh"
install_missing_packages "${packages[@]}"
