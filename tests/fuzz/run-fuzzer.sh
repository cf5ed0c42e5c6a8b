#!/usr/bin/env bash
# Runs one fuzzer for the given seconds from a committed corpus, which is only read. The fuzzer runs as a
# copy in a fresh temporary folder, so the records file it writes beside itself and the inputs it finds
# stay there; a crashing input is kept beside the fuzzer's build as crash-*, and the folder goes.
# The folder is in memory where that is allowed: every store renames over the records file, which a disk
# file system makes wait for the disk.
# A fuzzer with limits of its own has them in FUZZER-NAME.options beside this script: libFuzzer's options,
# which follow and override the usual ones.
# Usage: run-fuzzer.sh FUZZER SECONDS CORPUS
set -euo pipefail
fuzzer=$1 seconds=$2 corpus=$3

scratch=
trap '[ -z "$scratch" ] || rm -rf "$scratch"' EXIT
for place in /dev/shm "${TMPDIR:-/tmp}"; do
    [ -d "$place" ] && [ -w "$place" ] || continue
    scratch=$(mktemp -d "$place/kutermik-fuzz.XXXXXX")
    cp "$fuzzer" "$scratch/"
    copy=$scratch/$(basename "$fuzzer")
    # A folder mounted without the right to run programs is passed over.
    "$copy" -help=1 > /dev/null 2>&1 && break
    rm -rf "$scratch"
    scratch=
done
if [ -z "$scratch" ]; then
    echo "No temporary folder to run $fuzzer in" >&2
    exit 1
fi
mkdir "$scratch/found"
options=()
options_file=$(dirname "$0")/$(basename "$fuzzer").options
if [ -f "$options_file" ]; then
    read -r -a options < "$options_file"
fi
"$copy" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 "${options[@]}" \
    -artifact_prefix="$(cd "$(dirname "$fuzzer")" && pwd)/" "$scratch/found" "$corpus"
