#!/usr/bin/env python3
"""Reads the #include lines of the program's sources and checks that dependencies go one way, down the layers:

    platform  <  assets  <  ui  <  records  <  game, menu  <  app

A folder includes only folders of lower layers (and itself): platform/ nothing of the program's own, app/
anything. The entry points (platform/linux/Main.cpp, platform/windows/WinMain.cpp) start the program and
include app/. Two narrower rules keep the player's files with one owner: only the start routine (app/) and the
platform itself learn where the player's data folder is (platform/PlayerFolders.hpp), every other part
reading and writing through the data-folder service it is handed; and of game/, only the game screen, whose
game-over sequence stores a record, includes records/ (the training log and the progress screen take nothing
from the records file, not even its folder). Prints every include that breaks a rule and exits with 1 when
there is one.
"""
import os
import re
import sys

LAYERS = {"platform": 0, "assets": 1, "ui": 2, "records": 3, "game": 4, "menu": 4, "app": 5}
ENTRY_POINTS = {"platform/linux/Main.cpp", "platform/windows/WinMain.cpp"}
# Headers only the given folders may include.
OWNED_HEADERS = {"platform/PlayerFolders.hpp": {"platform", "app"}}
# Files of a folder that may include a lower folder which the rest of that folder must not.
NARROW_LAYERS = {("game", "records"): {"game/MainGameMode.cpp", "game/MainGameMode.hpp"}}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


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
        narrow = NARROW_LAYERS.get((folder, target))
        if narrow is not None and path not in narrow:
            faults.append(f"{path}:{number}: {path} includes {target}/, which of {folder}/ only {sorted(narrow)} may")
        if folder == target or (path in ENTRY_POINTS and target == "app"):
            continue
        if LAYERS[target] >= LAYERS[folder]:
            faults.append(f"{path}:{number}: {folder}/ includes {target}/, which is not below it")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")))
