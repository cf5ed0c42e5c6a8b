#!/usr/bin/env python3
"""The licence audit of kutermik.exe, over the build's own outputs.

Every file the linker took into the .exe (its map: each library member and each object file) must be covered
by a line of packaging/licences/notices.txt, and every line must cover something linked, so the table follows
the link both ways. Each notice of a linked part must be in the LICENSES.txt the zip carries, and each notice
copied from a source must be that source's text, word for word: a notice typed by hand, or left behind when the
source changed, fails.

Usage: licences.py <kutermik.map> <the zip> <notices.txt> <the unpacked source packages>
"""
import fnmatch
import os
import re
import sys
import zipfile


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def linked_files(map_path):
    """The files the link took in, by real path: "library(member)" for a library member, the path for an
    object file given to the linker whole."""
    build = os.path.dirname(map_path)
    real = lambda path: os.path.realpath(os.path.join(build, path))
    with open(map_path, encoding="utf-8", errors="replace") as map_file:
        text = map_file.read()
    members_part, _, rest = text.partition("\nDiscarded input sections")
    if not rest:
        fail(map_path + " is not a linker map with its list of library members")
    linked = set()
    for line in members_part.splitlines()[1:]:
        member = re.match(r"^(\S+\.a)\(([^)]+)\)", line)
        if member:
            linked.add("%s(%s)" % (real(member.group(1)), member.group(2)))
    for path in re.findall(r"^LOAD (\S+\.o(?:bj)?)$", rest, re.MULTILINE):
        linked.add(real(path))
    return linked


def notice_lines(table_path):
    lines = []
    with open(table_path, encoding="utf-8") as table:
        for line in table:
            if line.strip() and not line.startswith("#"):
                notice, part, _, linked, source = [field.strip() for field in line.split("|")]
                lines.append({"notice": notice, "part": part, "globs": linked.split(), "source": source})
    return lines


def words(text):
    """A text as its words alone: the same notice in a comment, a README or a Windows file reads the same."""
    return " ".join(text.replace("*", " ").split())


def source_text(source, sources_dir):
    if ":" in source and not source.startswith("/"):
        package, path = source.split(":", 1)
        trees = sorted(entry for entry in os.listdir(sources_dir)
                       if entry.startswith(package + "-") and os.path.isdir(os.path.join(sources_dir, entry)))
        if not trees:
            fail("no unpacked source package %s in %s" % (package, sources_dir))
        source = os.path.join(sources_dir, trees[-1], path)
    with open(source, encoding="utf-8", errors="replace") as source_file:
        return source_file.read()


def main(map_path, zip_path, table_path, sources_dir):
    linked = linked_files(map_path)
    lines = notice_lines(table_path)
    if not linked or not lines:
        fail("nothing linked in %s or no notices in %s" % (map_path, table_path))

    covers = lambda line, path: any(fnmatch.fnmatchcase(path, glob) for glob in line["globs"])
    uncredited = sorted(path for path in linked if not any(covers(line, path) for line in lines))
    if uncredited:
        shown = uncredited[:10] + (["and %d more" % (len(uncredited) - 10)] if len(uncredited) > 10 else [])
        fail("linked into kutermik.exe and credited nowhere in %s:\n  %s" % (table_path, "\n  ".join(shown)))
    stale = [line["notice"] + " (" + " ".join(line["globs"]) + ")" for line in lines
             if not any(covers(line, path) for path in linked)]
    if stale:
        fail("notices for nothing linked into kutermik.exe: " + ", ".join(stale))

    with zipfile.ZipFile(zip_path) as archive:
        if "LICENSES.txt" not in archive.namelist():
            fail("the zip carries no LICENSES.txt: " + ", ".join(archive.namelist()))
        shipped = words(archive.read("LICENSES.txt").decode("utf-8-sig"))
    notices_dir = os.path.dirname(table_path)
    for line in lines:
        if line["notice"] == "-":
            continue
        with open(os.path.join(notices_dir, line["notice"]), encoding="utf-8") as notice_file:
            notice = words(notice_file.read())
        if notice not in shipped:
            fail("%s's notice %s is not in the zip's LICENSES.txt" % (line["part"], line["notice"]))
        if line["source"] not in ("ours", "-") and notice not in words(source_text(line["source"], sources_dir)):
            fail("%s is not the text of %s, word for word" % (line["notice"], line["source"]))
    parts = sorted({line["part"] for line in lines})
    print("%d files linked, all credited; the notices of %s shipped and true to their sources"
          % (len(linked), ", ".join(parts)))


if __name__ == "__main__":
    if len(sys.argv) != 5:
        fail(__doc__)
    main(*sys.argv[1:])
