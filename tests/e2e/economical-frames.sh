#!/usr/bin/env bash
# The economical frame mode as a player meets it under a window manager: the loop sleeps between frames, yet
# every window comes up drawn, the points on offer count down with nobody touching anything, the pause box and
# the question before leaving come and go, and the menu's Exit still ends the program.
# Usage: economical-frames.sh <program> <native UI module> <scratch folder>
set -uo pipefail
source "$(dirname "$0")/e2e-support.sh"
work=$3

place PAUSE_POINT game pause
place GAME_MENU_POINT game menu
# Where the pointer rests while nothing is touched: on the card, which has no hover look.
place REST_POINT game card

rm -rf "$work"
mkdir -p "$work"
cp "$1" "$work/kutermik" && cp "$2" "$work/" || fail "cannot copy the program and its module"
# A copy of its own keeps its settings beside it: the economical mode chosen.
printf 'kutermik-settings;1\nframes=economical\n' > "$work/KTsettings.txt"
trap 'stop_app; rm -rf "$work"' EXIT

start_app "$work/kutermik"
menu=$(wait_for_window "$MENU_TITLE" 20) || exit 1
expect_menu_shown "$menu" "the program ended at its start"

step "Play opens the game window, drawn"
click_drawn "$menu" "${PLAY_POINT[@]}"
wait_until_gone "$menu" 10
game=$(wait_for_window "$MENU_TITLE" 20) || exit 1
x xdotool mousemove --window "$game" "$(scaled "${REST_POINT[0]}")" "$(scaled "${REST_POINT[1]}")" || fail "cannot move the pointer"
sleep 0.3
x import -window "$game" "rgb:$work/first.rgb" || fail "cannot read the game window"

step "with nothing touched, the points on offer count down"
sleep 2.5
x import -window "$game" "rgb:$work/later.rgb" || fail "cannot read the game window"
cmp -s "$work/first.rgb" "$work/later.rgb" && fail "the game window stayed as it was for 2.5 s: the countdown was not drawn"

step "the pause box comes and goes, and the game goes on"
click_drawn "$game" "${PAUSE_POINT[@]}"
box=$(wait_for_window "$GAME_BOX_TITLE" 10) || exit 1
close_box_with_enter "$box"

step "the menu button asks, OK leads to the menu"
click_drawn "$game" "${GAME_MENU_POINT[@]}"
box=$(wait_for_window "$GAME_BOX_TITLE" 10) || exit 1
close_box_with_enter "$box"
wait_until_gone "$game" 10
menu=$(wait_for_window "$MENU_TITLE" 20) || exit 1
expect_menu_shown "$menu" "the program ended on leaving the game"

step "Exit ends the program"
exit_from_menu "$menu"
grep -qx 'frames=economical' "$work/KTsettings.txt" || fail "the settings file lost the frame mode"
echo "PASS"
