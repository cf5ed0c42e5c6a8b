# Where a script points and clicks, taken from the rectangles the screens are drawn and hit-tested from
# (assets/art/layout.csv, the table the build makes ui/Layout.hpp of), in a screen's own coordinates, as
# tests/support/Places.hpp gives them to the C++ tests. Sourced by the end-to-end scripts of both systems.
# A rectangle the table lacks ends the script with a message: it is never clicked at a made-up place.

LAYOUT_TABLE="$(dirname "${BASH_SOURCE[0]}")/../../assets/art/layout.csv"

layout_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ -r "$LAYOUT_TABLE" ] || layout_fail "no layout table at $LAYOUT_TABLE"

# Every row by "picture,name": left, top, width and height.
declare -gA LAYOUT_ROWS=()
layout_read() {
    local picture name left top width height
    while IFS=, read -r picture name left top width height || [ -n "$picture" ]; do
        LAYOUT_ROWS[$picture,$name]="$left $top $width $height"
    done < <(tail -n +2 "$LAYOUT_TABLE")
}
layout_read

# Puts the row of the picture's rectangle of that name into LAYOUT_ROW, or ends the script.
layout_row() {
    LAYOUT_ROW=${LAYOUT_ROWS[$1,$2]:-}
    [[ $LAYOUT_ROW =~ ^[0-9]+\ [0-9]+\ [0-9]+\ [0-9]+$ ]] || layout_fail "no rectangle \"$1,$2\" in $LAYOUT_TABLE"
}

# The helpers set the caller's variables by name; theirs are lower case, so the caller's are upper case.
layout_expect_name() {
    [[ $1 =~ ^[A-Z][A-Z0-9_]*$ ]] || layout_fail "\"$1\" is not an upper-case name"
}

# rectangle VAR PICTURE NAME: sets the array VAR to the left, top, width and height of the picture's rectangle of
# that name.
rectangle() {
    layout_expect_name "$1"
    layout_row "$2" "$3"
    read -r -a "$1" <<< "$LAYOUT_ROW"
}

# place VAR PICTURE NAME...: sets the array VAR to the middle of each named rectangle of the picture in turn,
# x then y, where a player clicks it.
place() {
    local var=$1 picture=$2 name rect points=()
    layout_expect_name "$var"
    shift 2
    for name in "$@"; do
        layout_row "$picture" "$name"
        read -r -a rect <<< "$LAYOUT_ROW"
        points+=("$((rect[0] + rect[2] / 2))" "$((rect[1] + rect[3] / 2))")
    done
    read -r -a "$var" <<< "${points[*]}"
}
