# Drives the real program on the current X display: no window manager is assumed, so windows are
# found by their UTF-8 title (_NET_WM_NAME) and given the keyboard focus explicitly. Every step that
# waits on the X server or the program has a hard time limit. It clicks where the layout table puts each button
# and token (tests/support/Places.sh).

source "$(dirname "${BASH_SOURCE[0]}")/../support/Places.sh"

MENU_TITLE='Кутерьмик!'
ABOUT_TITLE='О проекте'

# Points of the menu window: the book that opens the about box, and the Exit button.
place ABOUT_POINT menu about
place EXIT_POINT menu exit

# The desktop's scale, as the program takes it from GDK_SCALE: a screen that fits is drawn that many times
# its own size, so each of its points lies that many times as far into its window.
SCALE=${GDK_SCALE:-1}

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

# A length of a screen's own coordinates in the pixels of its window at a scale (the desktop's by default),
# rounded as the program rounds it.
scaled() {
    awk -v n="$1" -v scale="${2:-$SCALE}" 'BEGIN { printf "%d", n * scale + 0.5 }'
}

# Clicks at a point the screen draws, given in the screen's own coordinates, in a window drawn at a scale
# (the desktop's by default).
click_drawn() {
    click "$1" "$(scaled "$2" "${4:-}")" "$(scaled "$3" "${4:-}")"
}

