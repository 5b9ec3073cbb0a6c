#!/usr/bin/env python3
"""The layers hold: no file includes a header of a layer above its own, and no two files include
each other, however far round. Each folder's opening comment (its CMakeLists.txt) says what it may
use; the table below is the same, read by the build."""
import os
import re
import sys

# Each folder and the folders it may include, itself always allowed. Listed from the bottom up.
MAY_USE = {
    "Cycles": set(),
    "Classical": {"Cycles"},
    "Readers": {"Cycles", "Classical"},
    "Wheel": {"Cycles", "Classical"},
    "Formats": {"Cycles", "Wheel"},
    "Wording": {"Cycles", "Classical", "Wheel", "Formats", "generated"},
    "Views": {"Cycles", "Classical", "Readers", "Wheel", "Formats", "Wording"},
    "Platform": {"Wording"},
    "cli": {"Cycles", "Classical", "Readers", "Wheel", "Formats", "Wording", "Views", "generated"},
    "Forms": {"Cycles", "Classical", "Readers", "Wheel", "Formats", "Wording", "Views", "Platform", "pictures", "generated"},
    "web": {"Cycles", "Classical", "Readers", "Wheel", "Formats", "Wording", "Views"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def sources(root, folder):
    for directory, _, names in os.walk(os.path.join(root, folder)):
        for name in names:
            if name.endswith((".cpp", ".h", ".inc")):
                yield os.path.relpath(os.path.join(directory, name), root)


def main(root):
    faults = []
    graph = {}
    for folder, allowed in MAY_USE.items():
        for path in sources(root, folder):
            with open(os.path.join(root, path), encoding="utf-8") as text:
                included = INCLUDE.findall(text.read())
            graph[path] = [name for name in included if os.path.exists(os.path.join(root, name))]
            for name in included:
                layer = name.split("/", 1)[0] if "/" in name else folder
                if layer != folder and layer not in allowed:
                    faults.append(f"{path} includes {name}: {folder} may use {', '.join(sorted(allowed)) or 'nothing else'}")
    # Circles: a depth-first walk that meets a file still on its path.
    state = {}

    def walk(path, trail):
        state[path] = "open"
        for name in graph.get(path, []):
            if state.get(name) == "open":  # open files are those on the trail
                faults.append("circle: " + " -> ".join(trail[trail.index(name):] + [name]))
            elif name not in state:
                walk(name, trail + [name])
        state[path] = "done"

    for path in sorted(graph):
        if path not in state:
            walk(path, [path])
    for fault in faults:
        print(fault)
    if not graph:
        print("no sources found under", root)
        return 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
