#!/usr/bin/env bash
# The real program on a 4K desktop at 200 % (GDK_SCALE=2) under a window manager, played as a player plays
# it: every window twice its size where it fits, every click at the place its screen draws the button or
# token, twice as far into the window, and the GTK boxes and the name dialog drawn at twice their size and
# centred on the window they belong to, frame on frame. From the menu through the about box and a whole
# game to a stored record, back to the menu and out.
# Usage: whole-game-at-200.sh <program> <native UI module> <scratch folder>
set -uo pipefail
source "$(dirname "$0")/e2e-support.sh"
work=$3

[ "$SCALE" = 2 ] || fail "run with GDK_SCALE=2"

# What GTK gives the boxes at 100 %, frame aside, in pixels: the about box's width, the name dialog's, and the
# height of a box after a game (one line of text and a button; its width goes with the text).
ABOUT_BOX_WIDTH_AT_100=396
NAME_DIALOG_WIDTH_AT_100=465
GAME_BOX_HEIGHT_AT_100=112

NAME=Tester

# The scale the program draws a screen of its own width and height at in this framed window: the desktop's
# where the window with its frame fits the work area, else the largest 5 % step that fits (platform/Placement.cpp).
fitting_scale() {
    local width=$1 height=$2 window=$3 area extents
    area=$(x xprop -root -notype _NET_WORKAREA | sed -n 's/.*= *//p' | tr -d ' ')
    extents=$(x xprop -id "$window" -notype _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
    awk -v width="$width" -v height="$height" -v scale="$SCALE" -v area="$area" -v extents="${extents:-0,0,0,0}" '
        BEGIN {
            split(area, a, ","); split(extents, e, ",")
            fits = (a[3] - e[1] - e[2]) / width
            if ((a[4] - e[3] - e[4]) / height < fits) fits = (a[4] - e[3] - e[4]) / height
            if (fits >= scale) { print scale; exit }
            steps = int(fits / 0.05 + 1e-4)
            print (steps < 1 ? 1 : steps) * 0.05
        }'
}

# Fails unless the window's width or height (frame aside) is near the desktop's scale times the size GTK
# gives it at 100 %: three quarters of that at least, as fonts and themes differ a little.
expect_drawn_at_scale() {
    local window=$1 side=$2 at_100=$3 what=$4 size
    size=$(x xwininfo -id "$window" | sed -n "s/.*$side: *//p")
    [ "$((size * 4))" -ge "$((at_100 * SCALE * 3))" ] ||
        fail "$what is $size pixels in ${side,,}, where GTK makes it $at_100 at 100 %: not drawn at $((SCALE * 100)) %"
}

rm -rf "$work"
mkdir -p "$work"
# A copy of the program with its module beside it keeps its records beside it too: a folder of its own, empty.
cp "$1" "$work/kutermik" && cp "$2" "$work/" || fail "cannot copy the program and its module"
start_app "$work/kutermik"

step "the menu window comes up twice its size"
menu=$(wait_for_window "$MENU_TITLE" 20) || exit 1
expect_size "$menu" 1700x1300 "the menu window"

step "the book, at its doubled place, opens the about box: drawn at 200 %, centred on the menu window"
box=$(open_about_box "$menu") || exit 1
sleep 0.5
expect_centred_on "$box" "$menu" "the about box"
expect_drawn_at_scale "$box" Width "$ABOUT_BOX_WIDTH_AT_100" "the about box"
close_box_with_enter "$box"
sleep 0.5
expect_menu_shown "$menu" "the program ended after the about box"

step "Play opens the game window twice its size"
click_drawn "$menu" "${PLAY_POINT[@]}"
wait_until_gone "$menu" 10
game=$(wait_for_window "$MENU_TITLE" 20) || exit 1
expect_size "$game" 1800x1600 "the game window"

step "a whole game by clicks at the tokens' doubled places; each box after it centred on the game window"
answer_every_card "$game" > /dev/null || exit 1
dialog=
boxes=0
for ((tries = 0; tries < 200; tries++)); do
    dialog=$(window_titled "$NAME_DIALOG_TITLE") && break
    if box=$(window_titled "$GAME_BOX_TITLE"); then
        sleep 0.5
        expect_centred_on "$box" "$game" "the box after the game"
        expect_drawn_at_scale "$box" Height "$GAME_BOX_HEIGHT_AT_100" "the box after the game"
        close_box_with_enter "$box"
        boxes=$((boxes + 1))
    fi
    app_running || fail "the program ended after the game"
    sleep 0.1
done
[ "$boxes" -ge 1 ] || fail "no box at the end of the game"
[ -n "$dialog" ] || fail "no name dialog after the game"

step "the name dialog, drawn at 200 % and centred on the game window, takes a typed name"
sleep 0.5
expect_centred_on "$dialog" "$game" "the name dialog"
expect_drawn_at_scale "$dialog" Width "$NAME_DIALOG_WIDTH_AT_100" "the name dialog"
type_text "$dialog" "$NAME"
press_key "$dialog" Return

step "the records window holds the stored record, at 200 % where it fits the work area"
records=$(wait_for_window "$RECORDS_TITLE" 20) || exit 1
sleep 0.5
[ -z "$(window_titled "Ошибка 213")" ] || fail "the record was not stored"
records_scale=$(fitting_scale 800 933 "$records")
expect_size "$records" "$(scaled 800 "$records_scale")x$(scaled 933 "$records_scale")" \
    "the records window at scale $records_scale"
records_text "$work/KTdatabase.ktb" | grep -q "^KTRC$NAME|[0-9]*|" || fail "the records file holds no record of $NAME"

step "the records screen's button, at its place at that scale, leads back to the menu, twice its size"
click_drawn "$records" "${RECORDS_TO_MENU_POINT[@]}" "$records_scale"
menu=$(wait_for_window "$MENU_TITLE" 20) || exit 1
expect_size "$menu" 1700x1300 "the menu window"

step "Exit, at its doubled place, ends the program with 0"
exit_from_menu "$menu"
rm -rf "$work"
echo "PASS"
