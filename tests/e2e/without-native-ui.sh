#!/usr/bin/env bash
# A copy of the program without its native UI module beside it (a portable copy missing a file): it starts and
# plays as ever, says once on the standard error why the name dialog and the sounds are missing, and draws its
# boxes itself into its window, so that every question is answered: the about box closes with Enter, and the
# question before leaving a game is declined with Esc and then taken with Enter. No other window ever comes up.
# Usage: without-native-ui.sh <program> <scratch folder> [folder for the pictures looked at]
set -uo pipefail
source "$(dirname "$0")/e2e-support.sh"
work=$2
shots=${3:-}

rm -rf "$work"
mkdir -p "$work/copy"
cp "$1" "$work/copy/kutermik" || fail "cannot copy the program"
"$work/copy/kutermik" 2> "$work/stderr" &
APP_PID=$!

place GAME_MENU_POINT game menu

# Sets CORNER to the pixel 10 in from the window's bottom-right corner, which no button covers and a drawn box
# shades.
corner_of() {
    local info width height
    info=$(x xwininfo -id "$1") || fail "no window $1"
    width=$(sed -n 's/.*Width: *//p' <<< "$info")
    height=$(sed -n 's/.*Height: *//p' <<< "$info")
    CORNER=("$((width - 10))" "$((height - 10))")
}

# The brightness (red + green + blue) of one pixel of the window.
brightness_at() {
    x import -window "$1" -crop "1x1+$2+$3" +repage rgb:- 2> /dev/null | od -An -tu1 | awk '{ print $1 + $2 + $3 }'
}

# Waits until a drawn box darkens the window's corner pixel (x, y) from its brightness before, or, with
# "lighter", until the corner is back to that brightness.
wait_for_shade() {
    local window=$1 x=$2 y=$3 before=$4 mode=$5 what=$6 now tries
    for ((tries = 50; tries > 0; tries--)); do
        now=$(brightness_at "$window" "$x" "$y")
        if [ "$mode" = darker ] && [ -n "$now" ] && [ "$now" -lt $((before * 3 / 4)) ]; then
            return 0
        fi
        if [ "$mode" = lighter ] && [ "$now" = "$before" ]; then
            return 0
        fi
        sleep 0.1
    done
    fail "$what (corner brightness $now, before $before)"
}

# Keeps a picture of the window when a folder for them was given.
keep_picture() {
    [ -z "$shots" ] || x import -window "$1" "$shots/$2.png" || fail "cannot take the picture $2"
}

# Fails unless the program shows exactly one window of its own.
expect_one_window() {
    local shown=0 id
    for id in $(x xdotool search --classname '^kutermik$' 2>/dev/null); do
        x xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && shown=$((shown + 1))
    done
    [ "$shown" = 1 ] || fail "$shown windows are shown, not the one window: $1"
}

# Waits until the window shows another picture than this one.
wait_for_change() {
    local tries
    for ((tries = 50; tries > 0; tries--)); do
        [ "$(picture_of "$1")" != "$2" ] && return 0
        sleep 0.1
    done
    fail "$3"
}

step "the menu window comes up"
menu=$(wait_for_window "$MENU_TITLE" 20) || exit 1
move_into_view "$menu"
sleep 0.5
corner_of "$menu"
corner=$(brightness_at "$menu" "${CORNER[@]}")

step "the book asks for the about box: the menu draws it, and Enter closes it"
click_drawn "$menu" "${ABOUT_POINT[@]}"
wait_for_shade "$menu" "${CORNER[@]}" "$corner" darker "no box is drawn over the menu"
expect_one_window "the about box"
keep_picture "$menu" about-box-drawn
press_key "$menu" Return
wait_for_shade "$menu" "${CORNER[@]}" "$corner" lighter "Enter does not close the drawn about box"
expect_menu_shown "$menu" "the program ended without its module"
[ "$(grep -c 'диалог имени и звуки недоступны, окна сообщений рисует сама игра: не открылся модуль kutermik-gtk.so' \
    "$work/stderr")" = 1 ] || fail "the reason is not written once: $(cat "$work/stderr")"
grep -q "copy/kutermik-gtk.so: cannot open" "$work/stderr" || fail "the reason names no place: $(cat "$work/stderr")"

step "a game: leaving is asked in a drawn box; Esc stays in the game, Enter leaves it"
click_drawn "$menu" "${PLAY_POINT[@]}"
wait_until_gone "$menu" 10
game=$(wait_for_window "$MENU_TITLE" 20) || exit 1
move_into_view "$game"
expect_size "$game" 900x800 "the game window"
sleep 0.5
corner_of "$game"
corner=$(brightness_at "$game" "${CORNER[@]}")
click_drawn "$game" "${GAME_MENU_POINT[@]}"
wait_for_shade "$game" "${CORNER[@]}" "$corner" darker "no question is drawn over the game"
expect_one_window "the question"
keep_picture "$game" question-drawn
press_key "$game" Escape
wait_for_shade "$game" "${CORNER[@]}" "$corner" lighter "Esc does not close the drawn question"
sleep 0.5
[ "$(window_titled "$MENU_TITLE")" = "$game" ] || fail "declining the question left the game"
expect_size "$game" 900x800 "the game window after declining"
click_drawn "$game" "${GAME_MENU_POINT[@]}"
wait_for_shade "$game" "${CORNER[@]}" "$corner" darker "no question is drawn over the game the second time"
press_key "$game" Return
wait_until_gone "$game" 10
menu=$(wait_for_window "$MENU_TITLE" 20) || exit 1
expect_size "$menu" 850x650 "the menu window after leaving the game"

step "Exit ends the program with 0"
exit_from_menu "$menu"
rm -rf "$work"
echo "PASS"
