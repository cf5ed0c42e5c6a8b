#!/usr/bin/env bash
# What the Windows build costs under Wine while its menu is left alone, in each frame mode: the processor time
# of the program's process, and of the Wine server it talks to, in % of one core.
# Usage: bench/wine-idle.sh <game zip> [seconds]   (run under Xvfb, after scripts/build-windows.sh)
set -euo pipefail
zip=$(realpath "$1")
seconds=${2:-5}
export LANG=C.UTF-8 WINEDLLOVERRIDES="mscoree,mshtml="
[ -n "${DISPLAY:-}" ] || { echo "no X display (run under xvfb-run)" >&2; exit 1; }
work=$(mktemp -d)
trap 'kill "$game" 2> /dev/null; rm -rf "$work"' EXIT
hertz=$(getconf CLK_TCK)

# The processor time of a process so far, in clock ticks (user and system).
ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

(cd "$work" && cmake -E tar xf "$zip")
timeout 60 wineboot -i > /dev/null 2>&1 || true
for mode in fast economical; do
    # A portable copy keeps its settings beside the executable.
    printf 'kutermik-settings;1\nframes=%s\n' "$mode" > "$work/KTsettings.txt"
    wine "$work/kutermik.exe" > /dev/null 2>&1 &
    game=
    for _ in $(seq 100); do
        game=$(pgrep -f 'kutermik\.exe' | head -n 1 || true)
        [ -n "$game" ] && break
        sleep 0.1
    done
    [ -n "$game" ] || { echo "the game did not start" >&2; exit 1; }
    # The menu comes up and settles.
    sleep 4
    server=$(pgrep wineserver | head -n 1)
    game_before=$(ticks "$game")
    server_before=$(ticks "$server")
    sleep "$seconds"
    game_after=$(ticks "$game")
    server_after=$(ticks "$server")
    awk -v mode="$mode" -v g=$((game_after - game_before)) -v s=$((server_after - server_before)) \
        -v hz="$hertz" -v t="$seconds" \
        'BEGIN { printf "menu left alone, %s: the program %.1f %%, the Wine server %.1f %% of a core\n",
                 mode, 100 * g / hz / t, 100 * s / hz / t }'
    kill "$game"
    wait "$game" 2> /dev/null || true
    timeout 30 wineserver -w || true
done