# The window with its frame, as the window manager draws it: left, top, width and height on the screen.
frame_of() {
    local info left top width height extents el er et eb
    info=$(x xwininfo -id "$1") || fail "no window $1"
    left=$(sed -n 's/.*Absolute upper-left X: *//p' <<< "$info")
    top=$(sed -n 's/.*Absolute upper-left Y: *//p' <<< "$info")
    width=$(sed -n 's/.*Width: *//p' <<< "$info")
    height=$(sed -n 's/.*Height: *//p' <<< "$info")
    extents=$(x xprop -id "$1" -notype _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
    IFS=, read -r el er et eb <<< "${extents:-0,0,0,0}"
    echo "$((left - el)) $((top - et)) $((width + el + er)) $((height + et + eb))"
}

# Fails unless the window shows exactly width x height pixels, its frame aside.
expect_size() {
    local info width height
    info=$(x xwininfo -id "$1") || fail "no window $1"
    width=$(sed -n 's/.*Width: *//p' <<< "$info")
    height=$(sed -n 's/.*Height: *//p' <<< "$info")
    [ "${width}x$height" = "$2" ] || fail "$3 is ${width}x$height pixels, not $2"
}

# Fails unless the window belongs to the owner and sits centred on it, frame on frame, to a pixel or two.
expect_centred_on() {
    local window=$1 owner=$2 what=$3 ol ot ow oh wl wt ww wh dx dy
    expect_transient "$window" "$owner"
    read -r ol ot ow oh <<< "$(frame_of "$owner")"
    read -r wl wt ww wh <<< "$(frame_of "$window")"
    dx=$(((wl + ww / 2) - (ol + ow / 2)))
    dy=$(((wt + wh / 2) - (ot + oh / 2)))
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] ||
        fail "$what (${ww}x$wh at $wl,$wt) is off its window's centre (${ow}x$oh at $ol,$ot) by ($dx, $dy)"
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
    [[ "$transient" =~ window\ id\ #\ (0x[0-9a-f]+)$ ]] && [ "$((BASH_REMATCH[1]))" = "$owner" ] ||
        fail "window $window is not transient for $owner: $transient"
}

# Opens the about box from the menu and prints the box's id; checks that it belongs to the menu window.
open_about_box() {
    local menu=$1 box
    click_drawn "$menu" "${ABOUT_POINT[@]}"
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
    click_drawn "$1" "${EXIT_POINT[@]}"
    wait_for_exit 10
    [ "$APP_EXIT_CODE" -eq 0 ] || fail "exit code $APP_EXIT_CODE, expected 0"
}

# A whole game, played through the real screens by a player who does not know the answers.
place PLAY_POINT menu play
place RECORDS_TO_MENU_POINT records menu
GAME_BOX_TITLE='Кутерьмик'
NAME_DIALOG_TITLE='Сохранение рекорда'
RECORDS_TITLE='Кутерьмик! - Pекорды'
# The five tokens of the game window; a wrong one only costs points, so trying them in turn answers every card.
place TOKEN_POINTS game ghost mouse armchair bottle book
CARDS_PER_GAME=25

# SFML 2.5 on X11 places a new window by the screen's width, so on a wide screen its lower part can lie
# below the bottom edge; with no window manager the window is moved to the top-left corner, where it shows whole.
move_into_view() {
    x xdotool windowmove --sync "$1" 0 0 > /dev/null || fail "cannot move window $1"
}

# Gives the window the keyboard focus and types the text into it.
type_text() {
    x xdotool windowfocus --sync "$1" || fail "cannot focus window $1"
    x xdotool type --delay 30 "$2" || fail "cannot type $2"
}

# Clicks tokens of the game window in turn until the game-over box comes up, and prints the box's id.
answer_every_card() {
    local game=$1 clicks token box
    for ((clicks = 0; clicks < CARDS_PER_GAME * 5 + 5; clicks++)); do
        token=$((clicks % 5 * 2))
        x xdotool mousemove --window "$game" "$(scaled "${TOKEN_POINTS[token]}")" \
            "$(scaled "${TOKEN_POINTS[token + 1]}")" ||
            fail "cannot move the pointer onto the game window"
        sleep 0.1
        x xdotool click 1 || fail "cannot click"
        # The game reads where the pointer is when it takes the click: the pointer stays until it has, the
        # longer in a window drawn larger, whose frames take longer.
        sleep "$(awk -v scale="$SCALE" 'BEGIN { print 0.1 * scale }')"
        # One quick look for a native box by its name (the game's own SFML windows are not found this way).
        box=$(x xdotool search --onlyvisible --name "^$GAME_BOX_TITLE\$" 2>/dev/null | head -n 1)
        if [ -n "$box" ]; then
            echo "$box"
            return 0
        fi
        app_running || fail "the program ended during the game"
    done
    fail "no game-over box after $clicks clicks"
}

# From the menu window: plays 25 cards, closes the game-over boxes, stores the result under the name (or,
# with an empty name, closes the name dialog with Esc: on a fresh account there is no records file, which is no
# fault and raises no box), and goes from the records screen back to the menu; prints the menu window's id.
play_to_record() {
    local menu=$1 name=$2 game box dialog records tries
    click_drawn "$menu" "${PLAY_POINT[@]}"
    wait_until_gone "$menu" 10
    game=$(wait_for_window "$MENU_TITLE" 20) || exit 1
    move_into_view "$game"
    box=$(answer_every_card "$game") || exit 1
    # The game-over box, and the remark on a low score if there is one, each closed once it shows, until
    # the name dialog comes.
    dialog=
    for ((tries = 0; tries < 200; tries++)); do
        dialog=$(window_titled "$NAME_DIALOG_TITLE") && break
        if box=$(window_titled "$GAME_BOX_TITLE"); then
            close_box_with_enter "$box"
        fi
        app_running || fail "the program ended after the game"
        sleep 0.1
    done
    [ -n "$dialog" ] || fail "no name dialog after the game"
    if [ -n "$name" ]; then
        type_text "$dialog" "$name"
        press_key "$dialog" Return
    else
        press_key "$dialog" Escape
    fi
    records=$(wait_for_window "$RECORDS_TITLE" 20) || exit 1
    move_into_view "$records"
    sleep 0.5
    [ -z "$(window_titled "Ошибка 213")" ] || fail "the record was not stored"
    [ -z "$(window_titled "Ошибка 1027")" ] || fail "a box calls the missing records file damaged"
    click_drawn "$records" "${RECORDS_TO_MENU_POINT[@]}"
    menu=$(wait_for_window "$MENU_TITLE" 20) || exit 1
    move_into_view "$menu"
    echo "$menu"
}

# Prints the records text of a records file: the magic and name|score| per record.
records_text() {
    perl -e 'local $/; my $data = <STDIN>; my @mask = (0x3B, 0xA9, 0xC7, 0x5E);
             print join "", map { chr(ord(substr($data, $_, 1)) ^ $mask[$_ % 4]) } 0 .. length($data) - 1' < "$1" |
        iconv -c -f UTF-16LE -t UTF-8 2>/dev/null
}
