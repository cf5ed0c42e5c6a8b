#!/usr/bin/env bash
# Plays the Windows build under Wine on a 4K screen at 200 % (192 dots per inch), as a player would: every
# window of the game and the name dialog comes up twice its size, the clicks go to the places the screens
# are drawn at that size, and the boxes and the dialog sit on the window they belong to. The game goes from
# the menu to a game and back (through the question box), to the records screen (with its error box over a
# damaged file) and out; the name dialog is opened over a game window by the probe program.
# It runs on an X server and in a Wine prefix of its own, made afresh: the scale is the prefix's setting.
# Usage: run-e2e-at-200.sh <game zip> <name dialog probe .exe> <scratch folder>
set -euo pipefail
zip=$1
probe=$2
work=$3

rm -rf "$work"
mkdir -p "$work/game"
export WINEPREFIX=$work/wine WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
(cd "$work/game" && cmake -E tar xf "$zip")

exec xvfb-run --auto-servernum --server-args="-screen 0 3840x2160x24 -noreset" bash -c '
set -euo pipefail
zip=$1 probe=$2 work=$3
source "$(dirname "$0")/wine-support.sh"
trap "stop_programs; timeout 30 wineserver -k 2> /dev/null || true" EXIT

echo "== A Wine prefix at 192 dots per inch"
timeout 120 wineboot -i > "$work/wine.log" 2>&1
timeout 60 wine reg add "HKCU\\Software\\Wine\\X11 Driver" /v Managed /d N /f >> "$work/wine.log" 2>&1
timeout 60 wine reg add "HKCU\\Control Panel\\Desktop" /v LogPixels /t REG_DWORD /d 192 /f >> "$work/wine.log" 2>&1
timeout 60 wineserver -w

# The centre of the second window lies within the first.
expect_on() {
    local ow oh ox oy bw bh bx by cx cy
    read -r ow oh ox oy < <(geometry_of "$1")
    read -r bw bh bx by < <(geometry_of "$2")
    cx=$((bx + bw / 2)) cy=$((by + bh / 2))
    [ $cx -ge $ox ] && [ $cx -lt $((ox + ow)) ] && [ $cy -ge $oy ] && [ $cy -lt $((oy + oh)) ] ||
        fail "$3 (${bw}x${bh} at $bx,$by) does not sit on its window (${ow}x${oh} at $ox,$oy)"
}

# A click at a place of the screen, in its own coordinates: twice as far into the window.
click_at() {
    click "$1" $(($2 * 2)) $(($3 * 2))
}

place PLAY_POINT menu play
place GAME_MENU_POINT game menu
place RECORDS_POINT menu records
place RECORDS_TO_MENU_POINT records menu

echo "== The menu, twice its size"
# A records file that fails its check, so that the records screen has a box to show over itself.
printf "not a table of records" > "$work/game/KTdatabase.ktb"
start_program game "$work/game/kutermik.exe"
menu=$(wait_for_window "Кутерьмик!")
expect_client_size "$menu" 1700x1300 "Кутерьмик!"

echo "== A game, and back to the menu through the question box"
click_at "$menu" "${PLAY_POINT[@]}"
sleep 1
game=$(wait_for_window "Кутерьмик!")
expect_client_size "$game" 1800x1600 "Кутерьмик!"
click_at "$game" "${GAME_MENU_POINT[@]}"
box=$(wait_for_window "Кутерьмик")
expect_on "$game" "$box" "the question box"
press Return
wait_until_gone "Кутерьмик"
sleep 1
menu=$(wait_for_window "Кутерьмик!")
expect_client_size "$menu" 1700x1300 "Кутерьмик!"

echo "== The records screen with its error box, then Exit"
click_at "$menu" "${RECORDS_POINT[@]}"
box=$(wait_for_window "Ошибка 1027")
records=$(wait_for_window "Кутерьмик! - Pекорды")
expect_client_size "$records" 1600x1866 "Кутерьмик! - Pекорды"
expect_on "$records" "$box" "the error box"
press Return
wait_until_gone "Ошибка 1027"
click_at "$records" "${RECORDS_TO_MENU_POINT[@]}"
menu=$(wait_for_window "Кутерьмик!")
click_at "$menu" "${MENU_EXIT_POINT[@]}"
code=$(exit_code_of "$work/game.exit" "the game")
[ "$code" = 0 ] || fail "the game ended with exit code $code, not 0"

echo "== The name dialog, twice its size, centred on a game window twice its size"
start_program probe "$probe" > "$work/probe.out"
game=$(wait_for_window "Кутерьмик!")
expect_client_size "$game" 1800x1600 "Кутерьмик!"
dialog=$(wait_for_window "Сохранение рекорда")
expect_centred_on "$dialog" "$game" "the name dialog"
read -r dw _ < <(geometry_of "$dialog")
# 310 dialog units across: about 470 pixels at 96 dots per inch.
[ "$dw" -ge 800 ] || fail "the dialog is ${dw} pixels wide, not drawn at 200 %"
timeout 5 xdotool type --delay 30 "Tester"
press Return
code=$(exit_code_of "$work/probe.exit" "the name dialog probe")
[ "$code" = 1 ] || fail "the dialog answered $code, not 1: $(cat "$work/probe.out")"

echo "== End-to-end run at 200 % passed"
# The prefix is some hundreds of megabytes; a failed run keeps it to look into.
timeout 30 wineserver -k 2> /dev/null || true
rm -rf "$WINEPREFIX"
' "$0" "$zip" "$probe" "$work"
