#!/usr/bin/env bash
# The Windows build: installs MinGW-w64 and Wine, builds FreeType, SFML, libjpeg-turbo and GoogleTest for
# Windows from Debian's source packages into build-win/deps (once), cross-builds the game, its zip and its tests
# into build-win, packs its installer, runs the tests under Wine and the end-to-end checks of the .exe and the
# installer under Wine and Xvfb.
# Quick on a second run: only what changed is built again.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$root/build-win
deps=$build/deps
prefix=$deps/prefix
toolchain=$root/cmake/toolchain-mingw64.cmake
jobs=$(nproc)

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

step() { echo "== $*"; }

# shellcheck source=scripts/packages.sh
source "$root/scripts/packages.sh"

install_packages() {
    # The installer is made with NSIS; libjpeg-turbo's SIMD code is assembled with NASM; the checks of the
    # licences and the README are Python.
    install_missing_packages cmake make dpkg-dev g++-mingw-w64-x86-64-posix mingw-w64-tools googletest nasm python3 \
        wine wine64 fonts-wine xvfb xauth xdotool x11-utils libgl1-mesa-dri libglx-mesa0 nsis
}

# Debian 12 lists its archives in deb822 form; older setups in the one-line sources.list. Debian's own
# archives get their source lines in either.
enable_source_packages() {
    local deb822=/etc/apt/sources.list.d/debian.sources classic=/etc/apt/sources.list line
    if [ -f "$deb822" ]; then
        "${sudo[@]}" sed -i -E 's/^Types:[[:space:]]*deb[[:space:]]*$/Types: deb deb-src/' "$deb822"
    fi
    if [ -f "$classic" ]; then
        while IFS= read -r line; do
            grep -Fxq "deb-src${line#deb}" "$classic" || echo "deb-src${line#deb}" | "${sudo[@]}" tee -a "$classic" > /dev/null
        done < <(grep -E '^deb[[:space:]].*debian\.org' "$classic" || true)
    fi
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q
}

# The source trees of one package, unpacked by apt-get source into deps/src.
source_tree() {
    find "$deps/src" -mindepth 1 -maxdepth 1 -type d -name "$1-*" 2> /dev/null | sort | tail -n 1
}

# Fetches those source packages that are not unpacked yet: a tree whose libraries are built keeps them.
fetch_sources() {
    local missing=() package
    for package in libsfml freetype libjpeg-turbo; do
        [ -n "$(source_tree "$package")" ] || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    step "Fetching the source packages ${missing[*]}"
    apt-cache showsrc libsfml 2> /dev/null | grep -q '^Package: libsfml' || enable_source_packages
    mkdir -p "$deps/src"
    (cd "$deps/src" && apt-get source -q "${missing[@]}" > "$deps/sources.log" 2>&1) || {
        tail -n 20 "$deps/sources.log"
        echo "Fetching the source packages failed; the whole log is $deps/sources.log" >&2
        exit 1
    }
}

# FreeType, SFML, libjpeg-turbo and GoogleTest for Windows into the prefix, by ExternalProject
# (cmake/windows-deps), which keeps each step's log and stamp: a second run builds nothing that is built already.
build_dependencies() {
    step "Building FreeType, SFML, libjpeg-turbo and GoogleTest for Windows"
    cmake -S "$root/cmake/windows-deps" -B "$deps/build" -DKUTERMIK_WINDOWS_TOOLCHAIN="$toolchain" \
        -DFREETYPE_SOURCE_DIR="$(source_tree freetype)" -DSFML_SOURCE_DIR="$(source_tree libsfml)" \
        -DLIBJPEG_TURBO_SOURCE_DIR="$(source_tree libjpeg-turbo)" \
        -DKUTERMIK_DEPS_PREFIX="$prefix" > /dev/null
    cmake --build "$deps/build" --parallel "$jobs"
}

build_game() {
    step "Building the game and its tests for Windows"
    if [ ! -f "$build/CMakeCache.txt" ]; then
        cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_PREFIX_PATH="$prefix" > /dev/null
    fi
    cmake --build "$build" --parallel "$jobs"
}

# The installer build-win/kutermik-<version>-setup.exe, packed by CPack from the same build.
pack_installer() {
    step "Packing the Windows installer"
    (cd "$build" && cpack -G NSIS > "$build/cpack.log" 2>&1) || {
        tail -n 40 "$build/cpack.log"
        echo "Packing the installer failed; the whole log is $build/cpack.log" >&2
        exit 1
    }
}

# Wine keeps its own Windows installation in the build tree; it skips the .NET and browser prompts.
export WINEPREFIX=$build/wine WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all

prepare_wine() {
    local ready=$WINEPREFIX/kutermik-ready
    [ -f "$ready" ] && return
    step "Preparing the Wine prefix"
    timeout 120 wineboot -i > "$build/wine.log" 2>&1
    # With no window manager every window would take two seconds to close; unmanaged windows close at once.
    timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >> "$build/wine.log" 2>&1
    timeout 60 wineserver -w
    touch "$ready"
}

# Runs every test on a fresh X display in one Wine session that outlives each test program: CTest would
# otherwise wait after every test for a Wine server started by it to time out.
run_tests() {
    step "Running the tests under Wine and Xvfb"
    local status=0
    timeout 30 wineserver -k 2> /dev/null || true
    xvfb-run --auto-servernum --server-args="-screen 0 1920x1080x24 -noreset" bash -c '
        wineserver -p && timeout 60 wine cmd /c exit > /dev/null 2>&1
        ctest --test-dir "$1" --output-on-failure --timeout 300' run-tests "$build" || status=$?
    timeout 30 wineserver -k 2> /dev/null || true
    return $status
}

install_packages
fetch_sources
build_dependencies
build_game
pack_installer
prepare_wine
run_tests
