#!/usr/bin/env python3
"""Checks that the includes of the source tree keep to its layers.

Reads every #include "..." of the .h and .cpp files under the source folder and fails, naming the
file, the line and the two folders, when
  - an include points up a layer (base < model < program), or
  - inside the model or the program layer, an include goes against that layer's folder order
    written in the architecture page and is not one of the crossings listed there. Since every
    other include follows the order, no folder cycle can form beyond the listed crossings, or
  - one folder's files are built into the libraries of two layers.

Which layer a file belongs to comes from the build: the layer list that CMake writes holds one line
"<layer> <path below the source folder>" per file of each layer's library.
"""

import argparse
import re
import sys
from pathlib import Path

LAYERS = ("base", "model", "program")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
ORDER_LINE = re.compile(r"^(Model|Program) order:\s*(.+)$")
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
    """The folders of the model and of the program layer in their order, and the listed crossings
    as (from, to) pairs."""
    orders = {}
    crossings = set()
    in_crossings = False
    for line in path.read_text(encoding="utf-8").splitlines():
        match = ORDER_LINE.match(line.strip())
        if match:
            layer = match.group(1).lower()
            orders.setdefault(layer, [name.strip(" `") for name in match.group(2).split("→")])
            continue
        if line.startswith("#"):
            in_crossings = bool(CROSSINGS_HEADING.match(line))
            continue
        row = TABLE_ROW.match(line.strip()) if in_crossings else None
        if row:
            crossings.add((row.group(1), row.group(2)))
    for layer in ("model", "program"):
        if layer not in orders:
            problems.append(f"{path}: no line '{layer.capitalize()} order: a → b → ...'")
            orders[layer] = []
    # The table's heading row names no folders.
    ordered = [set(order) for order in orders.values()]
    return orders, {pair for pair in crossings if any(set(pair) <= folders for folders in ordered)}


def check_one_layer_per_folder(layers, problems):
    folder_layers = {}
    for file, layer in layers.items():
        folder_layers.setdefault(folder_of(file), set()).add(layer)
    for folder, found in sorted(folder_layers.items()):
        if len(found) > 1:
            problems.append(f"{folder}: its files are built into the libraries of {len(found)} layers "
                            f"({', '.join(sorted(found, key=LAYERS.index))}); a folder belongs to one")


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
    """Judges one include at a time against the layers and the folder orders inside them."""

    def __init__(self, layers, orders, crossings):
        self.layers = layers
        self.positions = {layer: {folder: i for i, folder in enumerate(order)}
                          for layer, order in orders.items()}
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
        # The program's main file sits on top of every folder.
        if "/" not in file or layer not in self.positions or target_layer != layer or folder == target_folder:
            return None
        position = self.positions[layer]
        for name in (folder, target_folder):
            if name not in position:
                return f"{layer} folder {name} is missing from the {layer} order"
        if position[target_folder] < position[folder]:
            return None
        if (folder, target_folder) not in self.crossings:
            return f"{folder} includes {target} of {target_folder}, against the {layer} order and not a listed crossing"
        self.used_crossings.add((folder, target_folder))
        return None

    def unused_crossings(self):
        return self.crossings - self.used_crossings


def check(src, layers, orders, crossings, problems):
    """Judges every include under src; returns the listed crossings that no include needs."""
    check_one_layer_per_folder(layers, problems)
    include_check = IncludeCheck(layers, orders, crossings)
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
    orders, crossings = read_architecture(args.architecture, problems)
    unused = check(args.src, layers, orders, crossings, problems)

    for pair in sorted(unused):
        print(f"note: the listed crossing {pair[0]} → {pair[1]} no longer occurs")
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} problem(s) with the layers")
        return 1
    print("The includes keep to the layers.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
