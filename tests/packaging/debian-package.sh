#!/usr/bin/env bash
# The Debian package as a player gets it: built by scripts/package.sh, unpacked into a scratch root (nothing
# is installed on the system), started from there with a scratch home and data folder, played through a
# whole game to a stored record. The records file must be in the data folder, private, and nowhere else.
# Usage: debian-package.sh <repository root> <scratch folder>
set -uo pipefail
source "$(dirname "$0")/../e2e/e2e-support.sh"
repo=$1
work=$2

step "the package builds and lintian finds no error"
"$repo/scripts/package.sh" > "$work.log" 2>&1 || { cat "$work.log"; fail "scripts/package.sh failed"; }
package=$(ls "$repo"/build/package/kutermik_*_amd64.deb) || fail "no package built"

step "the package unpacks into a scratch root"
rm -rf "$work"
mkdir -p "$work/root" "$work/home"
dpkg-deb -x "$package" "$work/root" || fail "cannot unpack $package"
program=$work/root/usr/games/kutermik

step "the installed program starts from there and plays a whole game to a record"
export HOME=$work/home XDG_DATA_HOME=$work/home/data
start_app "$program"
menu=$(wait_for_window "$MENU_TITLE" 20) || exit 1
move_into_view "$menu"
menu=$(play_to_record "$menu" Tester) || exit 1
exit_from_menu "$menu"

step "the records file is in the player's data folder, private, and nowhere else"
records=$XDG_DATA_HOME/kutermik/KTdatabase.ktb
[ -f "$records" ] || fail "no records file at $records"
[ "$(stat -c %a "$XDG_DATA_HOME/kutermik")" = 700 ] || fail "the data folder is not private to the player"
found=$(find "$work" -name 'KTdatabase.ktb*')
[ "$found" = "$records" ] || fail "records files found: $found"
records_text "$records" | grep -q '^KTRCTester|[0-9]*|' || fail "the stored table is not Tester's record"
rm -rf "$work" "$work.log"
echo "PASS"
