#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKUTERMIK_BUILD_TESTS=OFF -DKUTERMIK_BUILD_BENCH=OFF > /dev/null
cmake --build build/release --parallel "$(nproc)"
exec build/release/kutermik
