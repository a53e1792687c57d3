"""The picture of the layers of the C++ sources, made from their includes.

Reads the include graph and the layers of tools/include_graph.py and draws
one box per layer (with its number of files), from the bottom up, and one
arrow per pair of layers that include one another, labelled with the number
of includes: black downwards, red upwards (an include that should not be).
Writes docs/layers.dot (the graph as text, which tests/py/test_layers.py
holds to the sources) and, with Graphviz's `dot` on the PATH, docs/layers.png
(the picture at the top of docs/architecture.md).

Usage: python tools/layers.py          write both files
       python tools/layers.py --dot    print the graph, write nothing
"""
import shutil
import subprocess
import sys
from collections import Counter
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import include_graph  # noqa: E402

ROOT = Path(__file__).resolve().parents[1]
DOT = ROOT / "docs" / "layers.dot"
PNG = ROOT / "docs" / "layers.png"


def dot_text():
    graph = include_graph.read_graph()
    files = Counter()
    edges = Counter()
    for f, targets in graph.items():
        if f.startswith("tests/"):
            continue
        lf = include_graph.layer_of(f)
        if lf is None:
            continue
        files[lf] += 1
        for t in targets:
            lt = include_graph.layer_of(t)
            if lt is not None and lt != lf:
                edges[(lf, lt)] += 1
    lines = [
        "// Made by tools/layers.py from the includes of src/: do not edit.",
        "digraph layers {",
        '  rankdir=BT; node [shape=box, fontname="Helvetica", fontsize=11]; '
        'edge [fontname="Helvetica", fontsize=9];',
    ]
    for index, (name, prefixes) in enumerate(include_graph.LAYERS):
        count = files[(index, name)]
        folders = "\\n".join(prefixes)
        lines.append(f'  L{index} [label="{name} ({count} files)\\n{folders}"];')
    for index in range(len(include_graph.LAYERS) - 1):
        lines.append(f"  L{index} -> L{index + 1} [style=invis];")
    for (a, b), n in sorted(edges.items()):
        if b[0] > a[0]:
            lines.append(f'  L{a[0]} -> L{b[0]} [label="{n} up", color=red, fontcolor=red];')
        else:
            lines.append(f'  L{a[0]} -> L{b[0]} [label="{n}", constraint=false, color=gray40];')
    lines.append("}")
    return "\n".join(lines) + "\n"


def main(argv):
    text = dot_text()
    if "--dot" in argv:
        sys.stdout.write(text)
        return 0
    DOT.write_text(text)
    if shutil.which("dot") is None:
        print("docs/layers.dot written; install Graphviz (apt-get install graphviz) to draw docs/layers.png")
        return 1
    subprocess.run(["dot", "-Tpng", "-Gdpi=80", "-o", str(PNG), str(DOT)], check=True)
    print("docs/layers.dot and docs/layers.png written")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
