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


class Problems:
    def __init__(self):
        self.lines = []

    def add(self, text):
        self.lines.append(text)


def read_layer_list(path, problems):
    layers = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip():
            continue
        layer, _, file = line.partition(" ")
        if layer not in LAYERS or not file:
            problems.add(f"{path}:{number}: not a line '<layer> <file>': {line}")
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
        problems.add(f"{path}: no line 'Model order: a → b → ...'")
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


def check(src, layers, order, crossings, problems):
    rank = {layer: i for i, layer in enumerate(LAYERS)}
    position = {folder: i for i, folder in enumerate(order)}
    used_crossings = set()
    for file in source_files(src):
        layer = layers.get(file)
        if layer is None:
            problems.add(f"{file}: built into no library, so it has no layer")
            continue
        folder = folder_of(file)
        for line, target in includes_of(src, file):
            where = f"{file}:{line}"
            target_layer = layers.get(target)
            if target_layer is None:
                problems.add(f"{where}: includes \"{target}\", which is no file of a library under src/")
                continue
            target_folder = folder_of(target)
            if rank[target_layer] > rank[layer]:
                problems.add(f"{where}: {folder} ({layer}) includes {target} of {target_folder} "
                             f"({target_layer}), a higher layer")
                continue
            if layer != "model" or target_layer != "model" or folder == target_folder:
                continue
            for name in (folder, target_folder):
                if name not in position:
                    problems.add(f"{where}: model folder {name} is missing from the model order")
            if folder not in position or target_folder not in position:
                continue
            if position[target_folder] > position[folder]:
                if (folder, target_folder) in crossings:
                    used_crossings.add((folder, target_folder))
                else:
                    problems.add(f"{where}: {folder} includes {target} of {target_folder}, against the "
                                 f"model order and not a listed crossing")
    return crossings - used_crossings


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", type=Path, required=True, help="the source folder")
    parser.add_argument("--layers", type=Path, required=True, help="the layer list CMake writes")
    parser.add_argument("--architecture", type=Path, required=True, help="the architecture page")
    args = parser.parse_args()

    problems = Problems()
    layers = read_layer_list(args.layers, problems)
    order, crossings = read_architecture(args.architecture, problems)
    unused = check(args.src, layers, order, crossings, problems)

    for pair in sorted(unused):
        print(f"note: the listed crossing {pair[0]} → {pair[1]} no longer occurs")
    for problem in problems.lines:
        print(problem)
    if problems.lines:
        print(f"{len(problems.lines)} include(s) break the layers")
        return 1
    print("The includes keep to the layers.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
