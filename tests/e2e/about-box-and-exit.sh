#!/usr/bin/env bash
# The menu opens the native about box, the keyboard closes it, and Exit ends the program with 0.
set -uo pipefail
source "$(dirname "$0")/e2e-support.sh"

start_app "$1"

step "the menu window comes up"
menu=$(wait_for_window "$MENU_TITLE" 20) || exit 1

step "the book opens the about box"
box=$(open_about_box "$menu") || exit 1

step "Enter closes the box and the menu stays"
close_box_with_enter "$box"
sleep 0.5
expect_menu_shown "$menu" "the program ended after the about box"

step "Exit ends the program with 0"
exit_from_menu "$menu"
echo "PASS"
