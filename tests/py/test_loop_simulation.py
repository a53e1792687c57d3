"""Loops and waits simulated cycle by cycle with Icarus Verilog, linted by
Verilator, and checked to hold no combinational loop.

Each design is a top-level sequence `m <- 1; <block under test>; d <- 1`
whose assignments go to 1-bit output wires that are 1 only in the cycle of
their state (pulses). Conditions are input ports driven by the test bench
from per-cycle schedules. A small model of the blocks' timing states, from
the same schedules, the cycle of every pulse; the simulation must show
exactly those pulses."""
import re

import pytest

import _velora
from verilog_tools import compile_and_run, emit, lint, needs_iverilog, no_combinational_loops

pytestmark = needs_iverilog

RESET_CYCLES = 2
# The cycle of the first state after the master reset (m's), in which the
# block under test is entered: schedules are written from there on.
ENTRY = 2
SIM_TIME_LIMIT = 60  # seconds: a design that oscillates must fail, not hang


# ---------------------------------------------------------------- timing model
#
# run(block, t) -> x: the block is entered by a predecessor that exits in
# cycle t; x is the cycle in which the block's exit fires. A state entered
# from a predecessor exiting in cycle t is active in cycle t + 1;
# combinational heads (cwhile, counter-loop node) act in cycle t itself.

class Assign:
    def __init__(self, pulse):
        self.pulse = pulse

    def run(self, m, t):
        m.fire(self.pulse, t + 1)
        return t + 1


class Seq:
    def __init__(self, *elements):
        self.elements = elements

    def run(self, m, t):
        for e in self.elements:
            t = e.run(m, t)
        return t


class CWhile:
    def __init__(self, cond, body, back_state=False):
        self.cond, self.body, self.back_state = cond, body, back_state

    def run(self, m, t):
        while m.value(self.cond, t):
            x = self.body.run(m, t)
            t = x + 1 if self.back_state else x
        return t


class SWhile:
    def __init__(self, cond, body):
        self.cond, self.body = cond, body

    def run(self, m, t):
        h = t + 1
        while m.value(self.cond, h):
            h = self.body.run(m, h) + 1
        return h


class DoWhile:
    def __init__(self, cond, body, back_state=False):
        self.cond, self.body, self.back_state = cond, body, back_state

    def run(self, m, t):
        x = self.body.run(m, t)
        while m.value(self.cond, x):
            x = self.body.run(m, x + 1 if self.back_state else x)
        return x


class Counter:
    def __init__(self, k, body, back_state=False):
        self.k, self.body, self.back_state = k, body, back_state

    def run(self, m, t):
        x = self.body.run(m, t)
        for _ in range(self.k - 1):
            x = self.body.run(m, x + 1 if self.back_state else x)
        return x


class CIf:
    """A cif without else: the body under the condition, else straight on."""

    def __init__(self, cond, body):
        self.cond, self.body = cond, body

    def run(self, m, t):
        return self.body.run(m, t) if m.value(self.cond, t) else t


class Pick:
    """A pick without default over branches whose conditions never hold
    together (the test schedules keep them apart)."""

    def __init__(self, *branches):
        self.branches = branches

    def run(self, m, t):
        taken = [b for c, b in self.branches if m.value(c, t)]
        assert len(taken) <= 1, "the schedules must keep the pick's branches apart"
        return taken[0].run(m, t) if taken else t


class SyWait:
    def __init__(self, n):
        self.n = n

    def run(self, m, t):
        return t + self.n


class ScWait:
    def __init__(self, cond):
        self.cond = cond

    def run(self, m, t):
        u = t + 1
        while not m.value(self.cond, u):
            u += 1
        return u


class Model:
    def __init__(self, schedules, cycles):
        self.schedules, self.cycles = schedules, cycles
        self.pulses = {}

    def value(self, name, t):
        assert t < self.cycles, "the model ran past the simulated cycles"
        s = self.schedules[name]
        return s[t] if t < len(s) else 0

    def fire(self, pulse, t):
        assert t < self.cycles, "the model ran past the simulated cycles"
        self.pulses.setdefault(pulse, []).append(t)


# ---------------------------------------------------------------- designs

