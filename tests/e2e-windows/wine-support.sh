# Helpers of the checks that drive Windows programs under Wine on the X display in DISPLAY: windows are found
# by their exact title, clicks go to a window's client area at the places of the layout table
# (tests/support/Places.sh), and every Wine, X and xdotool step has a hard time limit. The caller sets work,
# the scratch folder that keeps the programs' pid and exit files.

source "$(dirname "${BASH_SOURCE[0]}")/../support/Places.sh"

STEP_SECONDS=10    # the longest any one window may take to appear or go
RUN_SECONDS=120    # the longest a program under test may run in all

export LANG=C.UTF-8 # window titles are UTF-8

place MENU_EXIT_POINT menu exit # the menu's ВЫХОД button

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

# Fails unless the window sits centred on the one it belongs to, to a pixel.
expect_centred_on() {
    local window=$1 owner=$2 what=$3 ow oh ox oy ww wh wx wy off_x off_y
    read -r ow oh ox oy < <(geometry_of "$owner")
    read -r ww wh wx wy < <(geometry_of "$window")
    off_x=$(((ox + ow / 2) - (wx + ww / 2)))
    off_y=$(((oy + oh / 2) - (wy + wh / 2)))
    [ "${off_x#-}" -le 1 ] && [ "${off_y#-}" -le 1 ] ||
        fail "$what (${ww}x$wh at $wx,$wy) is not centred on its window (${ow}x$oh at $ox,$oy)"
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

# What the installer makes: the program's folder, the folder an installed copy keeps the player's files in,
# and the program's entry among the installed programs, under the key of the program's maker.
drive_c=${WINEPREFIX:-$HOME/.wine}/drive_c
program_folder=$drive_c/Program\ Files/Kutermik
UNINSTALL_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kutermik'
MAKER_KEY='HKLM\Software\Команда Кутерьмика'

players_data_folder() {
    echo "$(find "$drive_c/users" -mindepth 3 -maxdepth 3 -path '*/AppData/Local' -not -path '*/Public/*' | head -n 1)/Kutermik"
}

# A value of the program's entry among the installed programs: its type and data, or nothing.
registered() {
    timeout 60 wine reg query "$UNINSTALL_KEY" /v "$1" 2> /dev/null | tr -d '\r' |
        awk -v name="$1" '$1 == name { $1 = ""; sub(/^ +/, ""); print }'
}

registry_has() {
    timeout 60 wine reg query "$1" > /dev/null 2>&1
}

# What an earlier run left installed, after a failure, goes before a check installs afresh.
remove_installation() {
    rm -rf "$program_folder"
    find "$drive_c" -name '*Кутерьмик.lnk' -delete
    timeout 60 wine reg delete "$UNINSTALL_KEY" /f > /dev/null 2>&1 || true
    timeout 60 wine reg delete "$MAKER_KEY" /f > /dev/null 2>&1 || true
}

# Waits for the uninstaller to have removed the program's folder: it runs on from a copy of itself in the
# temporary folder.
wait_until_uninstalled() {
    local deadline=$((SECONDS + 30))
    while [ -e "$program_folder" ] && [ $SECONDS -lt $deadline ]; do
        sleep 0.5
    done
    [ ! -e "$program_folder" ] || fail "the program folder is still there: $(ls "$program_folder")"
}
