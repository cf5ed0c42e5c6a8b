#!/usr/bin/env bash
# The Windows installer under Wine, as a player uses it: a silent install (/S) puts the program into
# Program Files with a Start-menu shortcut and an uninstaller and registers it among the installed programs
# with its folder and its quiet removal (the installer itself carries its version and declares itself DPI
# aware); the installed program, started from its folder, plays a whole game and stores the record in
# %LOCALAPPDATA%\Kutermik, not beside itself; the quiet uninstall the entry names removes the program, the
# shortcut and the registry keys, the maker's too, and leaves the player's records. installer-pages.sh goes
# through the pages.
# Usage: installer.sh <installer .exe> <the game .exe it must hold> <scratch folder>
set -euo pipefail
installer=$1
game_exe=$2
work=$3

source "$(dirname "$0")/wine-support.sh"

place PLAY_POINT menu play
place RECORDS_TO_MENU_POINT records menu
# The five tokens of the game window; a wrong one only costs points, so trying them in turn answers every card.
place TOKEN_POINTS game ghost mouse armchair bottle book
CARDS_PER_GAME=25

data_folder=$(players_data_folder)

# The records text of a records file: each 4-byte group is XORed with the mask, then read as UTF-16.
records_text() {
    perl -e 'local $/; my $data = <STDIN>; my @mask = (0x3B, 0xA9, 0xC7, 0x5E);
             print join "", map { chr(ord(substr($data, $_, 1)) ^ $mask[$_ % 4]) } 0 .. length($data) - 1' < "$1" |
        iconv -c -f UTF-16LE -t UTF-8 2> /dev/null
}

shortcuts() {
    find "$drive_c" -name 'Кутерьмик.lnk' 2> /dev/null
}

[ "$installer" -nt "$game_exe" ] || fail "the installer is older than the game; build it with scripts/build-windows.sh"
rm -rf "$work" "$data_folder"
remove_installation
mkdir -p "$work"

echo "== A silent install"
timeout 120 wine "$installer" /S || fail "the installer ended with $?"
for file in kutermik.exe kutermik.installed README.txt LICENSES.txt OFL.txt Uninstall.exe; do
    [ -f "$program_folder/$file" ] || fail "no $file in $program_folder"
done
cmp -s "$program_folder/kutermik.exe" "$game_exe" || fail "the installed program is not the one built"
# The README and the notices are the ones the zip carries (tests WindowsReadme and WindowsLicences).
for file in README.txt LICENSES.txt; do
    cmp -s "$program_folder/$file" "$(dirname "$game_exe")/packaging/$file" || fail "the installed $file is not the one built"
done
[ -n "$(shortcuts)" ] || fail "no Start-menu shortcut"
# A silent install makes no desktop shortcut: that is offered on the last page only.
[ -z "$(find "$drive_c" -path '*/Desktop/Кутерьмик.lnk' 2> /dev/null)" ] || fail "a silent install made a desktop shortcut"

echo "== The entry in the installed programs: its size and no change or repair, as numbers; its folder and its quiet removal"
for value in NoModify NoRepair; do
    [ "$(registered $value)" = "REG_DWORD 0x1" ] || fail "$value is '$(registered $value)', not the number 1"
done
read -r kind size <<< "$(registered EstimatedSize)"
# The program alone is over a megabyte.
[ "$kind" = REG_DWORD ] && [ $((size)) -ge 1024 ] || fail "EstimatedSize is '$kind $size', not a size in kilobytes"
[ "$(registered InstallLocation)" = 'REG_SZ C:\Program Files\Kutermik' ] ||
    fail "InstallLocation is '$(registered InstallLocation)', not the program's folder"
quiet_uninstall=$(registered QuietUninstallString)
[ "$quiet_uninstall" = 'REG_SZ "C:\Program Files\Kutermik\Uninstall.exe" /S' ] ||
    fail "QuietUninstallString is '$quiet_uninstall', not the uninstaller with /S"

