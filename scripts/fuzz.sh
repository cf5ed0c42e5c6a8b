#!/usr/bin/env bash
# Builds the records and training log fuzzers with clang and runs each for the given seconds (60 unless told), one after
# the other, from its committed corpus. A crashing input is kept in build/fuzz/tests/fuzz as crash-*.
# Usage: scripts/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build/fuzz

clang=$(command -v clang++ || command -v clang++-14 || true)
if [ -z "$clang" ]; then
    scripts/install-deps.sh --tests
    clang=$(command -v clang++ || command -v clang++-14)
fi
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER="$clang" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKUTERMIK_FUZZERS_ONLY=ON > /dev/null
cmake --build "$build" --parallel "$(nproc)"
tests/fuzz/run-fuzzer.sh "$build/tests/fuzz/kutermik_records_fuzzer" "$seconds" tests/fuzz/corpus
tests/fuzz/run-fuzzer.sh "$build/tests/fuzz/kutermik_name_table_fuzzer" "$seconds" tests/fuzz/name-table-corpus
tests/fuzz/run-fuzzer.sh "$build/tests/fuzz/kutermik_training_log_fuzzer" "$seconds" tests/fuzz/training-log-corpus
