#!/usr/bin/env bash
# A click on the menu window's Exit button while the about box is up is dropped, not acted on
# once the box closes; afterwards the menu takes clicks again.
set -uo pipefail
source "$(dirname "$0")/e2e-support.sh"

start_app "$1"

step "the menu window comes up and the book opens the about box"
menu=$(wait_for_window "$MENU_TITLE" 20)
box=$(open_about_box "$menu")

step "a click on Exit while the box is up"
click "$menu" "${EXIT_POINT[@]}"
sleep 0.5
app_running || fail "the click during the box ended the program"

step "the box closes and the click is not acted on"
press_key "$box" Return
wait_until_gone "$box" 5
sleep 1
app_running || fail "the click made during the box ended the program after the box closed"
[ "$(window_titled "$MENU_TITLE")" = "$menu" ] || fail "the menu window is no longer shown"

step "a click on Exit now ends the program with 0"
click "$menu" "${EXIT_POINT[@]}"
wait_for_exit 10
[ "$APP_EXIT_CODE" -eq 0 ] || fail "exit code $APP_EXIT_CODE, expected 0"
echo "PASS"
