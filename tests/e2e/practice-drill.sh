#!/usr/bin/env bash
# The real program's practice, played as a player plays it under a window manager: from the menu to the
# progress screen and its drill; a whole drill by the keys 1 to 5 and one by clicks on the tokens, by a player who
# does not know the answers; each goes into the training log, its answers marked as keys or clicks; the summary
# stays until Enter; leaving a drill under way asks first. Pictures of each step are kept in the scratch folder.
# Usage: practice-drill.sh <program> <native UI module> <scratch folder>
set -uo pipefail
source "$(dirname "$0")/e2e-support.sh"
work=$3

place PROGRESS_POINT menu progress
place PRACTICE_POINT progress practice
place PROGRESS_TO_MENU_POINT progress menu
BOX_TITLE='Кутерьмик'
# The drill's tokens along the upper row, then the lower.
place TOKEN_POINTS practice mouse book armchair ghost bottle
# The card, which the practice shows where the game does and no button covers.
place CARD_POINT game card
DRILL_CARDS=25
LOG="$work/KTtraining.csv"

# The screen's window, once the one before it is gone.
next_window() {
    wait_until_gone "$1" 10
    wait_for_window "$MENU_TITLE" 20
}

picture() {
    sleep 0.4
    x import -window "$1" "$work/$2.png" || fail "cannot take the picture $2"
}

# The log's practice lines, and how many of their answers were given with this input.
drills_logged() {
    grep -c ';practice;' "$LOG" 2>/dev/null || true
}

answers_by() {
    grep ';practice;' "$LOG" | tail -n 1 | tr ';' '\n' | grep -cx "$1"
}

rm -rf "$work"
mkdir -p "$work"
# A copy with its module in a folder of its own keeps its files beside it, starting with none.
cp "$1" "$work/kutermik" && cp "$2" "$work/" || fail "cannot copy the program and its module"
start_app "$work/kutermik"
menu=$(wait_for_window "$MENU_TITLE" 20) || exit 1

step "the menu's progress button, then the progress screen's practice button, open a drill"
click_drawn "$menu" "${PROGRESS_POINT[@]}"
progress=$(next_window "$menu") || exit 1
picture "$progress" progress
click_drawn "$progress" "${PRACTICE_POINT[@]}"
drill=$(next_window "$progress") || exit 1
picture "$drill" drill-card

step "a whole drill by the keys: 25 answers, each explained, and the summary"
x xdotool windowfocus --sync "$drill" || fail "cannot focus the drill"
for ((k = 0; k < DRILL_CARDS; k++)); do
    x xdotool key "$((k % 5 + 1))" || fail "cannot press a key"
    sleep 0.15
    [ "$k" -eq 0 ] && picture "$drill" drill-answered-by-key
    x xdotool key space || fail "cannot press Space"
    sleep 0.1
done
picture "$drill" drill-summary
[ "$(drills_logged)" = 1 ] || fail "the drill is not in the log"
[ "$(answers_by key)" = "$DRILL_CARDS" ] || fail "the log does not mark the drill's answers as keys"

step "the summary stays on Space and on clicks, and Enter deals a new drill"
sleep 1.2
x xdotool key space || fail "cannot press Space"
click_drawn "$drill" "${CARD_POINT[@]}"
sleep 0.3
picture "$drill" drill-summary-still
cmp -s "$work/drill-summary.png" "$work/drill-summary-still.png" ||
    x compare -metric AE "$work/drill-summary.png" "$work/drill-summary-still.png" null: 2>/dev/null ||
    fail "the summary changed on Space or a click"
x xdotool key Return || fail "cannot press Enter"

step "a whole drill by clicks on the tokens"
for ((k = 0; k < DRILL_CARDS; k++)); do
    token=$((k % 5 * 2))
    click_drawn "$drill" "${TOKEN_POINTS[token]}" "${TOKEN_POINTS[token + 1]}"
    sleep 0.15
    [ "$k" -eq 1 ] && picture "$drill" drill-answered-by-click
    click_drawn "$drill" "${CARD_POINT[@]}"
done
picture "$drill" drill-summary-of-clicks
[ "$(drills_logged)" = 2 ] || fail "the second drill is not in the log"
[ "$(answers_by click)" = "$DRILL_CARDS" ] || fail "the log does not mark the second drill's answers as clicks"

step "leaving a drill under way asks first; OK leaves for the progress screen and logs nothing"
sleep 1.2
x xdotool key Return || fail "cannot press Enter"
sleep 0.3
x xdotool key 1 || fail "cannot press a key"
sleep 0.2
x xdotool key Escape || fail "cannot press Esc"
box=$(wait_for_window "$BOX_TITLE" 10) || exit 1
expect_transient "$box" "$drill"
close_box_with_enter "$box"
progress=$(next_window "$drill") || exit 1
[ "$(drills_logged)" = 2 ] || fail "the drill left was logged"

step "out through the menu"
click_drawn "$progress" "${PROGRESS_TO_MENU_POINT[@]}"
menu=$(next_window "$progress") || exit 1
exit_from_menu "$menu"
