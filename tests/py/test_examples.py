"""The gallery in examples/: every example runs as a user runs it, its
simulated outputs match its expectation, a mismatch ends in a non-zero exit
status, the examples type-check in mypy's strict mode against the stub, and
the README lists them."""
import ast
import os
import re
import site
import subprocess
import sys
import textwrap
from pathlib import Path

import pytest

import _velora
from verilog_tools import lint, needs_iverilog

ROOT = Path(__file__).resolve().parents[2]
EXAMPLES_DIR = ROOT / "examples"
HELPER = "gallery.py"
EXAMPLES = sorted(p.name for p in EXAMPLES_DIR.glob("*.py") if p.name != HELPER)
MATCH_LINE = "OK: the observed values match the expectation"


def run_python(args, cwd, timeout=300):
    return subprocess.run([sys.executable, *args], cwd=cwd, capture_output=True, text=True, timeout=timeout,
                          check=False)


@needs_iverilog
@pytest.mark.parametrize("example", EXAMPLES)
def test_example_runs_and_matches_its_expectation(example, tmp_path):
    out = tmp_path / "out"
    res = run_python([str(EXAMPLES_DIR / example), str(out)], cwd=tmp_path)
    assert res.returncode == 0, res.stdout + res.stderr
    name = example.removesuffix(".py")
    assert f"[{name}] {MATCH_LINE}" in res.stdout, res.stdout
    assert (out / "top.v").is_file()
    vcd = out / f"{name}.vcd"
    assert f"waveform of the simulation: {vcd}" in res.stdout
    assert vcd.read_text().startswith("$date"), "not a VCD file"
    assert "$enddefinitions" in vcd.read_text()


@needs_iverilog
def test_pipeline_stages_show_the_consumer_holding_the_producer_back(tmp_path):
    out = tmp_path / "out"
    res = run_python([str(EXAMPLES_DIR / "pipeline_stages.py"), str(out)], cwd=tmp_path)
    assert res.returncode == 0, res.stdout + res.stderr
    # cycle, mrst and eight outputs, the last two the producer's request and
    # acknowledge on the shared arbiter: a request waits a cycle for its
    # acknowledge at least once
    rows = [line.split() for line in res.stdout.splitlines() if re.fullmatch(r"\s*\d+(\s+\d+){9}\s*", line)]
    assert len(rows) == 26
    req_ack = [(int(r[8]), int(r[9])) for r in rows]
    assert (1, 0) in req_ack and (1, 1) in req_ack
    files = sorted(out.glob("*.v"))
    top = re.search(r"^module (\w+)", (out / "top.v").read_text(), re.M).group(1)
    lint(files, top=top)


@needs_iverilog
def test_a_mismatch_ends_with_a_non_zero_exit_status(tmp_path):
    # the demo with one expected value changed: the run must say so and fail
    code = textwrap.dedent(f"""
        import sys
        sys.path.insert(0, {str(EXAMPLES_DIR)!r})
        import demo
        right = demo.expectation
        def wrong(inputs):
            values = right(inputs)
            values["value"][6] = 99
            return values
        demo.expectation = wrong
        sys.exit(demo.main(["demo", {str(tmp_path / "out")!r}]))
    """)
    res = run_python(["-c", code], cwd=tmp_path)
    assert res.returncode == 1, res.stdout + res.stderr
    assert "[demo] MISMATCH: the observed values do not match the expectation (1 differ):" in res.stdout
    assert "cycle 6: value = 30, expected 99" in res.stdout


@pytest.mark.parametrize("example", EXAMPLES)
def test_example_docstring_states_what_the_design_must_do(example):
    doc = ast.get_docstring(ast.parse((EXAMPLES_DIR / example).read_text()))
    assert doc and "What the design must do:" in doc
    assert f"Usage: python examples/{example} OUTPUT_DIR" in doc


def test_readme_lists_every_example():
    readme = (ROOT / "README.md").read_text()
    for example in EXAMPLES:
        assert f"examples/{example}" in readme, example


def installed_in_site_packages(path):
    dirs = [Path(d).resolve() for d in [*site.getsitepackages(), site.getusersitepackages()]]
    return path.resolve() in dirs


def run_mypy_strict(target):
    """mypy --strict on `target` against the stub of the imported _velora."""
    if subprocess.run([sys.executable, "-m", "mypy", "--version"], capture_output=True, check=False).returncode:
        if os.environ.get("CI") == "true":
            raise AssertionError("mypy missing in CI")
        pytest.skip("mypy is not installed")
    env = dict(os.environ)
    here = Path(_velora.__file__).parent
    # installed: mypy finds the stub package by itself; a build tree used
    # through PYTHONPATH is named to it, as mypy does not read PYTHONPATH
    if not installed_in_site_packages(here):
        env["MYPYPATH"] = str(here)
    return subprocess.run([sys.executable, "-m", "mypy", "--strict", "--no-incremental", "--cache-dir", os.devnull,
                           str(target)], capture_output=True, text=True, env=env, check=False)


def test_examples_type_check_in_strict_mode():
    res = run_mypy_strict(EXAMPLES_DIR)
    assert res.returncode == 0, res.stdout + res.stderr
    assert "Success: no issues found" in res.stdout


def test_the_stub_is_what_mypy_reads(tmp_path):
    # a wrong argument type is caught through the stub, not passed as Any
    probe = tmp_path / "probe.py"
    probe.write_text("import _velora\n_velora.ModelArena().mk_reg('r', '8')\n")
    res = run_mypy_strict(probe)
    assert res.returncode == 1, res.stdout + res.stderr
    assert 'Argument 2 to "mk_reg" of "ModelArena" has incompatible type "str"; expected "int"' in res.stdout
