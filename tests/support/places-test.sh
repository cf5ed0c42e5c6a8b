#!/usr/bin/env bash
# The places the end-to-end scripts click (tests/support/Places.sh): the middle of a rectangle of the layout
# table, rounded down as tests/support/Places.hpp rounds it, and a place the table lacks ends the script before
# it clicks anything. Each case runs in a shell of its own over a small table laid out as the repository's.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/tests/support" "$tree/assets/art"
cp "$here/Places.sh" "$tree/tests/support/"
# Odd sizes, and a last row with no line end, as an editor may save it.
printf '%s\n' picture,name,left,top,width,height menu,play,552,79,255,92 menu,about,47,28,70,105 > "$tree/assets/art/layout.csv"
printf '%s' game,menu,32,30,255,92 >> "$tree/assets/art/layout.csv"

failures=0

# The case's commands after the helper is sourced, then "after" if the script goes on; what they print,
# standard error included, and the exit code.
run() {
    bash -c 'source "$1"; eval "$2"; echo after' case "$tree/tests/support/Places.sh" "$1" 2>&1
    echo "exit $?"
}

# expect COMMANDS OUTPUT: fails the case unless the commands print exactly that.
expect() {
    local got
    got=$(run "$1")
    if [ "$got" != "$2" ]; then
        echo "FAIL: $1" >&2
        echo "  expected: ${2//$'\n'/ | }" >&2
        echo "  got:      ${got//$'\n'/ | }" >&2
        failures=$((failures + 1))
    fi
}

table="$tree/tests/support/../../assets/art/layout.csv"

cases=(
    'place AT menu play; echo "${AT[*]}"'                 $'679 125\nafter\nexit 0'
    'place AT menu about; echo "${AT[*]}"'                $'82 80\nafter\nexit 0'
    'place AT game menu; echo "${AT[*]}"'                 $'159 76\nafter\nexit 0'
    'place AT menu play about; echo "${AT[*]}"'           $'679 125 82 80\nafter\nexit 0'
    'rectangle AREA menu about; echo "${AREA[*]}"'        $'47 28 70 105\nafter\nexit 0'
    # What the table lacks, or names for another picture, ends the script: nothing after it runs.
    'place AT menu pla; echo "clicked ${AT[*]}"'          "FAIL: no rectangle \"menu,pla\" in $table"$'\nexit 1'
    'place AT game play; echo "clicked ${AT[*]}"'         "FAIL: no rectangle \"game,play\" in $table"$'\nexit 1'
    'place AT menu play nothing; echo "clicked ${AT[*]}"' "FAIL: no rectangle \"menu,nothing\" in $table"$'\nexit 1'
    'rectangle AREA menu; echo "clipped ${AREA[*]}"'      "FAIL: no rectangle \"menu,\" in $table"$'\nexit 1'
    # The helpers' own variables are lower case: a caller's of that case would be set by them, not by the place.
    'place name menu play; echo "clicked $name"'          $'FAIL: "name" is not an upper-case name\nexit 1'
)
for ((i = 0; i < ${#cases[@]}; i += 2)); do
    expect "${cases[i]}" "${cases[i + 1]}"
done

# A copy with no table beside it ends the script as it is sourced.
mkdir -p "$tree/bare/tests/support"
cp "$here/Places.sh" "$tree/bare/tests/support/"
got=$(bash -c 'source "$1"; echo after' case "$tree/bare/tests/support/Places.sh" 2>&1)
[ $? -eq 1 ] && [ "$got" = "FAIL: no layout table at $tree/bare/tests/support/../../assets/art/layout.csv" ] ||
    { echo "FAIL: a copy with no table: $got" >&2; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed" >&2; exit 1; }
echo PASS
