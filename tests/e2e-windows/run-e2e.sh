#!/usr/bin/env bash
# Plays the Windows build under Wine on the X display in DISPLAY, as a player would: the game unpacked
# from its zip goes through the menu, the about box, the records screen's first visit and Exit; the name
# dialog, opened over a game window by the probe program, refuses an empty name and takes a typed one.
# Every Wine, X and xdotool step has a hard time limit.
# Usage: run-e2e.sh <game zip> <name dialog probe .exe> <scratch folder>
set -euo pipefail
zip=$1
probe=$2
work=$3

source "$(dirname "$0")/wine-support.sh"

place ABOUT_POINT menu about
place RECORDS_POINT menu records
place RECORDS_TO_MENU_POINT records menu

rm -rf "$work"
mkdir -p "$work/game"

echo "== The game from its zip"
(cd "$work/game" && cmake -E tar xf "$zip")
[ "$(ls "$work/game" | sort | tr '\n' ' ')" = "LICENSES.txt OFL.txt README.txt kutermik.exe " ] ||
    fail "the zip should hold kutermik.exe, README.txt, LICENSES.txt and OFL.txt: $(ls "$work/game")"
x86_64-w64-mingw32-objdump -h "$work/game/kutermik.exe" | grep -q '\.debug' && fail "the .exe carries debugging sections"
start_program game "$work/game/kutermik.exe"

menu=$(wait_for_window "Кутерьмик!")
expect_client_size "$menu" 850x650 "Кутерьмик!"

echo "== The about box, closed with Enter"
click "$menu" "${ABOUT_POINT[@]}"
wait_for_window "О проекте" > /dev/null
press Return
wait_until_gone "О проекте"

echo "== The records screen's first visit shows no records and no box: a missing file is no damage"
click "$menu" "${RECORDS_POINT[@]}"
records=$(wait_for_window "Кутерьмик! - Pекорды")
sleep 1
[ -z "$(window_titled "Ошибка 1027")" ] || fail "a box calls the missing records file damaged"
expect_client_size "$records" 800x933 "Кутерьмик! - Pекорды"
[ ! -e "$work/game/KTdatabase.ktb" ] || fail "a visit to the records screen should not create the records file"

echo "== Back to the menu, then Exit"
click "$records" "${RECORDS_TO_MENU_POINT[@]}"
menu=$(wait_for_window "Кутерьмик!")
click "$menu" "${MENU_EXIT_POINT[@]}"
code=$(exit_code_of "$work/game.exit" "the game")
[ "$code" = 0 ] || fail "the game ended with exit code $code, not 0"

echo "== The name dialog over a game window"
start_program probe "$probe" > "$work/probe.out"
game=$(wait_for_window "Кутерьмик!")
dialog=$(wait_for_window "Сохранение рекорда")
expect_centred_on "$dialog" "$game" "the name dialog"

echo "== An empty name is refused with a warning and the dialog stays"
press Return
wait_for_window "Ввод имени" > /dev/null
press Return
wait_until_gone "Ввод имени"
[ -n "$(window_titled "Сохранение рекорда")" ] || fail "the dialog closed after refusing a name"

echo "== A typed name is accepted"
# The keyboard focus starts in the name field and comes back to it after the warning: the player types at once.
timeout 5 xdotool type --delay 30 "Tester"
press Return
code=$(exit_code_of "$work/probe.exit" "the name dialog probe")
[ "$code" = 1 ] || fail "the dialog answered $code, not 1: $(cat "$work/probe.out")"
# A console program under Wine ends its lines with CR LF.
tr -d '\r' < "$work/probe.out" | grep -qx "name Tester" || fail "the dialog handed back another name: $(cat "$work/probe.out")"

echo "== End-to-end run passed"
