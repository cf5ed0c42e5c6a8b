#!/usr/bin/env bash
# A copy of the program without its native UI module beside it (a portable copy missing a file): it starts and
# plays as ever, says once on the standard error why there are no boxes, and the menu's about box, which
# cannot come up, leaves the menu working. Usage: without-native-ui.sh <program> <scratch folder>
set -uo pipefail
source "$(dirname "$0")/e2e-support.sh"
work=$2

rm -rf "$work"
mkdir -p "$work/copy"
cp "$1" "$work/copy/kutermik" || fail "cannot copy the program"
"$work/copy/kutermik" 2> "$work/stderr" &
APP_PID=$!

step "the menu window comes up"
menu=$(wait_for_window "$MENU_TITLE" 20) || exit 1

step "the book asks for the about box: none comes, the menu stays, and the reason is written once"
click "$menu" "${ABOUT_POINT[@]}"
sleep 1
expect_menu_shown "$menu" "the program ended without its module"
[ -z "$(window_titled "$ABOUT_TITLE")" ] || fail "an about box came up without the module"
click "$menu" "${ABOUT_POINT[@]}"
sleep 1
[ "$(grep -c 'окна сообщений, диалог имени и звуки недоступны: не открылся модуль kutermik-gtk.so' \
    "$work/stderr")" = 1 ] || fail "the reason is not written once: $(cat "$work/stderr")"
grep -q "copy/kutermik-gtk.so: cannot open" "$work/stderr" || fail "the reason names no place: $(cat "$work/stderr")"

step "Exit ends the program with 0"
exit_from_menu "$menu"
rm -rf "$work"
echo "PASS"
