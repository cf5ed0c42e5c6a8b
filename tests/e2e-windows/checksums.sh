#!/usr/bin/env bash
# SHA256SUMS, written when the installer is packed, lists the zip and the installer, and both match it.
# Usage: checksums.sh <build folder> <zip> <installer>
set -euo pipefail
cd "$1"
zip=$(basename "$2")
installer=$(basename "$3")
fail() { echo "FAIL: $*" >&2; exit 1; }

[ -f SHA256SUMS ] || fail "no SHA256SUMS in $1; pack the installer with scripts/build-windows.sh"
[ SHA256SUMS -nt "$2" ] || fail "SHA256SUMS is older than the zip; pack the installer again"
listed=$(awk '{ print $2 }' SHA256SUMS | sort | tr '\n' ' ')
expected=$(printf '%s\n' "$zip" "$installer" | sort | tr '\n' ' ')
[ "$listed" = "$expected" ] || fail "SHA256SUMS lists '$listed', not '$expected'"
sha256sum --strict --check SHA256SUMS || fail "a file does not match SHA256SUMS"
echo "== SHA256SUMS covers the zip and the installer"
