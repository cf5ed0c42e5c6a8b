#!/usr/bin/env bash
# The menu opens the native about box, the keyboard closes it, and Exit ends the program with 0.
set -uo pipefail
source "$(dirname "$0")/e2e-support.sh"

start_app "$1"

step "the menu window comes up"
menu=$(wait_for_window "$MENU_TITLE" 20)

step "the book opens the about box"
box=$(open_about_box "$menu")

step "Enter closes the box and the menu stays"
press_key "$box" Return
wait_until_gone "$box" 5
sleep 0.5
app_running || fail "the program ended after the about box"
[ "$(window_titled "$MENU_TITLE")" = "$menu" ] || fail "the menu window is no longer shown"

step "Exit ends the program with 0"
click "$menu" "${EXIT_POINT[@]}"
wait_for_exit 10
[ "$APP_EXIT_CODE" -eq 0 ] || fail "exit code $APP_EXIT_CODE, expected 0"
echo "PASS"
