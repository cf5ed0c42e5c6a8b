#!/usr/bin/env bash
# The Debian package as a player gets it: built by scripts/package.sh, unpacked into a scratch root (nothing
# is installed on the system), started from there on an account with no data folder yet, and played through
# two whole games: the first with the record declined, which must still be in the training log, the second
# to a stored record. The data folder is private, and the player's files are there and nowhere else.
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
# Both the program and its native UI module are linked with Debian's hardening: relocations bound at start.
for binary in "$program" "$work"/root/usr/lib/*/kutermik/kutermik-gtk.so; do
    readelf -d "$binary" | grep -q 'FLAGS.*BIND_NOW' || fail "$binary is not linked with -z now"
done

step "the copyright file carries the licence of the font built into the program, whole"
# Its words, as the copyright file holds them: indented, with an empty line as " .".
words() {
    tr -d '\r' < "$1" | sed 's/^ \.$//' | tr -s '[:space:]' ' '
}
[[ "$(words "$work/root/usr/share/doc/kutermik/copyright")" == *"$(words "$repo/assets/fonts/OFL.txt")"* ]] ||
    fail "the package's copyright file does not carry the font's licence (assets/fonts/OFL.txt) whole"

# The games in the training log: its lines less the header.
logged_games() {
    [ -f "$log" ] || { echo 0; return; }
    echo $(($(wc -l < "$log") - 1))
}

export HOME=$work/home XDG_DATA_HOME=$work/home/data
data=$XDG_DATA_HOME/kutermik
records=$data/KTdatabase.ktb
log=$data/KTtraining.csv
[ ! -e "$XDG_DATA_HOME" ] || fail "the account should have no data folder yet"

step "the installed program starts from there; a whole game with the record declined is in the log"
start_app "$program"
menu=$(wait_for_window "$MENU_TITLE" 20) || exit 1
move_into_view "$menu"
menu=$(play_to_record "$menu" "") || exit 1
[ "$(logged_games)" = 1 ] || fail "the first game is not in the training log (games logged: $(logged_games))"
[ ! -e "$records" ] || fail "a declined record made a records file"

step "a second game to a stored record: both games in the log, the record in the records file"
menu=$(play_to_record "$menu" Tester) || exit 1
exit_from_menu "$menu"
[ "$(logged_games)" = 2 ] || fail "the log should hold both games (games logged: $(logged_games))"
head -n 1 "$log" | grep -q '^kutermik-training-log;' || fail "the log has no header"

step "the player's files are in the player's data folder, private, and nowhere else"
[ -f "$records" ] || fail "no records file at $records"
[ "$(stat -c %a "$data")" = 700 ] || fail "the data folder is not private to the player"
found=$(find "$work" -name 'KTdatabase.ktb*')
[ "$found" = "$records" ] || fail "records files found: $found"
found=$(find "$work" -name 'KTtraining.csv*')
[ "$found" = "$log" ] || fail "training logs found: $found"
records_text "$records" | grep -q '^KTRCTester|[0-9]*|' || fail "the stored table is not Tester's record"
rm -rf "$work" "$work.log"
echo "PASS"
