#!/usr/bin/env bash
# The committed pictures, icons and font are exactly what the art script makes from its sources: draws them
# afresh into a scratch folder and compares the two folders file by file, byte for byte, both ways.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$root/assets/art/render.sh" "$scratch"
status=0
for folder in data icon; do
    diff -rq "$root/assets/$folder" "$scratch/$folder" || status=1
done
if [ $status -ne 0 ]; then
    echo "The committed art is not what assets/art/render.sh draws from its sources: rerun it and commit the result." >&2
fi
exit $status
