#!/usr/bin/env bash
# Installs the Debian packages that building and playing need; with --tests also what the tests need,
# with --package what packing the Debian package needs.
# Does nothing when everything is already there.
set -euo pipefail

packages=(cmake make g++ pkg-config libsfml-dev libgtk-3-dev libcanberra-gtk3-dev libx11-dev libxrandr-dev
          sound-theme-freedesktop)
if [ "${1:-}" = "--tests" ]; then
    packages+=(libgtest-dev xvfb xauth xdotool x11-utils x11-xkb-utils openbox imagemagick clang libclang-rt-14-dev
               libxfixes-dev libxtst-dev libturbojpeg0-dev librsvg2-bin python3-pil python3-fonttools fonts-comfortaa)
fi
# Packing and checking the Debian package (scripts/package.sh); the tests pack and check it too.
if [ "${1:-}" = "--tests" ] || [ "${1:-}" = "--package" ]; then
    packages+=(dpkg-dev lintian desktop-file-utils appstream file)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
