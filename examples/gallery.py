"""What the examples of the gallery share.

`block` is the pattern a front end follows for every flow block: create it,
open it, fill it, check it, close it. `Ports` makes the design's input and
output ports. `check` compiles a described design, writes its Verilog,
simulates it with Icarus Verilog under a generated test bench, prints the
cycle table, writes a VCD waveform, and compares every output, cycle by
cycle, with the values the example expects; it returns the exit status
(non-zero on a mismatch).

The test bench's clock has a period of 10 time units, its first rising edge
at 5. Cycle i runs from rising edge i to rising edge i + 1: the inputs of
cycle i are applied one unit after edge i, and the outputs are sampled one
unit later. A row of the table therefore shows the registers as edge i left
them and the combinational outputs of cycle i's inputs. The master reset
mrst is 1 in the first RESET_CYCLES cycles. Every input changes from x to its
first value at time 1: the design copies inputs through `always @(*)` blocks,
which run only when their input changes.
"""
from __future__ import annotations

import shutil
import subprocess
from collections.abc import Callable, Iterator, Mapping, Sequence
from contextlib import contextmanager
from pathlib import Path

from _velora import BackendVerilog, FlowBlockIdent, HcpIdent, ModelArena, ModuleIdent

RESET_CYCLES = 2
# The cycle in which the first step of a top-level flow block is active: the
# reset is released in cycle RESET_CYCLES, the start state follows.
FIRST_STEP = RESET_CYCLES + 1

Stimulus = Sequence[Mapping[str, int]]
Expected = Mapping[str, Sequence[int | None]]


@contextmanager
def block(arena: ModelArena, ident: FlowBlockIdent) -> Iterator[FlowBlockIdent]:
    """Opens the block made by a factory; the body of the `with` statement
    fills it; then the block is checked and closed."""
    arena.initialize_flow_block(ident)
    yield ident
    arena.check_flow_block_prefinalize(ident)
    arena.finalize_flow_block(ident)


@contextmanager
def forever(arena: ModelArena, name: str) -> Iterator[FlowBlockIdent]:
    """A loop that repeats its body from the start of the design on: a
    cwhile over the constant 1."""
    with block(arena, arena.mk_flow_block_cwhile(name, arena.mk_val(f"{name}_always", 1, 1))) as ident:
        yield ident


def leaf(arena: ModelArena, ident: FlowBlockIdent) -> None:
    """A block without content (a wait): opened, checked and closed."""
    with block(arena, ident):
        pass


def made(ident: HcpIdent | None) -> HcpIdent:
    """The result of a generator that returns None when it has nothing to
    build (an OR of one term, a rotation by a multiple of the width)."""
    if ident is None:
        raise ValueError("the generator built nothing")
    return ident


def register(arena: ModelArena, name: str, width: int, reset: int = 0) -> HcpIdent:
    """A register that the master reset sets to `reset`."""
    reg = arena.mk_reg(name, width)
    arena.set_reg_reset(reg, arena.mk_val(f"{name}_reset", width, reset))
    return reg


class Ports:
    """The ports of the top module, in the order they are made."""

    def __init__(self, arena: ModelArena) -> None:
        self.arena = arena
        self.inputs: dict[str, int] = {}
        self.outputs: dict[str, int] = {}

    def input(self, name: str, width: int) -> HcpIdent:
        """A wire driven from outside."""
        wire = self.arena.mk_wire(name, width)
        self.arena.mark_as_io(wire, True, name)
        self.inputs[name] = width
        return wire

    def output(self, name: str, signal: HcpIdent) -> HcpIdent:
        """Makes `signal` an output port named `name`."""
        self.arena.mark_as_io(signal, False, name)
        self.outputs[name] = self.arena.get_hw_bit_sz(signal)
        return signal


def output_dir(argv: Sequence[str], default: str) -> Path:
    """The output directory named on the command line, without the Verilog
    files of an earlier run."""
    out = Path(argv[1] if len(argv) > 1 else default)
    out.mkdir(parents=True, exist_ok=True)
    for old in out.glob("*.v"):
        old.unlink()
    return out


def decl(kind: str, name: str, width: int) -> str:
    return f"  {kind} [{width - 1}:0] {name};" if width > 1 else f"  {kind} {name};"


def testbench(top_name: str, ports: Ports, stimulus: Stimulus, vcd: Path) -> str:
    inputs = {"mrst": 1, **ports.inputs}
    lines = ["module tb;", "  reg clk = 0;"]
    lines += [decl("reg", n, w) for n, w in inputs.items()]
    lines += [decl("wire", n, w) for n, w in ports.outputs.items()]
    conns = ", ".join(f".{n}({n})" for n in ["clk", *inputs, *ports.outputs])
    lines += [f"  {top_name} dut({conns});", "  always #5 clk = ~clk;", "  initial begin",
              f'    $dumpfile("{vcd.resolve()}");', "    $dumpvars(0, tb);"]

    def apply(cycle: int) -> list[str]:
        values = {"mrst": int(cycle < RESET_CYCLES), **stimulus[cycle]}
        return [f"    {n} = {values.get(n, 0)};" for n in inputs]

    shown = [*inputs, *ports.outputs]
    fmt = " ".join("%0d" for _ in range(len(shown) + 1))
    lines += ["    #1;", *apply(0)]
    for cycle in range(len(stimulus)):
        lines += ["    @(posedge clk); #1;", *apply(cycle), "    #1;",
                  f'    $display("{fmt}", {cycle}, {", ".join(shown)});']
    lines += ["    $finish;", "  end", "endmodule", ""]
    return "\n".join(lines)


