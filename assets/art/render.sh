#!/bin/sh
# Regenerates every picture in assets/data and assets/icon, and copies the
# font, from the sources in this folder.  Needs Debian's librsvg2-bin,
# python3-pil, python3-fonttools and fonts-comfortaa.
# With a folder as its argument it writes FOLDER/data and FOLDER/icon instead
# and leaves the repository alone.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
for tool in rsvg-convert /usr/bin/python3; do
    command -v "$tool" >/dev/null 2>&1 || { echo "render.sh: $tool is missing" >&2; exit 1; }
done
/usr/bin/python3 -c 'import PIL, fontTools' 2>/dev/null ||
    { echo "render.sh: install python3-pil and python3-fonttools" >&2; exit 1; }
[ -f /usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf ] ||
    { echo "render.sh: install fonts-comfortaa" >&2; exit 1; }
fc-match -f '%{family}\n' Comfortaa | grep -q Comfortaa ||
    { echo "render.sh: fontconfig does not find Comfortaa" >&2; exit 1; }
exec /usr/bin/python3 -B "$here/draw.py" "$@"