class Design:
    """A top module with pulse outputs and condition inputs."""

    def __init__(self, pulses, inputs, regs=None):
        self.a = a = _velora.ModelArena()
        self.top = top = a.mk_module("top")
        a.track_module_at_com_init(top)
        self.sig = {}
        for p in ["m", "d", *pulses]:
            w = a.mk_wire(p, 1)
            a.set_wire_default(w, a.mk_val(f"{p}_idle", 1, 0))
            a.mark_as_io(w, False, p)
            self.sig[p] = w
        for name in inputs:
            w = a.mk_wire(name, 1)
            a.mark_as_io(w, True, name)
            self.sig[name] = w
        for name, width in (regs or {}).items():
            r = a.mk_reg(name, width)
            a.set_reg_reset(r, a.mk_val(f"{name}_init", width, 0))
            self.sig[name] = r
        self.pulses, self.inputs = ["m", "d", *pulses], list(inputs)
        a.untrack_module_at_com_init(top)
        a.set_top_module(top)
        a.track_module_at_flow_init(top)

    def close(self, block):
        self.a.check_flow_block_prefinalize(block)
        self.a.finalize_flow_block(block)

    def build(self, shape):
        """Makes the flow blocks of a model block; returns nothing."""
        a = self.a
        if isinstance(shape, Assign):
            a.gen_basic_assign(self.sig[shape.pulse], 1)
            return
        if isinstance(shape, Seq):
            b = a.mk_flow_block_seq("seq")
        elif isinstance(shape, CWhile):
            b = a.mk_flow_block_cwhile("cw", self.sig[shape.cond])
        elif isinstance(shape, SWhile):
            b = a.mk_flow_block_swhile("sw", self.sig[shape.cond])
        elif isinstance(shape, DoWhile):
            b = a.mk_flow_block_do_while("dw", self.sig[shape.cond])
        elif isinstance(shape, Counter):
            b = a.mk_flow_block_counter_loop("cl", shape.k)
        elif isinstance(shape, SyWait):
            b = a.mk_flow_block_sywait("sy", shape.n)
        elif isinstance(shape, ScWait):
            b = a.mk_flow_block_scwait("sc", self.sig[shape.cond])
        elif isinstance(shape, CIf):
            b = a.mk_flow_block_cif("cif", self.sig[shape.cond])
        elif isinstance(shape, Pick):
            b = a.mk_flow_block_pick("pick")
            a.initialize_flow_block(b)
            for cond, branch in shape.branches:
                pif = a.mk_flow_block_pif("pif", self.sig[cond])
                a.initialize_flow_block(pif)
                self.build(branch)
                self.close(pif)
            self.close(b)
            return
        else:
            raise AssertionError(shape)
        a.initialize_flow_block(b)
        for child in getattr(shape, "elements", ()):
            self.build(child)
        if hasattr(shape, "body"):
            self.build(shape.body)
        self.close(b)


def bench_text(top_name, pulses, inputs, schedules, cycles):
    decls = "\n".join([f"  wire {p};" for p in pulses] + [f"  reg {i} = 0;" for i in inputs])
    conns = ", ".join([f".{p}({p})" for p in pulses + inputs] + [".clk(clk)", ".mrst(mrst)"])
    tables = []
    for i in inputs:
        bits = "".join(str(schedules[i][c]) if c < len(schedules[i]) else "0" for c in reversed(range(cycles)))
        tables.append(f"  reg [{cycles - 1}:0] {i}_at = {cycles}'b{bits};")
    drive = " ".join(f"{i} = {i}_at[c];" for i in inputs)
    fmt = " ".join(f"{p}=%0d" for p in pulses)
    return f"""
module tb;
  reg clk = 0, mrst = 0;
{decls}
{chr(10).join(tables)}
  {top_name} dut({conns});
  always #5 clk = ~clk;
  integer c;
  initial begin
    #1 mrst = 1;
    for (c = 0; c < {cycles}; c = c + 1) begin
      @(posedge clk); #1;
      {drive}
      #1 $display("cycle=%0d mrst=%0d {fmt}", c, mrst, {", ".join(pulses)});
      if (c == {RESET_CYCLES - 1}) mrst = 0;
    end
    $finish;
  end
endmodule
"""


