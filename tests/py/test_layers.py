"""The picture of the layers in docs/ is made from the sources as they are:
a change of the includes between layers regenerates it (python
tools/layers.py) in the same commit."""
import importlib.util
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def load_tool():
    spec = importlib.util.spec_from_file_location("layers", ROOT / "tools" / "layers.py")
    tool = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(tool)
    return tool


def test_the_layer_graph_in_docs_is_made_from_the_sources():
    assert (ROOT / "docs" / "layers.dot").read_text() == load_tool().dot_text(), \
        "the includes between layers changed: run python tools/layers.py and commit docs/layers.*"
    assert (ROOT / "docs" / "layers.png").stat().st_size > 0
