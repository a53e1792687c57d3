"""Where the sources still write a message text inline instead of raising a
message of the catalogue (src/common/messages.def) by id.

Counts the calls of the error builders (`fatal`, `value_error`,
`type_error`, `index_error`, `os_error`, `fatal_not_equal`) and of the
Python error setters (`PyErr_SetString`, `PyErr_Format`) whose arguments
hold a string literal, and the header comment lines that quote a message of
the catalogue.

Usage: python tools/message_sites.py [--list]
"""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
SRC = ROOT / "src"
CALL = re.compile(r"\b(fatal|value_error|type_error|index_error|os_error|fatal_not_equal|PyErr_SetString|PyErr_Format)\s*\(")
CATALOGUE = re.compile(r'VELORA_MESSAGE\(\s*\w+\s*,\s*\w+\s*,\s*"((?:[^"\\]|\\.)*)"\s*\)')


def call_args(text, start):
    """The text of the call's arguments from the "(" at `start - 1`."""
    depth, i, in_str = 1, start, False
    while i < len(text) and depth:
        c = text[i]
        if in_str:
            if c == "\\":
                i += 1
            elif c == '"':
                in_str = False
        elif c == '"':
            in_str = True
        elif c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
        i += 1
    return text[start:i - 1]


def inline_sites():
    out = []
    for f in sorted(SRC.rglob("*")):
        if f.suffix not in (".cpp", ".h") or f.name in ("error.cpp", "error.h", "messages.cpp", "messages.h"):
            continue
        text = f.read_text()
        for m in CALL.finditer(text):
            line_start = text.rfind("\n", 0, m.start()) + 1
            if text[line_start:m.start()].lstrip().startswith("//"):
                continue
            if '"' in call_args(text, m.end()):
                out.append((f.relative_to(ROOT).as_posix(), text.count("\n", 0, m.start()) + 1, m.group(1)))
    return out


def quoted_comment_lines():
    formats = [fmt.split("{}")[0] for fmt in CATALOGUE.findall((SRC / "common" / "messages.def").read_text())]
    formats = [f for f in formats if len(f) >= 12]
    out = []
    for f in sorted(SRC.rglob("*.h")):
        for n, line in enumerate(f.read_text().splitlines(), 1):
            stripped = line.strip()
            if stripped.startswith("//") and any(fmt in stripped for fmt in formats):
                out.append((f.relative_to(ROOT).as_posix(), n))
    return out


def main(argv):
    sites = inline_sites()
    quoted = quoted_comment_lines()
    if "--list" in argv:
        for path, line, call in sites:
            print(f"{path}:{line}: {call}")
        for path, line in quoted:
            print(f"{path}:{line}: comment quotes a catalogued message")
    files = len({p for p, _, _ in sites})
    print(f"{len(sites)} error-builder calls with an inline message in {files} files; "
          f"{len(quoted)} header comment lines quote a catalogued message")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
