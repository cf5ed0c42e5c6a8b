#!/usr/bin/env bash
# A click on the menu window's Exit button while the about box is up is dropped, not acted on
# once the box closes; afterwards the menu takes clicks again.
set -uo pipefail
source "$(dirname "$0")/e2e-support.sh"

start_app "$1"

step "the menu window comes up and the book opens the about box"
menu=$(wait_for_window "$MENU_TITLE" 20) || exit 1
box=$(open_about_box "$menu") || exit 1

step "a click on Exit while the box is up"
click "$menu" "${EXIT_POINT[@]}"
sleep 0.5
app_running || fail "the click during the box ended the program"

step "the box closes and the click is not acted on"
close_box_with_enter "$box"
sleep 1
expect_menu_shown "$menu" "the click made during the box ended the program after the box closed"

step "a click on Exit now ends the program with 0"
exit_from_menu "$menu"
echo "PASS"
