#!/usr/bin/env bash
# Runs a command on a desktop of its own, as a player has one: a fresh X server of the given size
# (WIDTHxHEIGHT) with a window manager (openbox) that frames, places and focuses the windows.
# Usage: on-desktop.sh 1920x1080 command [arguments...]
set -uo pipefail
size=$1
shift
exec xvfb-run --auto-servernum --server-args="-screen 0 ${size}x24 -noreset" bash -c '
    openbox --sm-disable > /dev/null 2>&1 &
    manager=$!
    # The window manager is up once it names itself on the root window.
    for ((tries = 50; tries > 0; tries--)); do
        timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q "window id" && break
        sleep 0.1
    done
    # The window placement tests stall the window manager to see a late answer handled.
    KUTERMIK_WINDOW_MANAGER_PID=$manager "$@"
    status=$?
    kill "$manager" 2> /dev/null
    wait "$manager" 2> /dev/null
    exit $status' on-desktop "$@"