def simulate(tmp_path, body, pulses=(), schedules=None, cycles=48):
    """Builds `m <- 1; body; d <- 1`, emits it, lints it, checks it for
    combinational loops and simulates it; compares every pulse with the
    model's cycle."""
    schedules = schedules or {}
    design = Design(list(pulses), list(schedules))
    program = Seq(Assign("m"), body, Assign("d"))
    design.build(program)
    design.a.untrack_module_at_flow_init(design.top)
    design.a.build_flow()
    top_name = design.a.module_verilog_name(design.top)
    files = emit(design.a, tmp_path / "out")
    lint(files, top=top_name)
    no_combinational_loops(files, top=top_name)
    lines = compile_and_run(files, bench_text(top_name, design.pulses, design.inputs, schedules, cycles), tmp_path,
                            timeout=SIM_TIME_LIMIT)
    rows = [dict((k, int(v)) for k, v in re.findall(r"(\w+)=(\d+)", line)) for line in lines]
    assert len(rows) == cycles, lines
    seen = {p: [r["cycle"] for r in rows if r[p] == 1 and r["mrst"] == 0] for p in design.pulses}
    assert seen["m"] == [ENTRY], seen
    model = Model(schedules, cycles)
    model.fire("m", seen["m"][0])
    end = body.run(model, seen["m"][0])
    model.fire("d", end + 1)
    expected = {p: model.pulses.get(p, []) for p in design.pulses}
    assert seen == expected
    return seen


def pattern(*runs, start=ENTRY):
    """A schedule of zeros up to `start`, then the given runs of (value, length)."""
    out = [0] * start
    for value, length in runs:
        out += [value] * length
    return out


def body_of(length, pulse="a"):
    return Seq(*[Assign(pulse) for _ in range(length)])


# ---------------------------------------------------------------- while loops

GO_SCHEDULES = {
    "false on entry": [0] * 48,
    "three then drop": pattern((1, 3), (0, 40)),
    "late start": pattern((0, 1), (1, 6), (0, 40)),
    "gaps": pattern((1, 2), (0, 1), (1, 4), (0, 40)),
}


@pytest.mark.parametrize("length", [1, 3])
@pytest.mark.parametrize("schedule", list(GO_SCHEDULES))
def test_cwhile_tests_in_the_entry_cycle(tmp_path, length, schedule):
    seen = simulate(tmp_path, CWhile("go", body_of(length)), pulses=["a"], schedules={"go": GO_SCHEDULES[schedule]})
    if schedule == "false on entry":
        # Left in the cycle it was entered: d follows m directly.
        assert seen["a"] == [] and seen["d"] == [seen["m"][0] + 1]


@pytest.mark.parametrize("length", [1, 3])
@pytest.mark.parametrize("schedule", list(GO_SCHEDULES))
def test_swhile_tests_through_a_state(tmp_path, length, schedule):
    seen = simulate(tmp_path, SWhile("go", body_of(length)), pulses=["a"], schedules={"go": GO_SCHEDULES[schedule]})
    if schedule == "false on entry":
        assert seen["a"] == [] and seen["d"] == [seen["m"][0] + 2]  # one state in the head


@pytest.mark.parametrize("length", [1, 3])
@pytest.mark.parametrize("schedule", list(GO_SCHEDULES))
def test_do_while_runs_its_body_once_before_testing(tmp_path, length, schedule):
    seen = simulate(tmp_path, DoWhile("go", body_of(length)), pulses=["a"], schedules={"go": GO_SCHEDULES[schedule]})
    assert len(seen["a"]) >= length
    if schedule == "false on entry":
        assert len(seen["a"]) == length


# ---------------------------------------------------------------- counter loops

@pytest.mark.parametrize("k", [1, 2, 5])
@pytest.mark.parametrize("length", [1, 3])
def test_counter_loop_runs_its_body_k_times(tmp_path, k, length):
    seen = simulate(tmp_path, Counter(k, body_of(length)), pulses=["a"])
    m = seen["m"][0]
    assert seen["a"] == list(range(m + 1, m + 1 + k * length))


@pytest.mark.parametrize("k", [1, 2, 5])
@pytest.mark.parametrize("length", [1, 3])
def test_counter_loop_inside_a_counter_loop_runs_k_times_on_every_pass(tmp_path, k, length):
    # The counter is back at 0 after each run of the inner loop.
    program = Counter(3, Seq(Counter(k, body_of(length)), Assign("b")))
    seen = simulate(tmp_path, program, pulses=["a", "b"], cycles=3 * (k * length + 1) + 12)
    assert len(seen["b"]) == 3
    starts = [seen["m"][0]] + seen["b"][:-1]
    for start, end in zip(starts, seen["b"]):
        assert len([c for c in seen["a"] if start < c < end]) == k * length


