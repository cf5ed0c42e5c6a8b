#!/usr/bin/env bash
# cmake --install of the build into a staging folder: the program, its desktop entry, icons, metainfo,
# manual page and documents where GNUInstallDirs puts them, and the desktop entry and metainfo valid.
# The boxes, dialog and sounds are a module in a private folder under the library folder, which the program
# opens when they are first needed: the program itself must not load GTK or libcanberra at its start.
# Usage: install-layout.sh <build folder> <staging folder> <module folder under the prefix>
set -uo pipefail
build=$1
stage=$2
module_dir=$3
# The project's reverse-DNS name, which the desktop entry, the metainfo and the icons are named by.
id=io.github.kutermik.Kutermik

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$stage"
cmake --install "$build" --prefix "$stage/usr" > /dev/null || fail "cmake --install failed"

expected=(
    bin/kutermik
    "$module_dir/kutermik-gtk.so"
    share/applications/$id.desktop
    share/metainfo/$id.metainfo.xml
    share/icons/hicolor/64x64/apps/$id.png
    share/icons/hicolor/128x128/apps/$id.png
    share/icons/hicolor/256x256/apps/$id.png
    share/icons/hicolor/scalable/apps/$id.svg
    share/man/man6/kutermik.6.gz
    share/doc/kutermik/README.md
    share/doc/kutermik/OFL.txt
    share/doc/kutermik/copyright
    share/doc/kutermik/changelog.gz
)
actual=$(cd "$stage/usr" && find . -type f | sed 's|^\./||' | sort)
[ "$actual" = "$(printf '%s\n' "${expected[@]}" | sort)" ] || fail "installed files differ:
$(diff <(printf '%s\n' "${expected[@]}" | sort) <(echo "$actual"))"
[ -x "$stage/usr/bin/kutermik" ] || fail "the program is not executable"
needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
loaded_at_start=$(needed "$stage/usr/bin/kutermik" | grep -E '^lib(gtk|gdk|canberra)' | tr '\n' ' ')
[ -z "$loaded_at_start" ] || fail "the program links $loaded_at_start"
needed "$stage/usr/$module_dir/kutermik-gtk.so" | grep -qx 'libgtk-3.so.0' || fail "the module does not link GTK 3"

# Each icon is drawn at the size its folder names.
for size in 64 128 256; do
    file "$stage/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "$size x $size" ||
        fail "the ${size}x${size} icon has another size"
done

desktop-file-validate "$stage/usr/share/applications/$id.desktop" || fail "the desktop entry is not valid"
grep -qx 'Name=Кутерьмик' "$stage/usr/share/applications/$id.desktop" || fail "the desktop entry's name"
grep -qx 'StartupWMClass=Kutermik' "$stage/usr/share/applications/$id.desktop" ||
    fail "the desktop entry's window class"
grep -qx "Icon=$id" "$stage/usr/share/applications/$id.desktop" || fail "the desktop entry's icon"
grep -q "<provides>.*<id>org.example.Kutermik</id>" <(tr -d '\n' < "$stage/usr/share/metainfo/$id.metainfo.xml") ||
    fail "the metainfo does not say it takes the place of the old id"
appstreamcli validate --no-net "$stage/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo is not valid"
zcat "$stage/usr/share/man/man6/kutermik.6.gz" | MANWIDTH=80 man --warnings -l - > /dev/null 2> "$stage.man" &&
    [ ! -s "$stage.man" ] || fail "the manual page has faults: $(cat "$stage.man")"
rm -rf "$stage" "$stage.man"
echo "PASS"
