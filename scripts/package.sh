#!/usr/bin/env bash
# Builds the Debian package build/package/kutermik_<version>_amd64.deb: an installed copy (records in the
# player's data folder) built in Release with Debian's hardening flags, packed by CPack and checked by
# lintian. Installs what is missing first; quick on a second run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/package

scripts/install-deps.sh --package

# Debian's build flags with every hardening: fortified sources, a read-only relocation table bound at start.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
# Debian keeps games in /usr/games.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKUTERMIK_BUILD_TESTS=OFF -DKUTERMIK_BUILD_BENCH=OFF -DKUTERMIK_INSTALLED_COPY=ON \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" > /dev/null
cmake --build "$build" --parallel "$(nproc)"

# Files keep the permissions they are packed with; the package's are those of a umask of 022.
umask 022
rm -f "$build"/kutermik_*.deb
(cd "$build" && cpack -G DEB > cpack.log) || { cat "$build/cpack.log"; exit 1; }
package=$(ls "$build"/kutermik_*_amd64.deb)

echo "== lintian $package"
lintian --fail-on error --display-info "$package"
echo "Built $package"
