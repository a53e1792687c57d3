"""Whole designs against their golden files: every design of
golden_designs.py, built in a new interpreter, writes exactly the files
stored in tests/golden/<design>/, byte for byte. A change of the emitted
text, however small, fails here; when it is intended, `make golden` writes
the corpus again (review its diff before committing it)."""
import difflib

import pytest

import golden_designs

GOLDEN = golden_designs.ROOT / "tests" / "golden"
REGENERATE = "if the change is intended, regenerate the corpus with `make golden` and review its diff"
DIFF_LINES = 40


def first_differences(name, want, got):
    """The start of a unified diff of two versions of a file."""
    diff = list(difflib.unified_diff(want.decode(errors="replace").splitlines(),
                                     got.decode(errors="replace").splitlines(),
                                     f"golden/{name}", f"emitted/{name}", lineterm=""))
    if not diff:  # the lines agree: line ends or a final newline differ
        at = next((i for i, (w, g) in enumerate(zip(want, got)) if w != g), min(len(want), len(got)))
        return f"the bytes differ from offset {at} on ({len(want)} golden, {len(got)} emitted bytes)"
    shown = "\n".join(diff[:DIFF_LINES])
    more = f"\n... {len(diff) - DIFF_LINES} more lines of diff" if len(diff) > DIFF_LINES else ""
    return shown + more


@pytest.mark.parametrize("design", list(golden_designs.DESIGNS))
def test_design_emits_its_golden_files(design, tmp_path):
    out = tmp_path / design
    res = golden_designs.build_fresh(design, out)
    assert res.returncode == 0, res.stdout + res.stderr
    golden = GOLDEN / design
    assert golden.is_dir(), f"{design} has no golden files in {golden}; {REGENERATE}"
    want, got = sorted(p.name for p in golden.iterdir()), sorted(p.name for p in out.iterdir())
    assert got == want, (f"{design} writes other files: missing {sorted(set(want) - set(got))}, "
                         f"new {sorted(set(got) - set(want))}; {REGENERATE}")
    for name in want:
        expected, emitted = (golden / name).read_bytes(), (out / name).read_bytes()
        if emitted != expected:
            pytest.fail(f"{design}: {name} differs from its golden file\n"
                        f"{first_differences(name, expected, emitted)}\n{REGENERATE}", pytrace=False)


def test_every_golden_folder_is_a_design_of_the_corpus():
    stale = sorted(p.name for p in GOLDEN.iterdir() if p.name not in golden_designs.DESIGNS)
    assert not stale, f"golden folders of no design: {stale}; `make golden` removes them"
