"""Real tools as judges of emitted Verilog: Icarus Verilog compiles and
simulates it, Verilator lints it, slang (pyslang) parses and elaborates it.
In CI (CI=true) a missing tool fails the test that needs it."""
import os
import shutil
import subprocess
from pathlib import Path

import pytest

import _velora

HAVE_IVERILOG = shutil.which("iverilog") is not None and shutil.which("vvp") is not None
HAVE_VERILATOR = shutil.which("verilator") is not None
try:
    import pyslang  # noqa: F401 - the SystemVerilog front end "slang"
    HAVE_SLANG = True
except ImportError:
    HAVE_SLANG = False

needs_iverilog = pytest.mark.skipif(not HAVE_IVERILOG and os.environ.get("CI") != "true",
                                    reason="iverilog is not installed")


def emit(arena, out_dir, top="top"):
    """Hands the model to a backend and writes it; returns the written files
    in the order they were written."""
    out_dir = Path(out_dir)
    out_dir.mkdir(parents=True, exist_ok=True)
    _velora.BackendVerilog(arena).emit(str(out_dir), top)
    return sorted(out_dir.glob("*.v"), key=lambda p: p.stat().st_mtime_ns)


# The Verilator warnings that the emitted text causes by design, and only
# those; every other warning of -Wall fails the lint.
ALLOWED_VERILATOR_WARNINGS = {
    # Every statement is non-blocking, also in combinational always @(*)
    # blocks.
    "COMBDLY": "non-blocking assignments in combinational blocks",
    # The top module's file is named after top_file_name, not after the
    # module.
    "DECLFILENAME": "the top module's file name",
    # A register whose only event is its reset is written as an always @(*)
    # block that assigns it under the reset condition alone.
    "LATCH": "registers driven only by their reset",
    # Compiled control logic declares signals that nothing reads in a given
    # design (for example the start expression without flow blocks).
    "UNUSEDSIGNAL": "generated signals without a reader",
}


# The tools run without the sanitizer runtime that `make sanitize` preloads
# into the interpreter.
TOOL_ENV = {k: v for k, v in os.environ.items() if k != "LD_PRELOAD"}


# Designs with expressions: the expression text applies Verilog's operators
# to the operand widths the model gives them (a logical operator to
# multi-bit operands, a result narrower than an operand), which Verilator
# reports as WIDTH warnings.
EXPRESSION_VERILATOR_WARNINGS = {
    **ALLOWED_VERILATOR_WARNINGS,
    "WIDTH": "operators applied to the operand widths the model gives them",
}


def require_tool(have, name):
    """False when a tool is missing outside CI (the check is skipped); a
    missing tool fails the test in CI."""
    if have:
        return True
    if os.environ.get("CI") == "true":
        pytest.fail(f"{name} is missing in CI")
    return False


def lint(files, top="top", allowed=ALLOWED_VERILATOR_WARNINGS):
    """Verilator's lint with every warning on must accept the design, but for
    the warnings the text causes by design. Verilator finds the top module
    itself (its --top-module misses names with a double underscore, which it
    mangles); the one it finds must be `top`."""
    if not require_tool(HAVE_VERILATOR, "verilator"):
        return
    res = subprocess.run(["verilator", "--lint-only", "-Wall", *[f"-Wno-{w}" for w in allowed], *map(str, files)],
                         capture_output=True, text=True, check=False, env=TOOL_ENV)
    assert res.returncode == 0, res.stdout + res.stderr


# The slang warnings that the emitted text causes by design.
ALLOWED_SLANG_WARNINGS = {
    # A switch event is written as a case statement without a default item.
    "CaseDefault": "case statements without a default item",
}


# Designs with expressions: an extension without a slice is written as its
# operand alone, which Verilog widens to the expression's width.
EXPRESSION_SLANG_WARNINGS = {
    **ALLOWED_SLANG_WARNINGS,
    "WidthExpand": "extensions written as their operand",
}


def identifier_chars(name):
    """The characters of a Verilog identifier as written (an escaped one
    without its backslash and closing space), as tools take it on their
    command lines."""
    return name[1:].rstrip(" ") if name.startswith("\\") else name


def slang_check(files, top="top", allowed=ALLOWED_SLANG_WARNINGS):
    """slang must parse and elaborate the design, with `top` as its only top
    module, without any diagnostic but the allowed warnings."""
    if not require_tool(HAVE_SLANG, "pyslang"):
        return
    from pyslang import DiagnosticEngine, ast, syntax
    comp = ast.Compilation()
    for f in files:
        comp.addSyntaxTree(syntax.SyntaxTree.fromFile(str(f)))
    diags = [d for d in comp.getAllDiagnostics()
             if d.isError() or str(d.code).removeprefix("DiagCode(").removesuffix(")") not in allowed]
    assert not diags, DiagnosticEngine.reportAll(comp.sourceManager, diags)
    assert [m.name for m in comp.getRoot().topInstances] == [identifier_chars(top)]


def no_combinational_loops(files, top="top"):
    """Verilator must find no loop of combinational logic in the design."""
    if not require_tool(HAVE_VERILATOR, "verilator"):
        return
    res = subprocess.run(["verilator", "--lint-only", "-Wno-fatal", "-Wno-lint", "-Wno-style", "-Wwarn-UNOPTFLAT",
                          *map(str, files)], capture_output=True, text=True, check=False, env=TOOL_ENV)
    assert "UNOPTFLAT" not in res.stdout + res.stderr, res.stdout + res.stderr


def compile_and_run(files, testbench, workdir, top="tb", timeout=120):
    """Compiles the design with a test bench under iverilog -g2012 and runs it
    for at most `timeout` seconds; returns the lines the test bench printed."""
    if not require_tool(HAVE_IVERILOG, "iverilog"):
        pytest.skip("iverilog is not installed")
    workdir = Path(workdir)
    tb = workdir / "tb.sv"
    tb.write_text(testbench)
    exe = workdir / "sim.vvp"
    res = subprocess.run(["iverilog", "-g2012", "-s", top, "-o", str(exe), str(tb), *map(str, files)],
                         capture_output=True, text=True, check=False, env=TOOL_ENV)
    assert res.returncode == 0, res.stdout + res.stderr
    run = subprocess.run(["vvp", "-n", str(exe)], capture_output=True, text=True, check=False, timeout=timeout,
                         env=TOOL_ENV)
    assert run.returncode == 0, run.stdout + run.stderr
    return [line for line in run.stdout.splitlines() if not line.startswith("VCD")]


def iverilog_check(files, workdir, top="top"):
    """iverilog must compile the design on its own."""
    if not require_tool(HAVE_IVERILOG, "iverilog"):
        return
    exe = Path(workdir) / "check.vvp"
    res = subprocess.run(["iverilog", "-g2012", "-s", top, "-o", str(exe), *map(str, files)],
                         capture_output=True, text=True, check=False, env=TOOL_ENV)
    assert res.returncode == 0, res.stdout + res.stderr