def simulate(name: str, out: Path, top_name: str, ports: Ports, stimulus: Stimulus) -> list[list[int | None]]:
    """Runs the design under Icarus Verilog; returns one row per cycle:
    the cycle, mrst, the inputs and the outputs (None where a value has x or
    z bits)."""
    vcd = out / f"{name}.vcd"
    bench = out / "tb.sv"
    bench.write_text(testbench(top_name, ports, stimulus, vcd))
    exe = out / f"{name}.vvp"
    files = sorted(str(f) for f in out.glob("*.v"))
    subprocess.run(["iverilog", "-g2012", "-s", "tb", "-o", str(exe), str(bench), *files], check=True)
    run = subprocess.run(["vvp", "-n", str(exe)], check=True, capture_output=True, text=True)
    rows = []
    for line in run.stdout.splitlines():
        if line.startswith("VCD"):
            continue
        rows.append([int(v) if v.isdigit() else None for v in line.split()])
    print(f"[{name}] waveform of the simulation: {vcd} (open it with: gtkwave {vcd})")
    return rows


def text(value: int | None) -> str:
    return "x" if value is None else str(value)


def compare(name: str, ports: Ports, rows: list[list[int | None]], expected: Expected) -> int:
    """Prints the cycle table, marking with * every output that differs from
    its expected value, and the verdict; returns the exit status."""
    columns = ["cycle", "mrst", *ports.inputs, *ports.outputs]
    first_output = 2 + len(ports.inputs)
    widths = [max(5, len(c)) for c in columns]
    print(f"[{name}] simulated with Icarus Verilog, one row per clock cycle:")
    print("   " + " ".join(c.rjust(w) + " " for c, w in zip(columns, widths)))
    mismatches = []
    for row in rows:
        cells = []
        for index, (value, width) in enumerate(zip(row, widths)):
            mark = " "
            if index >= first_output:
                port, cycle = columns[index], row[0] or 0
                want = expected[port][cycle] if cycle < len(expected[port]) else None
                if want is not None and value != want:
                    mark = "*"
                    mismatches.append(f"cycle {row[0]}: {port} = {text(value)}, expected {want}")
            cells.append((text(value) + mark).rjust(width + 1))
        print("   " + " ".join(cells))
    if len(rows) != len(next(iter(expected.values()))):
        mismatches.append(f"the simulation printed {len(rows)} cycles")
    if mismatches:
        print(f"[{name}] MISMATCH: the observed values do not match the expectation ({len(mismatches)} differ):")
        for line in mismatches[:20]:
            print("    " + line)
        return 1
    print(f"[{name}] OK: the observed values match the expectation in all {len(rows)} cycles")
    return 0


def check(name: str, arena: ModelArena, top: ModuleIdent, out: Path, ports: Ports, stimulus: Stimulus,
          expected: Expected) -> int:
    """Compiles, emits, simulates and checks the design; returns the exit
    status of the example."""
    unknown = set(expected) ^ set(ports.outputs)
    if unknown:
        raise ValueError(f"expectations and output ports differ: {sorted(unknown)}")
    top_name = arena.module_verilog_name(top)
    arena.build_flow()
    print(f"[{name}] described and compiled the design; top module {top_name}")
    BackendVerilog(arena).emit(str(out), "top")
    print(f"[{name}] Verilog written to {out}: " + ", ".join(f.name for f in sorted(out.glob("*.v"))))
    if shutil.which("iverilog") is None or shutil.which("vvp") is None:
        print(f"[{name}] Icarus Verilog is not installed: the design is NOT simulated nor checked")
        return 0
    rows = simulate(name, out, top_name, ports, stimulus)
    return compare(name, ports, rows, expected)


def run(name: str, argv: Sequence[str], describe: Callable[[ModelArena, Ports], ModuleIdent], stimulus: Stimulus,
        expectation: Callable[[Stimulus], Expected]) -> int:
    """The main function of an example: describes the design, then checks
    it under `stimulus` against `expectation(stimulus)`, writing into the
    directory given on the command line (default NAME_out); returns the exit
    status."""
    out = output_dir(argv, f"{name}_out")
    arena = ModelArena()
    ports = Ports(arena)
    top = describe(arena, ports)
    return check(name, arena, top, out, ports, stimulus, expectation(stimulus))
