#!/usr/bin/env bash
# The real GTK name dialog over a game window, opened by the name dialog probe: OK on an empty field
# warns in a box owned by the dialog and the dialog stays; an 18th letter is refused; Esc dismisses
# with 2 and no box even with a refused name, and a click and a key at the game window meanwhile never
# reach the game; a Cyrillic name typed on the Russian layout is accepted with Enter.
set -uo pipefail
source "$(dirname "$0")/e2e-support.sh"

PROBE=$1
DIALOG_TITLE='Сохранение рекорда'
WARNING_TITLE='Ввод имени'
GAME_TITLE='Кутерьмик!'
place GAME_MENU_POINT game menu

OUTPUT=$(mktemp)
KEEPER=
LAYOUT=
# The display is shared with the tests that follow: its keyboard layout goes back as it was.
finish() {
    stop_app
    [ -n "$LAYOUT" ] && x setxkbmap "$LAYOUT"
    [ -n "$KEEPER" ] && kill "$KEEPER" 2>/dev/null
    rm -f "$OUTPUT"
}
trap finish EXIT

# The X server resets when its last client leaves, dropping the keyboard layout, and a program that
# connects meanwhile can fail: a watcher stays connected across the probe's runs.
hold_display() {
    local tries
    for ((tries = 20; tries > 0; tries--)); do
        xprop -root -spy >/dev/null 2>&1 &
        KEEPER=$!
        sleep 0.2
        kill -0 "$KEEPER" 2>/dev/null && return 0
    done
    fail "cannot connect to the X display"
}

# Starts the probe under the game's name, so its windows carry the X class the support looks for.
start_probe() {
    [ -x "$PROBE" ] || fail "no probe at $PROBE"
    (exec -a kutermik "$PROBE" >"$OUTPUT") &
    APP_PID=$!
}

# Waits for the game window and the dialog over it and keeps their ids in GAME and DIALOG.
find_dialog() {
    GAME=$(wait_for_window "$GAME_TITLE" 20) || exit 1
    DIALOG=$(wait_for_window "$DIALOG_TITLE" 20) || exit 1
    expect_transient "$DIALOG" "$GAME"
}

# Checks the probe's report once it has ended: exit code, result, name and late input.
expect_end() {
    local code=$1 name=$2
    wait_for_exit 10
    [ "$APP_EXIT_CODE" -eq "$code" ] || fail "exit code $APP_EXIT_CODE, expected $code; $(cat "$OUTPUT")"
    grep -qx "result $code" "$OUTPUT" || fail "unexpected result: $(cat "$OUTPUT")"
    grep -qx "name $name" "$OUTPUT" || fail "expected the name \"$name\": $(cat "$OUTPUT")"
    grep -qx "late input 0" "$OUTPUT" || fail "input made during the dialog reached the game: $(cat "$OUTPUT")"
}

type_text() {
    x xdotool windowfocus --sync "$1" || fail "cannot focus window $1"
    x xdotool type --delay 30 "$2" || fail "cannot type $2"
}

hold_display
LAYOUT=$(x setxkbmap -query | awk '/^layout:/ { print $2 }')

step "the dialog comes up over the game window"
start_probe
find_dialog

step "OK on an empty field warns in a box owned by the dialog"
press_key "$DIALOG" Return
box=$(wait_for_window "$WARNING_TITLE" 10) || exit 1
expect_transient "$box" "$DIALOG"

step "the warning closes and the dialog stays"
close_box_with_enter "$box"
sleep 0.3
[ "$(window_titled "$DIALOG_TITLE")" = "$DIALOG" ] || fail "the dialog closed with the warning"

step "18 letters typed: the 18th is refused, and Enter accepts the 17"
type_text "$DIALOG" abcdefghijklmnopqr
press_key "$DIALOG" Return
expect_end 1 abcdefghijklmnopq

step "Esc dismisses the dialog with 2 and no box, though the name would be refused"
start_probe
find_dialog
type_text "$DIALOG" '$$$'
# No box comes up in this run to take the game window's input away: the dialog itself must. The click goes
# where the game has its menu button.
click "$GAME" "${GAME_MENU_POINT[@]}"
press_key "$GAME" space
press_key "$DIALOG" Escape
expect_end 2 ''

step "a Cyrillic name typed on the Russian layout is accepted with Enter"
x setxkbmap ru || fail "cannot switch the keyboard to the Russian layout"
start_probe
find_dialog
type_text "$DIALOG" 'Маша Ёжикова'
press_key "$DIALOG" Return
expect_end 1 'Маша Ёжикова'
echo "PASS"
