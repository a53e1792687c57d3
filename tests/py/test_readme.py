"""The user's guide in README.md works as written: its Python snippets run in
order, every block-family snippet compiles and emits, and the first design
does in simulation what the guide says it does."""
import re
import sys
from pathlib import Path

import pytest

from verilog_tools import needs_iverilog

ROOT = Path(__file__).resolve().parents[2]
SNIPPETS = re.findall(r"```python\n(.*?)```", (ROOT / "README.md").read_text(), re.S)
HELPERS, FIRST_DESIGN, NEW_DESIGN, *FAMILIES = SNIPPETS


@pytest.fixture
def guide(tmp_path, monkeypatch):
    """The namespace after the helpers, the first design and new_design."""
    monkeypatch.chdir(tmp_path)
    ns = {"__name__": "readme"}
    for snippet in (HELPERS, FIRST_DESIGN, NEW_DESIGN):
        exec(compile(snippet, "README.md", "exec"), ns)
    return ns


def test_first_design_writes_its_verilog(guide, tmp_path):
    assert (tmp_path / "out" / "top.v").is_file()


@pytest.mark.parametrize("snippet", FAMILIES, ids=[f"snippet{i}" for i in range(len(FAMILIES))])
def test_block_family_snippet_compiles(guide, snippet, tmp_path):
    exec(compile(snippet, "README.md", "exec"), guide)
    a, top = guide["a"], guide["top"]
    a.untrack_module_at_flow_init(top)
    a.build_flow()
    out = tmp_path / "snippet_out"
    out.mkdir()
    guide["_velora"].BackendVerilog(a).emit(str(out), "top")
    assert (out / "top.v").is_file()


@needs_iverilog
def test_first_design_counts_as_the_guide_says(guide, tmp_path):
    sys.path.insert(0, str(ROOT / "examples"))
    try:
        import gallery
    finally:
        sys.path.remove(str(ROOT / "examples"))
    out = tmp_path / "out"
    top_name = re.search(r"^module (\w+)\(", (out / "top.v").read_text(), re.M).group(1)
    ports = gallery.Ports(guide["_velora"].ModelArena())
    ports.outputs = {"count": 4, "done": 1}
    cycles = 12
    rows = gallery.simulate("readme", out, top_name, ports, [{}] * cycles)
    count = [row[2] for row in rows]
    done = [row[3] for row in rows]
    # the first step is active in cycle FIRST_STEP; "count = 1 ... 5 in the
    # five cycles after its first step and done = 1 from the sixth on"
    s = gallery.FIRST_STEP
    assert count[s + 1:s + 6] == [1, 2, 3, 4, 5] and count[:s + 1] == [0] * (s + 1)
    assert done[:s + 6] == [0] * (s + 6) and set(done[s + 6:]) == {1}
