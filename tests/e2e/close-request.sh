#!/usr/bin/env bash
# A close request to the menu window (the close box) ends the program with 4.
set -uo pipefail
source "$(dirname "$0")/e2e-support.sh"
close_request=$2

start_app "$1"

step "the menu window comes up"
menu=$(wait_for_window "$MENU_TITLE" 20) || exit 1

step "the close box ends the program with 4"
x "$close_request" "$menu" || fail "cannot send the close request"
wait_for_exit 10
[ "$APP_EXIT_CODE" = 4 ] || fail "the program ended with $APP_EXIT_CODE, not 4"
echo "PASS"
