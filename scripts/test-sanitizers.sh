#!/usr/bin/env bash
# Builds the game and every test with AddressSanitizer and UndefinedBehaviorSanitizer into build/sanitizers
# and runs the suite headless under Xvfb. Memory errors and undefined behaviour stop the program at once;
# leaks are reported when a program ends. Every report goes to a log file in build/sanitizers/reports, and
# the run fails when a test fails or when a report's stack reaches the program's own code. Leaks that
# belong to system libraries alone are suppressed in scripts/lsan-suppressions.txt, one reason each.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$root/build/sanitizers
reports=$build/reports

scripts/install-deps.sh --tests
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="-O1 -g -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" > /dev/null
cmake --build "$build" --parallel "$(nproc)"

rm -rf "$reports"
mkdir -p "$reports"
# exitcode=0 keeps a leak from changing a program's exit code, so that the reports below decide about
# leaks; abort_on_error still stops a program at its first memory error or undefined behaviour.
common="log_path=$reports/report:abort_on_error=1:exitcode=0:disable_coredump=1"
export ASAN_OPTIONS="$common:detect_leaks=1:check_initialization_order=1"
export UBSAN_OPTIONS="$common:print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0"

status=0
run_tests() {
    xvfb-run --auto-servernum --server-args="-screen 0 1920x1080x24 -noreset" \
        ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" "$@"
}
# The fuzzers are built and run by scripts/test.sh with sanitizers of their own; the art and include checks run
# no C++, and the package checks build a Release program of their own; the memory test measures growth, which
# the address sanitizer's quarantine of freed memory makes meaningless.
excluded='^(RecordsFuzzer|NameTableFuzzer|ArtMatchesItsSources|IncludesGoOneWay|package\..*|ModalMemoryTest\..*)$'
run_tests -E "$excluded" || status=$?
# LeakSanitizer's own tracer now and then crashes at a program's end ("Tracer caught signal 11") after the
# graphics driver has been unloaded; the program then aborts although its tests passed. When the logs hold
# such a crash, the failed tests run again (up to three times); the reports of every run are still read below.
# CTest numbers the tests a run selects, and names the failed ones by those numbers: the run again selects the
# same tests, or it would run others in their place.
if [ $status -ne 0 ] && grep -qs 'LeakSanitizer has encountered a fatal error' "$reports"/report.*; then
    echo "LeakSanitizer's tracer crashed; the failed tests run again"
    status=0
    run_tests -E "$excluded" --rerun-failed --repeat until-pass:3 || status=$?
fi

# A report is one block of a log file; it is ours when a frame of its stack is in the project's sources.
# The test programs are built with debug information, so a frame of ours always names its source file.
shopt -s nullglob
logs=("$reports"/report.*)
if [ ${#logs[@]} -gt 0 ]; then
    awk -v root="$root/" '
        function finish() {
            if (block != "") {
                if (ours) { printf "== %s\n%s\n", file, block; found++ } else if (report) others++
            }
            block = ""; ours = 0; report = 0
        }
        FNR == 1 { finish(); file = FILENAME }
        /^[[:space:]]*$/ { finish(); next }
        {
            block = block $0 "\n"
            # A source file of ours, not a program of ours named as a module: "(/.../kutermik+0x...)".
            if (index($0, root) == 1 || index($0, " " root)) ours = 1
            if ($0 ~ /leak of|ERROR: AddressSanitizer|runtime error/) report = 1
        }
        END {
            finish()
            if (others) printf "%d report(s) with no frame in the project, not counted: see %s\n", others, dir
            if (found) printf "%d sanitizer report(s) reach the project code\n", found
            exit found > 0
        }' dir="$reports" "${logs[@]}" || status=1
fi
exit $status