@pytest.mark.parametrize("k", [1, 3])
def test_counter_loop_inside_a_cwhile_runs_k_times_on_every_pass(tmp_path, k):
    program = CWhile("go", Seq(Counter(k, body_of(2)), Assign("b")))
    seen = simulate(tmp_path, program, pulses=["a", "b"], schedules={"go": pattern((1, 12), (0, 60))}, cycles=64)
    assert len(seen["b"]) >= 2
    starts = [seen["m"][0]] + seen["b"][:-1]
    for start, end in zip(starts, seen["b"]):
        assert len([c for c in seen["a"] if start < c < end]) == 2 * k


# ---------------------------------------------------------------- waits

@pytest.mark.parametrize("n", [1, 2, 5])
def test_sywait_adds_exactly_n_cycles(tmp_path, n):
    seen = simulate(tmp_path, SyWait(n))
    assert seen["d"][0] - seen["m"][0] == n + 1  # without the wait: 1


@pytest.mark.parametrize("n", [1, 4])
def test_sywait_in_a_counter_loop_waits_on_every_pass(tmp_path, n):
    seen = simulate(tmp_path, Counter(3, Seq(SyWait(n), Assign("a"))), pulses=["a"])
    m = seen["m"][0]
    assert seen["a"] == [m + (n + 1) * i for i in range(1, 4)]


SCWAIT_SCHEDULES = {
    "holds on entry": [1] * 48,
    "holds later": pattern((0, 3), (1, 1), (0, 40)),
    "pulses twice": pattern((0, 2), (1, 1), (0, 2), (1, 1), (0, 40)),
}


@pytest.mark.parametrize("schedule", list(SCWAIT_SCHEDULES))
def test_scwait_ends_in_the_first_waiting_cycle_in_which_its_condition_holds(tmp_path, schedule):
    seen = simulate(tmp_path, ScWait("go"), schedules={"go": SCWAIT_SCHEDULES[schedule]})
    if schedule == "holds on entry":
        assert seen["d"][0] == seen["m"][0] + 2


def test_scwait_tests_the_bit_its_slice_selects(tmp_path):
    design = Design([], [], regs={"sel": 4})
    a, sig = design.a, design.sig
    sel = sig["sel"]
    s = a.mk_flow_block_seq("main")
    a.initialize_flow_block(s)
    a.gen_basic_assign(sig["m"], 1)
    a.gen_basic_assign(sel, 0b0100)  # bit 2 set, bit 0 clear
    w = a.mk_flow_block_scwait("w", sel, _velora.Slice(2, 3))
    a.initialize_flow_block(w)
    design.close(w)
    a.gen_basic_assign(sig["d"], 1)
    design.close(s)
    a.untrack_module_at_flow_init(design.top)
    a.build_flow()
    top_name = a.module_verilog_name(design.top)
    files = emit(a, tmp_path / "out")
    lint(files, top=top_name)
    lines = compile_and_run(files, bench_text(top_name, design.pulses, [], {}, 16), tmp_path, timeout=SIM_TIME_LIMIT)
    rows = [dict((k, int(v)) for k, v in re.findall(r"(\w+)=(\d+)", line)) for line in lines]
    m = [r["cycle"] for r in rows if r["m"] == 1 and r["mrst"] == 0][0]
    d = [r["cycle"] for r in rows if r["d"] == 1 and r["mrst"] == 0]
    # sel is 4 from m + 2 on, the wait's first cycle: it ends there (bit 0
    # of sel never holds).
    assert d == [m + 3]


# ---------------------------------------------------------------- bodies that can finish in the cycle they start

INNER_SCHEDULES = {
    "inner never": ([1] * 10 + [0] * 40, [0] * 50),
    "inner sometimes": (pattern((1, 8), (0, 40)), pattern((0, 2), (1, 2), (0, 3), (1, 1), (0, 40))),
}


@pytest.mark.parametrize("schedule", list(INNER_SCHEDULES))
def test_cwhile_around_a_cwhile_iterates_once_per_cycle_and_terminates(tmp_path, schedule):
    go, go2 = INNER_SCHEDULES[schedule]
    seen = simulate(tmp_path, CWhile("go", CWhile("go2", body_of(1)), back_state=True), pulses=["a"],
                    schedules={"go": go, "go2": go2})
    if schedule == "inner never":
        # One iteration per cycle while go holds, then out.
        last_go = max(c for c, v in enumerate(go) if v)
        assert seen["d"] == [last_go + 2]


