"""The include graph of the C++ sources: how far a header reaches, and which
includes run from a lower layer up to a higher one.

Reads every `#include "..."` of src/ and tests/cpp/ (paths are relative to
those folders). For a header, its reach is the set of .cpp files that
include it directly or through other headers: what a change to it
recompiles. The layers, from the bottom up, are the `LAYERS` table below;
an include whose target lies in a higher layer than the including file is
an upward include.

Usage:
  python tools/include_graph.py                  summary: the widest headers, the stores, upward includes
  python tools/include_graph.py HEADER ...       the reach of each header (path under src/), with the files
  python tools/include_graph.py --upward         every upward include
  python tools/include_graph.py --json           the summary figures as JSON (for comparing two trees)
"""
import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
SRC = ROOT / "src"
TESTS = ROOT / "tests" / "cpp"
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)

# From the bottom up: each entry is a layer and the path prefixes (under
# src/) it holds. A file belongs to the layer of its longest matching prefix.
LAYERS = [
    ("foundation", ["common/", "util/"]),
    ("model common", ["model/common/", "model/controller/"]),
    ("arena", ["model/model_arena"]),
    ("components", ["model/hw_component/", "model/arena_impl_comb"]),
    ("nodes", ["model/nodes/"]),
    ("arbiters", ["model/complex_hardware/arb/", "model/complex_hardware/common/"]),
    ("flow blocks", ["model/flow_block/"]),
    ("complex components", ["model/complex_hardware/"]),
    ("modules", ["model/module/"]),
    ("backend", ["backends/"]),
    ("binding", ["applications/"]),
]


def layer_of(path):
    """(index, name) of the layer of `path` (relative to src/), or None."""
    best = None
    for index, (name, prefixes) in enumerate(LAYERS):
        for prefix in prefixes:
            if path.startswith(prefix) and (best is None or len(prefix) > best[2]):
                best = (index, name, len(prefix))
    return best[:2] if best else None


def read_graph():
    """{file: [included files]} for every source of src/ and tests/cpp/,
    keyed by the path under its root ("tests/..." for tests)."""
    graph = {}
    for root, key in ((SRC, ""), (TESTS, "tests/")):
        for f in sorted(root.rglob("*")):
            if f.suffix not in (".h", ".cpp"):
                continue
            rel = key + f.relative_to(root).as_posix()
            targets = []
            for inc in INCLUDE.findall(f.read_text(errors="replace")):
                if (SRC / inc).is_file():
                    targets.append(inc)
                elif (TESTS / inc).is_file():
                    targets.append("tests/" + inc)
                elif (f.parent / inc).is_file():
                    targets.append(key + (f.parent / inc).relative_to(root).as_posix())
            graph[rel] = targets
    return graph


def reach(graph):
    """{header: set of .cpp files that include it, directly or not}."""
    users = {}
    for f, targets in graph.items():
        for t in targets:
            users.setdefault(t, set()).add(f)
    out = {}
    for header in graph:
        if not header.endswith(".h"):
            continue
        seen, todo = set(), [header]
        while todo:
            for u in users.get(todo.pop(), ()):
                if u not in seen:
                    seen.add(u)
                    todo.append(u)
        out[header] = {f for f in seen if f.endswith(".cpp")}
    return out


def kinds(files):
    """(core, binding, tests) counts of .cpp files."""
    core = sum(1 for f in files if not f.startswith(("tests/", "applications/")))
    binding = sum(1 for f in files if f.startswith("applications/"))
    return core, binding, sum(1 for f in files if f.startswith("tests/"))


def upward(graph):
    """[(file, included file, file's layer, included file's layer)]."""
    out = []
    for f, targets in graph.items():
        if f.startswith("tests/"):
            continue
        lf = layer_of(f)
        for t in targets:
            lt = layer_of(t)
            if lf and lt and lt[0] > lf[0]:
                out.append((f, t, lf[1], lt[1]))
    return out


def summary(graph):
    r = reach(graph)
    cpp = [f for f in graph if f.endswith(".cpp")]
    totals = kinds(cpp)
    stores = sorted(h for h in r if h.endswith("_store.h") or h == "model/model_arena.h")
    widest = sorted((h for h in r if not h.startswith("tests/")), key=lambda h: -len(r[h]))[:15]
    return {
        "cpp files (core, binding, tests)": totals,
        "stores and arena (core, binding, tests)": {h: kinds(r[h]) for h in stores},
        "widest headers (core, binding, tests)": {h: kinds(r[h]) for h in widest},
        "upward includes": len(upward(graph)),
    }


def main(argv):
    graph = read_graph()
    if "--json" in argv:
        print(json.dumps(summary(graph), indent=1))
        return 0
    if "--upward" in argv:
        for f, t, lf, lt in sorted(upward(graph)):
            print(f"{f} ({lf}) -> {t} ({lt})")
        return 0
    headers = [a for a in argv[1:] if not a.startswith("--")]
    if headers:
        r = reach(graph)
        for h in headers:
            if h not in r:
                print(f"{h}: not a header under src/")
                continue
            core, binding, tests = kinds(r[h])
            print(f"{h}: {core} core, {binding} binding, {tests} test .cpp files")
            for f in sorted(r[h]):
                print(f"  {f}")
        return 0
    s = summary(graph)
    core, binding, tests = s["cpp files (core, binding, tests)"]
    print(f"{core} core, {binding} binding and {tests} test .cpp files")
    for title in ("stores and arena (core, binding, tests)", "widest headers (core, binding, tests)"):
        print(f"\n{title}:")
        for h, (c, b, t) in s[title].items():
            print(f"  {c:4d} {b:4d} {t:4d}  {h}")
    print(f"\nupward includes: {s['upward includes']} (--upward lists them)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
