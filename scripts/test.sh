#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless under Xvfb.
#   scripts/test.sh           every test: unit, window, end-to-end, package and the slow ones
#   scripts/test.sh --quick   the unit and window tests alone, less those labelled slow, for a quick loop
set -euo pipefail
cd "$(dirname "$0")/.."

labels=()
case "${1:-}" in
    "") ;;
    --quick) labels=(--label-regex '^(unit|window)$' --label-exclude '^slow$') ;;
    *) echo "usage: scripts/test.sh [--quick]" >&2; exit 2 ;;
esac

scripts/install-deps.sh --tests
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build/test --parallel "$(nproc)"
# -noreset: the server would otherwise reset whenever a test's last window closes, and a test that
# connects meanwhile fails to open the display. Tests run side by side; those that share this display's
# pointer take turns (RESOURCE_LOCK in tests/CMakeLists.txt).
xvfb-run --auto-servernum --server-args="-screen 0 1920x1080x24 -noreset" \
    ctest --test-dir build/test --output-on-failure --parallel "$(nproc)" "${labels[@]}"
