#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --tests
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build/test --parallel "$(nproc)"
xvfb-run --auto-servernum --server-args="-screen 0 1920x1920x24" \
    ctest --test-dir build/test --output-on-failure
