#!/usr/bin/env python3
"""Checks that every text literal with a character outside ASCII is written as Windows-1252.

The program keeps its texts in Windows-1252: a literal with umlauts must carry the _w1252 suffix,
which converts it while compiling. A plain literal stays UTF-8, and joined to a Windows-1252 text
or shown in a box it reads "kÃ¶nnte". The check reads every .h and .cpp file under the source
folder, joins adjacent literals into one text as the compiler does, and fails, naming the file and
the line, on a text with a character outside ASCII that has no _w1252 suffix.

Allowed as UTF-8: a literal handed straight to Qt (QStringLiteral, QString::fromUtf8, u8"..."),
and the literals of the files named with --utf8, whose texts go to the widgets only.
"""

import argparse
import re
import sys
from pathlib import Path

PREFIX = re.compile(r'(u8|u|U|L)?(R?)"')
SUFFIX = re.compile(r"[A-Za-z_]\w*")
QT_CALL = re.compile(r"(QStringLiteral|QString::fromUtf8)\s*\(\s*$")


class Literal:
    def __init__(self, line, start, prefix):
        self.line = line
        self.start = start
        self.prefix = prefix
        self.text = ""
        self.suffix = ""


def skip_comment(source, pos):
    if source.startswith("//", pos):
        end = source.find("\n", pos)
        return len(source) if end < 0 else end
    end = source.find("*/", pos + 2)
    return len(source) if end < 0 else end + 2


def skip_quoted(source, pos, quote):
    """The position after the closing quote of the quoted text that starts at pos."""
    pos += 1
    while pos < len(source) and source[pos] != quote:
        pos += 2 if source[pos] == "\\" else 1
    return pos + 1


def read_literal_body(source, pos, raw):
    """The body of the literal whose opening quote is at pos, and the position after it."""
    if raw:
        open_paren = source.index("(", pos)
        delimiter = source[pos + 1:open_paren]
        close = source.index(")" + delimiter + '"', open_paren)
        return source[open_paren + 1:close], close + len(delimiter) + 2
    end = skip_quoted(source, pos, '"')
    return source[pos + 1:end - 1], end


def literal_chains(source):
    """Each run of adjacent string literals as one Literal, as the compiler joins them."""
    chains = []
    current = None
    pos = 0
    line = 1
    while pos < len(source):
        char = source[pos]
        if char == "\n":
            line += 1
            pos += 1
        elif char in " \t\r":
            pos += 1
        elif source.startswith("//", pos) or source.startswith("/*", pos):
            end = skip_comment(source, pos)
            line += source.count("\n", pos, end)
            pos = end
        elif char == "'" and not (pos > 0 and source[pos - 1].isalnum()):
            current = None
            pos = skip_quoted(source, pos, "'")
        else:
            match = PREFIX.match(source, pos)
            starts_word = pos == 0 or not (source[pos - 1].isalnum() or source[pos - 1] == "_")
            if match and (char == '"' or starts_word):
                quote = match.end() - 1
                body, end = read_literal_body(source, quote, match.group(2) == "R")
                suffix = SUFFIX.match(source, end)
                if current is None:
                    current = Literal(line, pos, match.group(1) or "")
                    chains.append(current)
                current.text += body
                current.suffix = current.suffix or (suffix.group(0) if suffix else "")
                line += body.count("\n")
                pos = suffix.end() if suffix else end
            else:
                current = None
                pos += 1
    return chains


def problems_in(path, relative):
    source = path.read_text(encoding="utf-8")
    found = []
    for literal in literal_chains(source):
        if literal.suffix == "_w1252" or literal.text.isascii():
            continue
        if literal.prefix == "u8" or QT_CALL.search(source[max(0, literal.start - 40):literal.start]):
            continue
        shown = literal.text if len(literal.text) <= 60 else literal.text[:57] + "..."
        found.append(f"{relative}:{literal.line}: a text with umlauts without _w1252: \"{shown}\"")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", required=True, type=Path)
    parser.add_argument("--utf8", action="append", default=[], help="a file below --src whose texts are UTF-8")
    args = parser.parse_args()
    utf8_files = set(args.utf8)
    problems = []
    for path in sorted(args.src.rglob("*")):
        relative = path.relative_to(args.src).as_posix()
        if path.suffix in (".h", ".cpp") and relative not in utf8_files:
            problems.extend(problems_in(path, relative))
    missing = [name for name in sorted(utf8_files) if not (args.src / name).is_file()]
    problems.extend(f"{name}: named as a UTF-8 file but not found" for name in missing)
    if problems:
        print("\n".join(problems))
        return 1
    print("Every text with umlauts is Windows-1252")
    return 0


if __name__ == "__main__":
    sys.exit(main())