echo "== The installer's manifest: drawn at the system's DPI, not stretched as a bitmap"
strings "$installer" | grep '<dpiAware[^>]*>true</dpiAware>' > /dev/null || fail "the installer's manifest declares no DPI awareness"

echo "== The installer's version resource"
# The version strings are UTF-16 in the installer's resources; each name is followed by its value.
version_value() {
    strings -el "$installer" | grep -A1 -x "$1" | sed -n 2p
}
for field in ProductVersion FileVersion; do
    [ "$(version_value $field)" = "1.0.0.1" ] || fail "the installer's $field is '$(version_value $field)'"
done

echo "== The installed program plays a whole game"
start_program game 'C:\Program Files\Kutermik\kutermik.exe'
menu=$(wait_for_window "Кутерьмик!")
click "$menu" "${PLAY_POINT[@]}"
sleep 1
game=$(wait_for_window "Кутерьмик!")
box=
for ((clicks = 0; clicks < CARDS_PER_GAME * 5 + 5; clicks++)); do
    token=$((clicks % 5 * 2))
    click "$game" "${TOKEN_POINTS[token]}" "${TOKEN_POINTS[token + 1]}"
    # The game reads where the pointer is when it takes the click: the pointer stays until it has.
    sleep 0.2
    box=$(window_titled "Кутерьмик")
    [ -z "$box" ] || break
done
[ -n "$box" ] || fail "no game-over box after $clicks clicks"

echo "== The game-over boxes, then the name dialog"
# Each box is closed once it shows, so no key reaches the dialog meant for a box.
dialog=
for ((tries = 0; tries < 100; tries++)); do
    [ -z "$(window_titled "Кутерьмик")" ] || press Return
    sleep 0.3
    dialog=$(window_titled "Сохранение рекорда")
    [ -z "$dialog" ] || break
done
[ -n "$dialog" ] || fail "no name dialog after the game"
# The keyboard focus starts in the name field: the player types at once.
timeout 5 xdotool type --delay 30 "Tester"
press Return
records=$(wait_for_window "Кутерьмик! - Pекорды")
[ -z "$(window_titled "Ошибка 213")" ] || fail "the record was not stored"
click "$records" "${RECORDS_TO_MENU_POINT[@]}"
menu=$(wait_for_window "Кутерьмик!")
click "$menu" "${MENU_EXIT_POINT[@]}"
code=$(exit_code_of "$work/game.exit" "the game")
[ "$code" = 0 ] || fail "the game ended with exit code $code, not 0"

echo "== The record is in %LOCALAPPDATA%\\Kutermik and nowhere else"
[ -f "$data_folder/KTdatabase.ktb" ] || fail "no records file in $data_folder"
found=$(find "$drive_c" -name 'KTdatabase.ktb*')
[ "$found" = "$data_folder/KTdatabase.ktb" ] || fail "records files found: $found"
records_text "$data_folder/KTdatabase.ktb" | grep -q '^KTRCTester|[0-9]*|' || fail "the stored table is not Tester's record"

echo "== The quiet uninstall the entry names removes the program and its keys and keeps the records"
# The command line as Windows would run it: the quoted program, then its arguments.
quiet_program=${quiet_uninstall#REG_SZ \"}
timeout 60 wine "${quiet_program%%\"*}" ${quiet_uninstall##*\" } || fail "the uninstaller ended with $?"
wait_until_uninstalled
[ -z "$(shortcuts)" ] || fail "the Start-menu shortcut is still there: $(shortcuts)"
[ -f "$data_folder/KTdatabase.ktb" ] || fail "the uninstaller removed the player's records"
! registry_has "$UNINSTALL_KEY" || fail "the entry among the installed programs is still there"
! registry_has "$MAKER_KEY" || fail "the uninstaller left the key $MAKER_KEY behind"
rm -rf "$data_folder"
echo "== The installer check passed"