@pytest.mark.parametrize("schedule", list(INNER_SCHEDULES))
def test_do_while_around_a_cwhile_terminates(tmp_path, schedule):
    go, go2 = INNER_SCHEDULES[schedule]
    simulate(tmp_path, DoWhile("go", CWhile("go2", body_of(1)), back_state=True), pulses=["a"],
             schedules={"go": go, "go2": go2})


@pytest.mark.parametrize("k", [1, 4])
@pytest.mark.parametrize("schedule", list(INNER_SCHEDULES))
def test_counter_loop_around_a_cwhile_runs_k_passes(tmp_path, k, schedule):
    _, go2 = INNER_SCHEDULES[schedule]
    seen = simulate(tmp_path, Counter(k, Seq(CWhile("go2", body_of(1))), back_state=True), pulses=["a"],
                    schedules={"go2": go2})
    if schedule == "inner never":
        assert seen["d"] == [seen["m"][0] + k]  # one state on each of the k - 1 back edges, plus d's


def test_swhile_around_a_cwhile_needs_no_extra_state(tmp_path):
    go, go2 = INNER_SCHEDULES["inner sometimes"]
    simulate(tmp_path, SWhile("go", CWhile("go2", body_of(2))), pulses=["a"], schedules={"go": go, "go2": go2})


def test_nested_loops_of_every_kind(tmp_path):
    program = Counter(2, Seq(
        SWhile("go", Seq(Assign("a"), CWhile("go2", body_of(1, "b"), back_state=False))),
        DoWhile("go2", Seq(CWhile("go", body_of(1, "b")), SyWait(2)), back_state=False),
        CWhile("go2", CWhile("go", body_of(1, "a")), back_state=True),
        ScWait("go")))
    simulate(tmp_path, program, pulses=["a", "b"], cycles=96,
             schedules={"go": pattern((1, 3), (0, 2), (1, 5), (0, 4), (1, 3), (0, 6), (1, 80)),
                        "go2": pattern((0, 3), (1, 2), (0, 5), (1, 3), (0, 90))})


CHOICE_SCHEDULES = {
    "never taken": ([1] * 10 + [0] * 40, [0] * 50),
    "sometimes taken": (pattern((1, 9), (0, 40)), pattern((0, 2), (1, 1), (0, 2), (1, 2), (0, 40))),
}


@pytest.mark.parametrize("schedule", list(CHOICE_SCHEDULES))
def test_cwhile_around_a_cif_without_else_iterates_once_per_cycle_and_terminates(tmp_path, schedule):
    go, go2 = CHOICE_SCHEDULES[schedule]
    seen = simulate(tmp_path, CWhile("go", CIf("go2", body_of(2)), back_state=True), pulses=["a"],
                    schedules={"go": go, "go2": go2})
    if schedule == "never taken":
        last_go = max(c for c, v in enumerate(go) if v)
        assert seen["a"] == [] and seen["d"] == [last_go + 2]


@pytest.mark.parametrize("schedule", list(CHOICE_SCHEDULES))
def test_loops_around_a_pick_without_default_terminate(tmp_path, schedule):
    go, go2 = CHOICE_SCHEDULES[schedule]
    p2 = [0] * len(go2)
    for c in range(len(go2) - 1):
        p2[c] = 1 if (not go2[c] and c % 5 == 4) else 0
    pick = Pick(("go2", body_of(1)), ("p2", body_of(2, "b")))
    schedules = {"go": go, "go2": go2, "p2": p2}
    simulate(tmp_path, CWhile("go", pick, back_state=True), pulses=["a", "b"], schedules=schedules)
    simulate(tmp_path / "dw", DoWhile("go", pick, back_state=True), pulses=["a", "b"], schedules=schedules)
    simulate(tmp_path / "cl", Counter(4, pick, back_state=True), pulses=["a", "b"], schedules=schedules)


@pytest.mark.parametrize("k", [1, 3])
def test_counter_loop_around_a_cif_without_else(tmp_path, k):
    _, go2 = CHOICE_SCHEDULES["sometimes taken"]
    simulate(tmp_path, Counter(k, CIf("go2", body_of(1)), back_state=True), pulses=["a"], schedules={"go2": go2})
