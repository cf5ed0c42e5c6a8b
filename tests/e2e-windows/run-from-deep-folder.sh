#!/usr/bin/env bash
# Runs the records file's own test of the unit test program from a folder whose path is far longer than
# MAX_PATH: the program must still find its folder and keep its records file there.
# Usage: run-from-deep-folder.sh <unit tests .exe> <scratch folder>
set -euo pipefail
program=$1
top=$2/deep-records-folder

folder=$top
for _ in $(seq 12); do
    folder=$folder/$(printf 'd%.0s' $(seq 60))
done
rm -rf "$top"
mkdir -p "$folder"
trap 'rm -rf "$top"' EXIT
cp "$program" "$folder/"

[ ${#folder} -gt 700 ] || { echo "FAIL: the folder is only ${#folder} characters deep" >&2; exit 1; }
output=$(timeout 60 wine "$folder/$(basename "$program")" \
    --gtest_filter=RecordsFileOnWindowsTest.StoresBesideTheRunningProgramAndLoadsBack 2>&1) || {
    echo "$output" >&2
    exit 1
}
echo "$output"
grep -q '\[  PASSED  \] 1 test\.' <<< "$output" || { echo "FAIL: the test did not run" >&2; exit 1; }
