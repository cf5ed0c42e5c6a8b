#!/usr/bin/env bash
# Plays the Windows build under Wine on the X display in DISPLAY, as a player would: the game unpacked
# from its zip goes through the menu, the about box, the records screen's first visit and Exit; the name
# dialog, opened over a game window by the probe program, refuses an empty name and takes a typed one.
# Every Wine, X and xdotool step has a hard time limit.
# Usage: run-e2e.sh <game zip> <name dialog probe .exe> <scratch folder>
set -euo pipefail
zip=$1
probe=$2
work=$3

STEP_SECONDS=10    # the longest any one window may take to appear or go
RUN_SECONDS=120    # the longest a program under test may run in all

export LANG=C.UTF-8 # window titles are UTF-8

fail() {
    echo "FAIL: $*" >&2
    echo "Windows on the display:" >&2
    timeout 5 xwininfo -root -tree | grep '"' >&2 || true
    exit 1
}

# The X window of the top-level window with exactly this title, if one is on show.
window_titled() {
    local id
    for id in $(timeout 5 xwininfo -root -tree | grep -F "\"$1\": (" | awk '{print $1}'); do
        if timeout 5 xwininfo -id "$id" | grep -q 'Map State: IsViewable'; then
            echo "$id"
            return
        fi
    done
}

wait_for_window() {
    local deadline=$((SECONDS + STEP_SECONDS)) id
    while [ $SECONDS -lt $deadline ]; do
        id=$(window_titled "$1")
        [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.2
    done
    fail "no window \"$1\" within $STEP_SECONDS s"
}

wait_until_gone() {
    local deadline=$((SECONDS + STEP_SECONDS))
    while [ $SECONDS -lt $deadline ]; do
        [ -z "$(window_titled "$1")" ] && return
        sleep 0.2
    done
    fail "window \"$1\" still there after $STEP_SECONDS s"
}

# The X window of a Wine window's client area: its one child.
client_of() {
    timeout 5 xwininfo -tree -id "$1" | awk '/child/ { getline; print $1; exit }'
}

# Width, height, left and top of a window on the screen.
geometry_of() {
    timeout 5 xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                                       /Width:/ {w=$NF} /Height:/ {h=$NF} END {print w, h, x, y}'
}

expect_client_size() {
    local size
    size=$(geometry_of "$(client_of "$1")" | awk '{print $1 "x" $2}')
    [ "$size" = "$2" ] || fail "window \"$3\" shows $size pixels, not $2"
}

# A left click at x, y of a window's client area.
click() {
    timeout 5 xdotool mousemove --sync --window "$(client_of "$1")" "$2" "$3" click 1
}

press() {
    timeout 5 xdotool key "$1"
}

# Starts a program under Wine in the background, as <name>.pid; its exit code goes to <name>.exit once it ends.
start_program() {
    local name=$1
    shift
    (
        set +e
        timeout "$RUN_SECONDS" wine "$@" &
        echo $! > "$work/$name.pid"
        wait $!
        echo $? > "$work/$name.exit"
        rm -f "$work/$name.pid"
    ) &
}

# Waits for a program started in the background to end and answers its exit code.
exit_code_of() {
    local deadline=$((SECONDS + STEP_SECONDS))
    while [ $SECONDS -lt $deadline ]; do
        [ -s "$1" ] && { cat "$1"; return; }
        sleep 0.2
    done
    fail "$2 still running $STEP_SECONDS s after it should have ended"
}

# A program still running when the check ends, after a failure, is stopped.
stop_programs() {
    local pid_file
    for pid_file in "$work"/*.pid; do
        [ -e "$pid_file" ] && kill "$(cat "$pid_file")" 2> /dev/null || true
    done
}
trap stop_programs EXIT

rm -rf "$work"
mkdir -p "$work/game"

echo "== The game from its zip"
(cd "$work/game" && cmake -E tar xf "$zip")
[ "$(ls "$work/game")" = "kutermik.exe" ] || fail "the zip should hold kutermik.exe alone"
start_program game "$work/game/kutermik.exe"

menu=$(wait_for_window "Кутерьмик!")
expect_client_size "$menu" 850x650 "Кутерьмик!"

echo "== The about box, closed with Enter"
click "$menu" 82 80
wait_for_window "О проекте" > /dev/null
press Return
wait_until_gone "О проекте"

echo "== The records screen's first visit reports the missing file"
click "$menu" 606 304
wait_for_window "Ошибка 1027" > /dev/null
press Return
wait_until_gone "Ошибка 1027"
records=$(wait_for_window "Кутерьмик! - Pекорды")
expect_client_size "$records" 800x933 "Кутерьмик! - Pекорды"
[ ! -e "$work/game/KTdatabase.ktb" ] || fail "a visit to the records screen should not create the records file"

echo "== Back to the menu, then Exit"
click "$records" 239 838
menu=$(wait_for_window "Кутерьмик!")
click "$menu" 678 486
code=$(exit_code_of "$work/game.exit" "the game")
[ "$code" = 0 ] || fail "the game ended with exit code $code, not 0"

echo "== The name dialog over a game window"
start_program probe "$probe" > "$work/probe.out"
game=$(wait_for_window "Кутерьмик!")
dialog=$(wait_for_window "Сохранение рекорда")
read -r gw gh gx gy < <(geometry_of "$game")
read -r dw dh dx dy < <(geometry_of "$dialog")
off_x=$(((gx + gw / 2) - (dx + dw / 2)))
off_y=$(((gy + gh / 2) - (dy + dh / 2)))
[ "${off_x#-}" -le 1 ] && [ "${off_y#-}" -le 1 ] || fail "the dialog is not centred on the game window"

echo "== An empty name is refused with a warning and the dialog stays"
press Return
wait_for_window "Ввод имени" > /dev/null
press Return
wait_until_gone "Ввод имени"
[ -n "$(window_titled "Сохранение рекорда")" ] || fail "the dialog closed after refusing a name"

echo "== A typed name is accepted"
# The keyboard focus starts in the name field and comes back to it after the warning: the player types at once.
timeout 5 xdotool type --delay 30 "Tester"
press Return
code=$(exit_code_of "$work/probe.exit" "the name dialog probe")
[ "$code" = 1 ] || fail "the dialog answered $code, not 1: $(cat "$work/probe.out")"
# A console program under Wine ends its lines with CR LF.
tr -d '\r' < "$work/probe.out" | grep -qx "name Tester" || fail "the dialog handed back another name: $(cat "$work/probe.out")"

echo "== End-to-end run passed"
