#!/usr/bin/env bash
# The pause box over a game, as a player meets it under a window manager: centred on the game window,
# frame on frame, wide enough for its caption; and closing it, by the keyboard with the pointer resting on
# any token or by a click on its OK button (which lies over a token), never answers the card.
set -uo pipefail
source "$(dirname "$0")/e2e-support.sh"

place PAUSE_POINT game pause
PAUSE_TITLE='Кутерьмик'
# The card on show, whose picture tells whether the card was answered.
rectangle CARD game card
CARD_AREA=${CARD[2]}x${CARD[3]}+${CARD[0]}+${CARD[1]}

card_picture() {
    x import -window "$1" -crop "$CARD_AREA" +repage "rgb:$2" || fail "cannot read the card on window $1"
}

# Fails unless the game window shows the first card again within a few seconds (a slow build may take a
# moment to draw it after the box); a card that was answered never comes back.
expect_same_card() {
    local tries
    for ((tries = 30; tries > 0; tries--)); do
        card_picture "$game" "$work/after.rgb"
        cmp -s "$work/before.rgb" "$work/after.rgb" && return 0
        sleep 0.2
    done
    fail "$1"
}

open_pause_box() {
    click "$1" "${PAUSE_POINT[@]}"
    wait_for_window "$PAUSE_TITLE" 10
}

start_app "$1"
menu=$(wait_for_window "$MENU_TITLE" 20) || exit 1
step "Play opens the game window"
click "$menu" "${PLAY_POINT[@]}"
wait_until_gone "$menu" 10
game=$(wait_for_window "$MENU_TITLE" 20) || exit 1
sleep 0.5
work=$(mktemp -d)
trap 'rm -rf "$work"; stop_app' EXIT
card_picture "$game" "$work/before.rgb"

step "the pause box is centred on the game window, frame on frame, and wide enough for its caption"
box=$(open_pause_box "$game") || exit 1
expect_centred_on "$box" "$game" "the pause box"
read -r bl bt bw bh <<< "$(frame_of "$box")"
[ "$bw" -ge 180 ] || fail "the box is $bw pixels wide: too narrow for its caption"

step "closing it with Enter, the pointer on each token in turn, answers nothing"
for ((token = 0; token < ${#TOKEN_POINTS[@]}; token += 2)); do
    [ -n "$box" ] || box=$(open_pause_box "$game") || exit 1
    px=${TOKEN_POINTS[token]} py=${TOKEN_POINTS[token + 1]}
    x xdotool mousemove --window "$game" "$px" "$py" || fail "cannot move the pointer"
    sleep 0.2
    close_box_with_enter "$box"
    box=
    expect_same_card "closing the pause over the token at $px $py answered the card"
done

step "a click on the box's OK button answers nothing either"
box=$(open_pause_box "$game") || exit 1
read -r bl bt bw bh <<< "$(frame_of "$box")"
info=$(x xwininfo -id "$box")
width=$(sed -n 's/.*Width: *//p' <<< "$info")
height=$(sed -n 's/.*Height: *//p' <<< "$info")
click "$box" $((width / 2)) $((height - 18))
wait_until_gone "$box" 5
expect_same_card "the click on OK answered the card"
app_running || fail "the program ended"
echo "PASS"
