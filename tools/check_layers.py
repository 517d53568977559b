#!/usr/bin/env python3
"""Checks that the includes of the source tree keep to its layers.

Reads every #include "..." of the .h and .cpp files under the source folder and fails, naming the
file, the line and the two folders, when
  - an include points up a layer (base < model < program), or
  - inside the model layer, an include goes against the folder order written in the architecture
    page and is not one of the crossings listed there. Since every other include follows the
    order, no folder cycle can form beyond the listed crossings.

Which layer a file belongs to comes from the build: the layer list that CMake writes holds one line
"<layer> <path below the source folder>" per file of each layer's library.
"""

import argparse
import re
import sys
from pathlib import Path

LAYERS = ("base", "model", "program")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
ORDER_LINE = re.compile(r"^Model order:\s*(.+)$")
CROSSINGS_HEADING = re.compile(r"^#+\s+Crossings\b")
TABLE_ROW = re.compile(r"^\|\s*`?([\w/]+)`?\s*\|\s*`?([\w/]+)`?\s*\|")


def read_layer_list(path, problems):
    layers = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip():
            continue
        layer, _, file = line.partition(" ")
        if layer not in LAYERS or not file:
            problems.append(f"{path}:{number}: not a line '<layer> <file>': {line}")
            continue
        layers[file.strip()] = layer
    return layers


def read_architecture(path, problems):
    """The model folders in their order, and the listed crossings as (from, to) pairs."""
    order = None
    crossings = set()
    in_crossings = False
    for line in path.read_text(encoding="utf-8").splitlines():
        match = ORDER_LINE.match(line.strip())
        if match and order is None:
            order = [name.strip(" `") for name in match.group(1).split("→")]
            continue
        if line.startswith("#"):
            in_crossings = bool(CROSSINGS_HEADING.match(line))
            continue
        row = TABLE_ROW.match(line.strip()) if in_crossings else None
        if row:
            crossings.add((row.group(1), row.group(2)))
    if not order:
        problems.append(f"{path}: no line 'Model order: a → b → ...'")
        order = []
    # The table's heading row names no folders.
    return order, {pair for pair in crossings if set(pair) <= set(order)}


def folder_of(file):
    """The folder directly below the source folder; the program's main file is its own."""
    return file.split("/", 1)[0] if "/" in file else file


def source_files(src):
    return sorted(p.relative_to(src).as_posix() for p in src.rglob("*") if p.suffix in (".h", ".cpp"))


def includes_of(src, file):
    text = (src / file).read_text(encoding="utf-8", errors="replace")
    for number, line in enumerate(text.splitlines(), 1):
        match = INCLUDE.match(line)
        if match:
            yield number, match.group(1)


class IncludeCheck:
    """Judges one include at a time against the layers and the model order."""

    def __init__(self, layers, order, crossings):
        self.layers = layers
        self.position = {folder: i for i, folder in enumerate(order)}
        self.crossings = crossings
        self.used_crossings = set()

    def judge(self, file, target):
        """The problem with file's include of target, or None."""
        layer = self.layers[file]
        target_layer = self.layers.get(target)
        if target_layer is None:
            return f'includes "{target}", which is no file of a library under src/'
        folder, target_folder = folder_of(file), folder_of(target)
        if LAYERS.index(target_layer) > LAYERS.index(layer):
            return f"{folder} ({layer}) includes {target} of {target_folder} ({target_layer}), a higher layer"
        if layer != "model" or target_layer != "model" or folder == target_folder:
            return None
        for name in (folder, target_folder):
            if name not in self.position:
                return f"model folder {name} is missing from the model order"
        if self.position[target_folder] < self.position[folder]:
            return None
        if (folder, target_folder) not in self.crossings:
            return f"{folder} includes {target} of {target_folder}, against the model order and not a listed crossing"
        self.used_crossings.add((folder, target_folder))
        return None

    def unused_crossings(self):
        return self.crossings - self.used_crossings


def check(src, layers, order, crossings, problems):
    """Judges every include under src; returns the listed crossings that no include needs."""
    include_check = IncludeCheck(layers, order, crossings)
    for file in source_files(src):
        if file not in layers:
            problems.append(f"{file}: built into no library, so it has no layer")
            continue
        for line, target in includes_of(src, file):
            problem = include_check.judge(file, target)
            if problem:
                problems.append(f"{file}:{line}: {problem}")
    return include_check.unused_crossings()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", type=Path, required=True, help="the source folder")
    parser.add_argument("--layers", type=Path, required=True, help="the layer list CMake writes")
    parser.add_argument("--architecture", type=Path, required=True, help="the architecture page")
    args = parser.parse_args()

    problems = []
    layers = read_layer_list(args.layers, problems)
    order, crossings = read_architecture(args.architecture, problems)
    unused = check(args.src, layers, order, crossings, problems)

    for pair in sorted(unused):
        print(f"note: the listed crossing {pair[0]} → {pair[1]} no longer occurs")
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) break the layers")
        return 1
    print("The includes keep to the layers.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
