#!/usr/bin/env python3
"""Reads the #include lines of the program's sources and checks the direction of their dependencies:

- platform/ includes nothing of the program's own outside platform/: what the system provides is declared
  there and used by the portable code, never the other way round;
- no two folders include each other, directly or round a circle.

app/ builds everything and the entry points (platform/*/Main.cpp, WinMain.cpp) start it, so they may include
any folder. Prints every offending include and exits with 1 when there is one.
"""
import os
import re
import sys

FOLDERS = ["app", "assets", "game", "menu", "platform", "records", "ui"]
ENTRY_POINTS = {"platform/linux/Main.cpp", "platform/windows/WinMain.cpp"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def includes(root):
    """(file, line number, folder of the file, folder of the included file) for every include of a folder."""
    for folder in FOLDERS:
        for directory, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if not name.endswith((".cpp", ".hpp", ".h")):
                    continue
                path = os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/")
                with open(os.path.join(root, path), encoding="utf-8") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if match and "/" in match.group(1):
                            target = match.group(1).split("/")[0]
                            if target in FOLDERS:
                                yield path, number, folder, target


def cycle_from(graph, start):
    """A path of folders that leads from start back to it, or None."""
    stack = [(start, [start])]
    seen = set()
    while stack:
        folder, path = stack.pop()
        for target in sorted(graph.get(folder, ())):
            if target == start:
                return path + [start]
            if target not in seen:
                seen.add(target)
                stack.append((target, path + [target]))
    return None


def main(root):
    faults = []
    graph = {}
    where = {}
    for path, number, folder, target in includes(root):
        if path in ENTRY_POINTS or folder == "app" or folder == target:
            continue
        if folder == "platform":
            faults.append(f"{path}:{number}: platform/ includes {target}/")
        graph.setdefault(folder, set()).add(target)
        where.setdefault((folder, target), f"{path}:{number}")
    reported = set()
    for folder in sorted(graph):
        cycle = cycle_from(graph, folder)
        if cycle and frozenset(cycle) not in reported:
            reported.add(frozenset(cycle))
            steps = ", ".join(f"{a} -> {b} ({where[(a, b)]})" for a, b in zip(cycle, cycle[1:]))
            faults.append(f"folders include each other: {steps}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")))
