# Drives the real program on the current X display: no window manager is assumed, so windows are
# found by their UTF-8 title (_NET_WM_NAME) and given the keyboard focus explicitly. Every step that
# waits on the X server or the program has a hard time limit.

MENU_TITLE='Кутерьмик!'
ABOUT_TITLE='О проекте'

# Points of the menu window: the book that opens the about box, and the Exit button.
ABOUT_POINT=(80 80)
EXIT_POINT=(680 485)

APP_PID=
APP_EXIT_CODE=

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

step() {
    echo "-- $*"
}

stop_app() {
    if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then
        kill "$APP_PID" 2>/dev/null
        wait "$APP_PID" 2>/dev/null
    fi
}
trap stop_app EXIT

# x: the one command that talks to the X server, always with a time limit.
x() {
    timeout 5 "$@"
}

start_app() {
    [ -n "${DISPLAY:-}" ] || fail "no X display (run under xvfb-run)"
    [ -x "$1" ] || fail "no executable at $1"
    "$1" &
    APP_PID=$!
}

# Prints the id of the program's viewable window with exactly this title, if there is one.
window_titled() {
    local id
    for id in $(x xdotool search --classname '^kutermik$' 2>/dev/null); do
        if [ "$(x xprop -id "$id" -notype _NET_WM_NAME 2>/dev/null)" = "_NET_WM_NAME = \"$1\"" ] &&
            x xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# Waits up to the given seconds for the window and prints its id.
wait_for_window() {
    local title=$1 seconds=$2 id tries
    for ((tries = seconds * 10; tries > 0; tries--)); do
        if id=$(window_titled "$title"); then
            echo "$id"
            return 0
        fi
        app_running || fail "the program ended while waiting for the window \"$title\""
        sleep 0.1
    done
    fail "no window \"$title\" within $seconds s"
}

wait_until_gone() {
    local id=$1 seconds=$2 tries
    for ((tries = seconds * 10; tries > 0; tries--)); do
        x xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' || return 0
        sleep 0.1
    done
    fail "window $id still shown after $seconds s"
}

app_running() {
    kill -0 "$APP_PID" 2>/dev/null
}

# Waits up to the given seconds for the program to end and keeps its exit code in APP_EXIT_CODE.
wait_for_exit() {
    local seconds=$1 tries
    for ((tries = seconds * 10; tries > 0; tries--)); do
        if ! app_running; then
            wait "$APP_PID"
            APP_EXIT_CODE=$?
            APP_PID=
            return 0
        fi
        sleep 0.1
    done
    fail "the program still runs after $seconds s"
}

# Clicks the left button at a point of a window, as the player would: the pointer moves there first.
click() {
    x xdotool mousemove --window "$1" "$2" "$3" || fail "cannot move the pointer onto window $1"
    sleep 0.2
    x xdotool click 1 || fail "cannot click"
}

# Gives the window the keyboard focus and types the key into it.
press_key() {
    x xdotool windowfocus --sync "$1" || fail "cannot focus window $1"
    x xdotool key "$2" || fail "cannot type $2"
}

# Presses Enter in the box and waits until it is gone.
close_box_with_enter() {
    press_key "$1" Return
    wait_until_gone "$1" 5
}

# Fails unless the window says it belongs to (is transient for) the owner.
expect_transient() {
    local window=$1 owner=$2 transient
    transient=$(x xprop -id "$window" -notype WM_TRANSIENT_FOR)
    [ "$((${transient##* }))" = "$owner" ] || fail "window $window is not transient for $owner: $transient"
}

# Opens the about box from the menu and prints the box's id; checks that it belongs to the menu window.
open_about_box() {
    local menu=$1 box
    click "$menu" "${ABOUT_POINT[@]}"
    box=$(wait_for_window "$ABOUT_TITLE" 10)
    expect_transient "$box" "$menu"
    echo "$box"
}

# Fails with the reason unless the program still runs and still shows this menu window.
expect_menu_shown() {
    local menu=$1 reason=$2
    app_running || fail "$reason"
    [ "$(window_titled "$MENU_TITLE")" = "$menu" ] || fail "the menu window is no longer shown"
}

# Clicks Exit in the menu window and expects the program to end with 0.
exit_from_menu() {
    click "$1" "${EXIT_POINT[@]}"
    wait_for_exit 10
    [ "$APP_EXIT_CODE" -eq 0 ] || fail "exit code $APP_EXIT_CODE, expected 0"
}
