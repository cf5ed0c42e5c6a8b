#!/usr/bin/env python3
"""Reads the #include lines of the program's sources and checks that dependencies go one way, down the layers:

    platform, cards  <  assets  <  ui  <  records, training  <  game, menu  <  app

A folder includes only folders of lower floors (and itself): platform/ and cards/ nothing of the program's own
(the deck's rules are plain data, and the card pictures cut from the sheets live in ui/), app/ anything. Folders
on one floor do not include each other: the training takes nothing from the records file, and the records
nothing from the training log. The entry points (platform/linux/Main.cpp, platform/windows/WinMain.cpp)
start the program and include app/. Only the start routine (app/) and the platform itself learn where the
player's data folder is (platform/PlayerFolders.hpp); every other part reads and writes through the
data-folder service it is handed. Nothing in cards/ includes SFML. Prints every include that breaks a rule
and exits with 1 when there is one.
"""
import os
import re
import sys

LAYERS = {"platform": 0, "cards": 0, "assets": 1, "ui": 2, "records": 3, "training": 3, "game": 4, "menu": 4, "app": 5}
ENTRY_POINTS = {"platform/linux/Main.cpp", "platform/windows/WinMain.cpp"}
# Headers only the given folders may include.
OWNED_HEADERS = {"platform/PlayerFolders.hpp": {"platform", "app"}}
# Folders that hold plain rules and data only: no SFML.
WITHOUT_SFML = {"cards"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SYSTEM_INCLUDE = re.compile(r'^\s*#\s*include\s+<([^>]+)>')


def includes(root):
    """(file, line number, folder of the file, folder of the included file) for every include of a folder."""
    for folder in sorted(LAYERS):
        for directory, _, names in sorted(os.walk(os.path.join(root, folder))):
            for name in sorted(names):
                if not name.endswith((".cpp", ".hpp", ".h")):
                    continue
                path = os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/")
                with open(os.path.join(root, path), encoding="utf-8") as source:
                    for number, line in enumerate(source, 1):
                        system = SYSTEM_INCLUDE.match(line)
                        if system and folder in WITHOUT_SFML and system.group(1).startswith("SFML/"):
                            yield path, number, folder, "SFML", system.group(1)
                        match = INCLUDE.match(line)
                        if match and "/" in match.group(1):
                            target = match.group(1).split("/")[0]
                            if target in LAYERS:
                                yield path, number, folder, target, match.group(1)


def main(root):
    faults = []
    for path, number, folder, target, header in includes(root):
        if header in OWNED_HEADERS and folder not in OWNED_HEADERS[header]:
            faults.append(f"{path}:{number}: {folder}/ includes {header}, which only the start routine may use")
        if target == "SFML":
            faults.append(f"{path}:{number}: {folder}/ holds plain rules, but includes <{header}>")
            continue
        if folder == target or (path in ENTRY_POINTS and target == "app"):
            continue
        if LAYERS[target] >= LAYERS[folder]:
            faults.append(f"{path}:{number}: {folder}/ includes {target}/, which is not below it")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")))
