#!/usr/bin/env bash
# The committed pictures, icons and font are exactly what the art script makes from its sources: draws them
# afresh into a scratch folder and compares the two folders file by file, byte for byte, both ways.
# First the colour measure is checked against its published test data, and the aid's colours must keep
# every pair at least 20 CIEDE2000 apart in every vision (colourvision.py prints the figures).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

/usr/bin/python3 -B "$root/tests/assets/colourvision_test.py"
/usr/bin/python3 -B "$root/assets/art/colourvision.py"

"$root/assets/art/render.sh" "$scratch"
status=0
for folder in data icon; do
    diff -rq "$root/assets/$folder" "$scratch/$folder" || status=1
done
if [ $status -ne 0 ]; then
    echo "The committed art is not what assets/art/render.sh draws from its sources: rerun it and commit the result." >&2
fi
exit $status
