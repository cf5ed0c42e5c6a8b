#!/usr/bin/env bash
# CI only (as root on a throw-away machine): installs the Debian package for real with apt-get, starts
# kutermik from a player's PATH on a 1920x1080 Xvfb screen, opens the about box (the installed native UI
# module at work), leaves with Exit, and removes the package.
# Usage: system-install.sh <package .deb>
set -uo pipefail
package=$(realpath "$1")
here=$(dirname "$(realpath "$0")")

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ "$(id -u)" -eq 0 ] || fail "run as root: this installs the package system-wide"
echo "-- apt-get installs the package and its dependencies"
DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$package" > /dev/null ||
    fail "apt-get install failed"
dpkg-query -W -f='${Status}' kutermik | grep -q 'install ok installed' || fail "the package is not installed"

echo "-- kutermik starts from a player's PATH, shows its about box and ends with Exit"
home=$(mktemp -d)
# The PATH a Debian login gives a player (/etc/profile), which holds /usr/games.
HOME=$home PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games \
    xvfb-run --auto-servernum --server-args="-screen 0 1920x1080x24 -noreset" bash -c '
        source "$1/../e2e/e2e-support.sh"
        program=$(command -v kutermik) || fail "kutermik is not on the PATH"
        [ "$program" = /usr/games/kutermik ] || fail "kutermik is $program, not the packaged one"
        start_app "$program"
        menu=$(wait_for_window "$MENU_TITLE" 20) || exit 1
        move_into_view "$menu"
        box=$(open_about_box "$menu") || exit 1
        close_box_with_enter "$box"
        exit_from_menu "$menu"' start-from-path "$here"
status=$?
rm -rf "$home"
[ $status -eq 0 ] || fail "the installed program did not start and end as it should"

echo "-- apt-get removes the package"
DEBIAN_FRONTEND=noninteractive apt-get purge -y -q kutermik > /dev/null || fail "apt-get purge failed"
[ ! -e /usr/games/kutermik ] || fail "/usr/games/kutermik is still there"
[ ! -e /usr/share/applications/io.github.kutermik.Kutermik.desktop ] || fail "the desktop entry is still there"
[ ! -e /usr/lib/x86_64-linux-gnu/kutermik ] || fail "the native UI module's folder is still there"
echo "PASS"
