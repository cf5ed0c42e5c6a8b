#!/usr/bin/env bash
# Builds the benchmark in Release and runs it headless under Xvfb: the game and the floor program in
# turn, several rounds, one table of the figures and their ratios, and the same figures as JSON.
# Arguments go to the driver: --rounds N, --hover-seconds S, --changes N, --games N, --decodes N,
# --json FILE (default build/bench/bench-results.json).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --tests
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DKUTERMIK_BUILD_TESTS=OFF -DKUTERMIK_BUILD_BENCH=ON > /dev/null
cmake --build build/bench --parallel "$(nproc)" --target kutermik_bench kutermik_bench_game kutermik_floor

json=$PWD/build/bench/bench-results.json
args=("$@")
for arg in "$@"; do
    [ "$arg" = "--json" ] && json=
done
[ -n "$json" ] && args+=(--json "$json")

# A common desktop's screen: the game and the floor both place their windows on it.
xvfb-run --auto-servernum --server-args="-screen 0 1920x1080x24 -noreset" \
    build/bench/bench/kutermik_bench "${args[@]}"
