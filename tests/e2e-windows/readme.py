#!/usr/bin/env python3
"""The README.txt the Windows zip carries is up to date with the program: it names every screen a button of the
program opens (the painted labels of the art script, less those that only lead back), every file the program
keeps for the player (the file names the sources define), and the program's version wherever it gives one.

Usage: readme.py <the zip> <the repository> <the program's version>
"""
import os
import re
import sys
import zipfile

# Buttons that lead back or out rather than to a screen of their own.
NOT_SCREENS = {"В МЕНЮ", "НАЗАД", "ВЫХОД"}


def screen_buttons(repository):
    """The capital labels the art script paints on buttons, not the captions it writes with text()."""
    with open(os.path.join(repository, "assets", "art", "draw.py"), encoding="utf-8") as script:
        text = script.read()
    labels = set()
    for label in re.finditer(r'"([А-ЯЁ][А-ЯЁ !]{3,})"', text):
        if "text(" not in text[max(0, label.start() - 30):label.start()]:
            labels.add(label.group(1))
    return labels - NOT_SCREENS


def player_files(repository):
    """The names of the player's files: every "KT..." file name a source defines as a constant."""
    names = set()
    for folder, subfolders, files in os.walk(repository):
        subfolders[:] = [name for name in subfolders if not name.startswith((".", "build"))]
        for name in files:
            if name.endswith((".hpp", ".cpp")) and "tests" not in os.path.relpath(folder, repository).split(os.sep):
                with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as source:
                    names.update(re.findall(r'constexpr char \w+\[\] = "(KT[^"]+)";', source.read()))
    return names


def main(zip_path, repository, version):
    with zipfile.ZipFile(zip_path) as archive:
        readme = archive.read("README.txt").decode("utf-8-sig")
    screens = screen_buttons(repository)
    files = player_files(repository)
    if len(screens) < 4 or len(files) < 3:
        print("FAIL: found too little to check: screens %s, files %s" % (sorted(screens), sorted(files)))
        return 1
    problems = ["the screen %s is not mentioned" % screen for screen in sorted(screens) if screen not in readme]
    problems += ["the player's file %s is not mentioned" % name for name in sorted(files) if name not in readme]
    versions = re.findall(r"верси[яиюей]\s+(\d[\d.]*\d)", readme, re.IGNORECASE)
    versions += re.findall(r"kutermik-(\d[\d.]*\d)-(?:windows|setup)", readme)
    if not versions:
        problems.append("no version given")
    problems += ["it gives the version %s, not %s" % (given, version) for given in versions if given != version]
    for problem in problems:
        print("FAIL: README.txt: " + problem)
    if not problems:
        print("README.txt names the screens %s, the files %s and the version %s"
              % (", ".join(sorted(screens)), ", ".join(sorted(files)), version))
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
