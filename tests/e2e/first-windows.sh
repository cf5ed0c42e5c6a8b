#!/usr/bin/env bash
# Watches the X server from before the program's first request: the first window shown is the menu, already
# drawn, and no start window or black window comes before it; the game's window, too, comes up drawn.
# Usage: first-windows.sh <program> <shown-windows probe> <scratch folder>
set -uo pipefail
source "$(dirname "$0")/e2e-support.sh"
work=$3

rm -rf "$work"
mkdir -p "$work"
"$2" 60 "$1" > "$work/shown" &
APP_PID=$!

step "the menu comes up"
menu=$(wait_for_window "$MENU_TITLE" 20) || exit 1
sleep 1
step "a game"
click_drawn "$menu" "${PLAY_POINT[@]}"
wait_until_gone "$menu" 10
wait_for_window "$MENU_TITLE" 20 > /dev/null || exit 1
sleep 1
# The watch ends there, and the program with it.
kill -TERM "$APP_PID"
wait "$APP_PID"
APP_PID=

step "every window shown, from the first: the menu, then the game, each drawn when shown"
expected=$(printf '%s\n' "$MENU_TITLE 850x650 drawn" "$MENU_TITLE 900x800 drawn")
[ "$(cat "$work/shown")" = "$expected" ] || fail "the windows shown were:
$(cat "$work/shown")"
rm -rf "$work"
echo "PASS"
