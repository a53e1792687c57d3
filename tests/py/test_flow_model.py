"""Random flow programs checked against the reference timing model.

Each hypothesis example is a batch of random programs (flow_programs.py):
nested sequences, parallel blocks with and without synchronisation,
cif/sif chains, zif/zstate, picks, cwhile/swhile/do-while and counter
loops, waits, pipelines and zyncs on arbiters with front-end leaves, holds
and resets. The batch is built through the API into one design, emitted,
linted by Verilator (no circular combinational logic, no warning but those
the text causes by design) and simulated by Icarus Verilog under random
inputs; every register of every program is compared cycle by cycle with
the prediction of flow_model.py. A mismatch is shrunk by hypothesis to the
shortest program that shows it, which is printed with its first differing
cycles.

The run is short and fixed by default; VELORA_FLOW_EXAMPLES (batches),
VELORA_FLOW_BATCH (programs per batch) and VELORA_FUZZ_RANDOM=1 (fresh
random choices) make it long, as `make fuzz` does.
"""
import os
import random
import subprocess
import time

import pytest

if os.environ.get("CI") == "true":
    import hypothesis  # noqa: F401 - in CI a missing hypothesis fails the run
else:
    pytest.importorskip("hypothesis")
from hypothesis import HealthCheck, event, given, settings  # noqa: E402
from hypothesis import strategies as st  # noqa: E402

import flow_model  # noqa: E402
from flow_programs import (  # noqa: E402
    Arb, Assign, Bind, Bit, Cond, Const, Copy, Counter, Data, DoWhile, In, Inc, Less, Par, Pick, Pip, Program,
    ScWait, Seq, SyWait, While, Xor, Zif, Zswitch, Zync, build_programs, pip_request_input, show_program, walk,
)
from vector_sim import VECTOR_DESIGN_WARNINGS, VectorDesign  # noqa: E402
from verilog_tools import TOOL_ENV, compile_and_run, emit, needs_iverilog, require_tool, HAVE_VERILATOR  # noqa: E402

pytestmark = needs_iverilog

EXAMPLES = int(os.environ.get("VELORA_FLOW_EXAMPLES", "30"))
BATCH = int(os.environ.get("VELORA_FLOW_BATCH", "8"))
CYCLES = 40
SIM_TIMEOUT = 20  # seconds; a simulation that loops in a delta cycle hangs

# Random programs compare registers with constants and leave some inputs
# unread; the warnings this causes are theirs, not the text's.
FLOW_WARNINGS = {**VECTOR_DESIGN_WARNINGS, "UNUSEDSIGNAL": "inputs a program does not read"}


# ---------------------------------------------------------------- running

def lint_no_loops(files):
    """Verilator's lint with every warning on, circular combinational logic
    (UNOPTFLAT) included, must accept the design."""
    if not require_tool(HAVE_VERILATOR, "verilator"):
        return
    res = subprocess.run(["verilator", "--lint-only", "-Wall", "-Wwarn-UNOPTFLAT",
                          *[f"-Wno-{w}" for w in FLOW_WARNINGS], *map(str, files)],
                         capture_output=True, text=True, check=False, env=TOOL_ENV)
    assert res.returncode == 0, res.stdout + res.stderr


def stimulus(program, rng, cycles=CYCLES):
    """One vector per cycle: every input of the program."""
    vectors = []
    for _ in range(cycles):
        v = {}
        for name, width in program.inputs.items():
            if width == 1:
                v[name] = int(rng.random() < program.rates.get(name, 0.5))
            else:
                v[name] = rng.getrandbits(width)
        vectors.append(v)
    return vectors


def simulate(programs, stimuli, workdir):
    """Builds, lints and simulates the programs in one design; per program,
    its sampled rows (register name -> value or None)."""
    d = VectorDesign()
    prefixes = build_programs(d, programs)
    d.arena.build_flow()
    top_name = d.arena.module_verilog_name(d.top)
    files = emit(d.arena, workdir / "out")
    lint_no_loops(files)
    full = []
    for t in range(len(stimuli[0])):
        row = {}
        for prefix, vectors in zip(prefixes, stimuli):
            row.update({prefix + n: v for n, v in vectors[t].items()})
        full.append(row)
    lines = compile_and_run(files, d._testbench(top_name, full, workdir), workdir, timeout=SIM_TIMEOUT)
    samples = []
    for line in lines:
        if line.startswith("S "):
            fields = line.split()[2:]
            samples.append({n: None if any(ch in f for ch in "xXzZ") else int(f, 2)
                            for n, f in zip(d.outputs, fields)})
    assert len(samples) == len(full), lines[-5:]
    return [[{r: s[prefix + r] for r in p.regs} for s in samples] for p, prefix in zip(programs, prefixes)]


def differences(got, want, limit=6):
    """The first cycles in which the simulation and the model differ."""
    out = []
    for t, (g, w) in enumerate(zip(got, want)):
        if g != w:
            diff = {r: (g[r], w[r]) for r in w if g[r] != w[r]}
            out.append(f"  cycle {t}: (simulated, predicted) {diff}")
            if len(out) == limit:
                break
    return out


class Stats:
    programs = 0
    cycles = 0
    conflicts = 0


def check_batch(programs, seeds, workdir):
    """Simulates the programs together under random inputs and compares each
    with the model."""
    return compare(programs, [stimulus(p, random.Random(s)) for p, s in zip(programs, seeds)], workdir)


def compare(programs, stimuli, workdir):
    """Simulates the programs together and compares each with the model;
    returns the simulated rows of each."""
    results = simulate(programs, stimuli, workdir)
    failures = []
    for p, vectors, got in zip(programs, stimuli, results):
        want, conflict = flow_model.predict(p, vectors)
        got = got[:len(want)]
        Stats.programs += 1
        Stats.cycles += len(want)
        if conflict is not None:
            Stats.conflicts += 1
        if got != want:
            failures.append("\n".join([show_program(p), *differences(got, want)]))
    assert not failures, "simulation differs from the model:\n" + "\n\n".join(failures)
    return results


# ---------------------------------------------------------------- programs

COND_INPUTS = ("c0", "c1", "c2")
DATA_INPUT = "d"
ALWAYS = "k1"  # an input that is always 1: cwhile over it is a loop forever


class Draw:
    """What one program's blocks are drawn from: its registers, the
    arbiters still free for a pipeline, and a budget of blocks."""

    def __init__(self, draw, regs, arbs):
        self.draw, self.regs, self.arbs = draw, regs, arbs
        self.free_arbs = list(arbs)  # arbiters without a pipeline
        self.budget = draw(st.integers(3, 18))

    def spend(self):
        self.budget -= 1
        return self.budget > 0

    # conditions and sources read any register
    def cond(self):
        d = self.draw
        kind = d(st.sampled_from(["in", "in", "bit", "less"]))
        if kind == "in":
            return In(d(st.sampled_from(COND_INPUTS)))
        reg = d(st.sampled_from(self.regs))
        if kind == "bit":
            return Bit(reg, d(st.integers(0, 3)))
        return Less(reg, d(st.integers(1, 12)))

    def src(self):
        d = self.draw
        kind = d(st.sampled_from(["inc", "const", "inc", "xor", "copy", "data"]))
        if kind == "const":
            return Const(d(st.integers(0, 255)))
        if kind == "data":
            return Data(DATA_INPUT)
        reg = d(st.sampled_from(self.regs))
        if kind == "inc":
            return Inc(reg)
        if kind == "xor":
            return Xor(reg, d(st.integers(1, 255)))
        return Copy(reg)

    def assign(self, lane):
        return Assign(self.draw(st.sampled_from(lane)), self.src())

    def step_items(self, lane, depth):
        """The content of one step: assignments (each register once) and
        now and then a zero-cycle block."""
        d = self.draw
        regs = d(st.lists(st.sampled_from(lane), min_size=1, max_size=min(2, len(lane)), unique=True))
        items = [Assign(r, self.src()) for r in regs]
        if depth < 3 and d(st.integers(0, 3)) == 3:
            items.append(self.zero_cycle(lane, depth + 1))
        return items

    def zero_cycle(self, lane, depth):
        d = self.draw
        if not d(st.booleans()):
            branches = [(self.cond(), self.step_items(lane, depth)) for _ in range(d(st.integers(1, 2)))]
            otherwise = self.step_items(lane, depth) if d(st.booleans()) else None
            return Zif(branches, otherwise)
        values = d(st.lists(st.integers(0, 5), min_size=1, max_size=3, unique=True))
        return Zswitch(d(st.sampled_from(self.regs)), [(v, self.step_items(lane, depth)) for v in values])

    def split(self, lane, n):
        """`n` lanes for blocks that may run together: disjoint when there
        are registers enough (the last ones share the first ones' else)."""
        return [lane[k % len(lane)::n] or lane[k % len(lane):k % len(lane) + 1] for k in range(n)]

    def timed(self, lane, depth):
        """A block that takes time."""
        d = self.draw
        kinds = ["seq"] * 6 + ["par", "par", "cif", "cif", "pick", "cwhile", "swhile", "dowhile", "counter",
                                "counter", "sywait", "scwait"]
        if self.arbs:
            kinds += ["zync", "zync"]
        if self.free_arbs:
            kinds.append("pip")
        if depth >= 4 or not self.spend():
            kinds = ["seq", "sywait", "scwait"] + (["zync"] if self.arbs else [])
        kind = d(st.sampled_from(kinds))
        if kind == "seq":
            n = d(st.integers(1, 4))
            items = []
            for _ in range(n):
                choice = d(st.integers(0, 9))
                if choice < 6 or depth >= 4 or self.budget <= 0:
                    items.append(self.assign(lane))
                elif choice == 6:
                    items.append(self.zero_cycle(lane, 1))
                else:
                    items.append(self.timed(lane, depth + 1))
            return Seq(items)
        if kind == "par":
            # Branches that run together write registers of their own.
            n = min(d(st.integers(1, 3)), len(lane))
            lanes = self.split(lane, n + 1)
            items = [self.timed(lanes[k], depth + 1) for k in range(n)]
            if len(lane) > n and d(st.booleans()):
                items.insert(d(st.integers(0, len(items))), self.assign(lanes[n]))
            return Par(items, d(st.booleans()))
        if kind == "cif":
            n = d(st.integers(1, 2))
            branches = [(self.cond(), self.timed(lane, depth + 1)) for _ in range(n)]
            otherwise = self.timed(lane, depth + 1) if d(st.booleans()) else None
            return Cond(branches, otherwise, d(st.integers(0, 3)) == 3)
        if kind == "pick":
            n = min(d(st.integers(0, 2)), len(lane))
            has_default = n == 0 or (len(lane) > n and d(st.booleans()))
            lanes = self.split(lane, n + 1)
            branches = [(self.cond(), self.timed(lanes[k], depth + 1)) for k in range(n)]
            return Pick(branches, self.timed(lanes[n], depth + 1) if has_default else None)
        if kind in ("cwhile", "swhile"):
            return While(self.cond(), self.timed(lane, depth + 1), kind == "swhile")
        if kind == "dowhile":
            return DoWhile(self.cond(), self.timed(lane, depth + 1))
        if kind == "counter":
            return Counter(d(st.integers(1, 4)), self.timed(lane, depth + 1))
        if kind == "sywait":
            return SyWait(d(st.integers(1, 4)))
        if kind == "scwait":
            return ScWait(self.cond())
        if kind == "zync":
            arbs = d(st.lists(st.sampled_from(self.arbs), min_size=1, max_size=min(2, len(self.arbs)), unique=True))
            binds = [Bind(a, self.cond() if d(st.integers(0, 3)) == 3 else None, d(st.integers(0, 5)) == 5,
                          d(st.sampled_from([5, 10, 10, 20]))) for a in arbs]
            return Zync(binds, self.step_items(lane, 1), d(st.booleans()) if len(binds) > 1 else False)
        arb = d(st.sampled_from(self.free_arbs))
        self.free_arbs.remove(arb)
        return Pip(arb, self.timed(lane, depth + 1), d(st.integers(0, 2)) < 2, d(st.booleans()),
                   d(st.sampled_from([5, 10, 20])))


@st.composite
def programs(draw):
    regs = {f"r{k}": draw(st.sampled_from([0, 0, 1, 3, 200])) for k in range(draw(st.integers(3, 6)))}
    inputs = {c: 1 for c in COND_INPUTS}
    inputs[DATA_INPUT] = 8
    rates = {}
    arbs = {}
    for k in range(draw(st.integers(1, 3))):
        name = f"a{k}"
        leaves = []
        for j in range(draw(st.integers(0, 2))):
            req = f"{name}_b{j}"
            inputs[req] = 1
            rates[req] = draw(st.sampled_from([0.0, 0.2, 0.5]))
            leaves.append((draw(st.sampled_from([5, 10, 20])), req))
        hold = reset = None
        if draw(st.integers(0, 3)) == 0:
            hold = f"{name}_hold"
            inputs[hold], rates[hold] = 1, 0.15
        if draw(st.integers(0, 3)) == 0:
            reset = f"{name}_rst"
            inputs[reset], rates[reset] = 1, 0.08
        arbs[name] = Arb(draw(st.integers(0, 2)), leaves, hold, reset)
    inputs[ALWAYS], rates[ALWAYS] = 1, 1.0
    d = Draw(draw, list(regs), list(arbs))
    n = min(draw(st.integers(1, 3)), len(regs))
    lanes = d.split(list(regs), n)
    blocks = []
    for k in range(n):
        # Most outermost blocks run again and again, as designs do: in a loop
        # forever, or as pipeline stages.
        how = draw(st.integers(0, 3))
        if how == 1 and d.free_arbs:
            arb = draw(st.sampled_from(d.free_arbs))
            d.free_arbs.remove(arb)
            block = Pip(arb, d.timed(lanes[k], 1), draw(st.integers(0, 2)) < 2, draw(st.booleans()),
                        draw(st.sampled_from([5, 10, 20])))
        else:
            block = d.timed(lanes[k], 0)
            if how < 3 and not isinstance(block, Pip):
                block = While(In(ALWAYS), block)
        blocks.append(block)
    for b in walk(blocks):
        if isinstance(b, Pip) and not b.auto_req:
            req = pip_request_input(b.arb)
            inputs[req], rates[req] = 1, 0.7
    for c in COND_INPUTS:
        rates[c] = draw(st.sampled_from([0.2, 0.5, 0.8]))
    return Program(regs, inputs, arbs, blocks, rates)


@settings(
    max_examples=EXAMPLES,
    deadline=None,
    derandomize=os.environ.get("VELORA_FUZZ_RANDOM") != "1",
    suppress_health_check=list(HealthCheck),
    print_blob=True,
)
@given(batch=st.lists(st.tuples(programs(), st.integers(0, 2**32 - 1)), min_size=max(1, BATCH // 2),
                      max_size=BATCH))
def random_batches(workdir, batch):
    event(f"programs per batch: {len(batch)}")
    check_batch([p for p, _ in batch], [s for _, s in batch], workdir.mktemp("flow"))


def test_random_programs_match_the_model(tmp_path_factory, capsys):
    start = time.monotonic()
    before = (Stats.programs, Stats.cycles, Stats.conflicts)
    random_batches(tmp_path_factory)
    programs, cycles, conflicts = (now - then for now, then in zip((Stats.programs, Stats.cycles, Stats.conflicts),
                                                                     before))
    with capsys.disabled():
        print(f"\n[flow model] {programs} random programs compared with the model over {cycles} cycles "
              f"({conflicts} stopped at a write conflict) in {time.monotonic() - start:.0f} s")


# ---------------------------------------------------------------- mended compositions

def vectors_of(program, cycles=CYCLES, **waves):
    """Inputs per cycle: `waves` maps an input to a function of the cycle;
    every other input is 0 (ALWAYS is 1)."""
    return [{name: int(waves[name](t)) if name in waves else int(name == ALWAYS) for name in program.inputs}
            for t in range(cycles)]


def inputs_for(*names, data=False):
    out = {n: 1 for n in names}
    out[ALWAYS] = 1
    if data:
        out[DATA_INPUT] = 8
    return out


# A body that can end in the cycle the stage enters it: the usual "if valid,
# process". The stage's entrance took the body's end directly, closing a
# combinational loop (entrance -> condition -> exit -> entrance); with the
# condition 0 for a while the stage stalled for good.
SKIPPING_BODIES = {
    "cif": lambda: Cond([(In("c0"), Seq([Assign("r0", Inc("r0"))]))]),
    "cwhile": lambda: While(In("c0"), Seq([Assign("r0", Inc("r0"))])),
    "pick_without_default": lambda: Pick([(In("c0"), Seq([Assign("r0", Inc("r0"))]))]),
}


@pytest.mark.parametrize("body", SKIPPING_BODIES)
def test_pipeline_whose_body_can_take_no_cycle_neither_loops_nor_stalls(tmp_path, body):
    p = Program({"r0": 0}, inputs_for("c0"), {"a0": Arb()}, [Pip("a0", SKIPPING_BODIES[body]())])
    vectors = vectors_of(p, c0=lambda t: t >= 5)
    (rows,) = compare([p], [vectors], tmp_path)
    counts = [r["r0"] for r in rows]
    assert counts[:7] == [0] * 7, "nothing runs while c0 is 0"
    assert counts[-1] >= 10, f"the stage stalled: {counts}"


def test_handover_to_another_stage_keeps_its_pace(tmp_path):
    """Stage a0 counts r0 and hands it to stage a1 through a zync. Without a
    loop through the arbiters it takes its next item in the cycle of the
    handover: one item every two cycles."""
    produce = Pip("a0", Seq([Assign("r0", Inc("r0")), Zync([Bind("a1")], [Assign("r1", Copy("r0"))])]))
    consume = Pip("a1", Seq([Assign("r2", Inc("r2"))]), auto_req=False)
    p = Program({"r0": 0, "r1": 0, "r2": 0}, inputs_for(pip_request_input("a1")), {"a0": Arb(), "a1": Arb()},
                [produce, consume])
    (rows,) = compare([p], [vectors_of(p, 20)], tmp_path)
    assert [r["r1"] for r in rows][:10] == [0, 0, 0, 1, 1, 2, 2, 3, 3, 4]


def test_stages_handing_a_token_to_each_other_close_no_loop(tmp_path):
    """A ring: stage a0 hands its work to stage a1 through a zync and a1
    hands it back; a front-end leaf of a0 puts one token in, in cycle 1.
    Each entrance would follow the other stage's grant in the same cycle;
    each stage takes its next item one cycle after its handover instead,
    and the token goes round."""
    first = Pip("a0", Seq([Assign("r0", Inc("r0")), Zync([Bind("a1")], [Assign("r1", Inc("r1"))])]), auto_req=False)
    second = Pip("a1", Seq([Assign("r2", Inc("r2")), Zync([Bind("a0")], [Assign("r3", Inc("r3"))])]),
                 auto_req=False)
    inputs = inputs_for("a0_b0", pip_request_input("a0"), pip_request_input("a1"))
    arbs = {"a0": Arb(leaves=[(10, "a0_b0")]), "a1": Arb()}
    p = Program({"r0": 0, "r1": 0, "r2": 0, "r3": 0}, inputs, arbs, [first, second])
    (rows,) = compare([p], [vectors_of(p, 40, a0_b0=lambda t: t == 1)], tmp_path)
    assert rows[-1]["r1"] >= 5 and rows[-1]["r3"] >= 5, rows[-1]


@pytest.mark.parametrize("where", ["end_of_body", "before_the_stage"])
def test_zync_on_the_stage_own_arbiter_closes_no_loop(tmp_path, where):
    """A zync on the arbiter of the stage it ends (or starts), with a leaf
    above the stage's own, waits for the stage to take work: it closes no
    combinational loop, and the design simulates as the model predicts (the
    stage is busy with the zync, or not yet started, so the zync waits for
    good)."""
    zync = Zync([Bind("a0", priority=20)], [Assign("r1", Inc("r1"))])
    if where == "end_of_body":
        blocks = [Pip("a0", Seq([Assign("r0", Inc("r0")), zync]))]
    else:
        blocks = [Seq([Assign("r0", Inc("r0")), zync, Pip("a0", Seq([Assign("r2", Inc("r2"))]))])]
    p = Program({"r0": 0, "r1": 0, "r2": 0}, inputs_for(), {"a0": Arb()}, blocks)
    compare([p], [vectors_of(p, 16)], tmp_path)


@pytest.mark.parametrize("restart", [4, 5, 9])
def test_counter_loop_restarted_by_its_stage_reset_runs_its_count(tmp_path, restart):
    """The stage's reset restarts it (auto_restart) and the first pass of the
    restarted counter loop skips in the restart cycle (c0 is 0 then). That
    pass was not counted (the reset's clear won over the increment), and the
    exit test of that cycle read the count of the run the reset ended (at 4
    and 5 its last pass): the restarted run made 4 passes, or 1, instead of
    3. Each pass that does not skip increments r7; r1 counts the runs."""
    loop = Counter(3, Cond([(In("c0"), Seq([Assign("r7", Inc("r7"))]))]))
    arbs = {"a0": Arb(reset="a0_rst")}
    body = Seq([loop, Assign("r1", Inc("r1"))])
    p = Program({"r1": 0, "r7": 0}, inputs_for("c0", "a0_rst"), arbs, [Pip("a0", body, auto_restart=True)])
    vectors = vectors_of(p, 30, c0=lambda t: t != restart, a0_rst=lambda t: t == restart)
    (rows,) = compare([p], [vectors], tmp_path)
    done = next(t for t in range(restart + 1, len(rows)) if rows[t]["r1"] > rows[restart]["r1"])
    assert rows[done]["r7"] - rows[restart + 1]["r7"] == 2, [(r["r1"], r["r7"]) for r in rows]


# ---------------------------------------------------------------- the harness itself

def test_a_wrong_prediction_is_reported(tmp_path, monkeypatch):
    """A model whose cycle waits last one cycle too long: the comparison
    names the program and the first cycle that differs."""
    original = flow_model.SyWaitB.__init__

    def one_too_long(self, sim, n, ctl):
        original(self, sim, n + 1, ctl)

    monkeypatch.setattr(flow_model.SyWaitB, "__init__", one_too_long)
    p = Program({"r0": 0}, inputs_for(), {}, [Seq([SyWait(3), Assign("r0", Const(7))])])
    with pytest.raises(AssertionError) as e:
        compare([p], [vectors_of(p, 10)], tmp_path)
    assert "sywait 3" in str(e.value) and "cycle 5: (simulated, predicted) {'r0': (7, 0)}" in str(e.value)


def test_a_combinational_loop_is_reported(tmp_path):
    """The lint of the harness refuses circular logic: here an arbiter whose
    master acknowledge is its own leaf's acknowledge."""
    d = VectorDesign()
    a = d.arena
    arb = a.mk_arb("arb", 0)
    leaf = a.arb_add_leaf(arb, 10)
    a.mark_as_io(a.arb_get_leaf_req_wire(arb, leaf), True, "req")
    d.inputs["req"] = 1
    d.probe("ack", a.arb_get_leaf_ack_wire(arb, leaf))
    a.arb_set_master_ack(arb, a.arb_get_leaf_ack_wire(arb, leaf))
    d.end_components()
    a.set_top_module(d.top)
    a.build_flow()
    files = emit(a, tmp_path / "out")
    with pytest.raises(AssertionError, match="UNOPTFLAT"):
        lint_no_loops(files)


def test_parallel_block_restarted_in_its_reset_cycle_forgets_the_ended_run(tmp_path):
    """A par_auto in a stage restarted by its reset: the long branch of the
    ended run had finished (its end recorded), the other branch of the new
    run skips in the restart cycle. The recorded end made the block look
    complete in that cycle, so the new branch's end was not recorded, the
    reset cleared the old one, and the block waited for good."""
    branches = [Cond([(In("c0"), Seq([Assign("r0", Inc("r0"))] * 3))]), Seq([Assign("r1", Inc("r1"))])]
    body = Seq([Par(branches), Assign("r2", Inc("r2"))])
    p = Program({"r0": 0, "r1": 0, "r2": 0}, inputs_for("c0", "a0_rst"), {"a0": Arb(reset="a0_rst")},
                [Pip("a0", body, auto_restart=True)])
    (rows,) = compare([p], [vectors_of(p, 20, c0=lambda t: t != 2, a0_rst=lambda t: t == 2)], tmp_path)
    assert [r["r2"] for r in rows][4:8] == [0, 1, 1, 1], "the restarted run ends 3 cycles after the restart"
    assert rows[-1]["r2"] >= 3


def test_only_the_predecessor_that_closes_a_loop_waits(tmp_path):
    """A stage inside a do-while, beside a zync on the stage's own arbiter:
    the do-while's back edge (the end of the zync) would close a loop into
    the stage's entrance and goes through a state; the design's start does
    not, and the stage takes its first item at once."""
    stage = Pip("a0", Seq([Assign("r0", Inc("r0"))]))
    zync = Zync([Bind("a0", priority=20)], [Assign("r1", Inc("r1"))])
    p = Program({"r0": 0, "r1": 0}, inputs_for(), {"a0": Arb()}, [DoWhile(In(ALWAYS), Par([stage, zync], False))])
    (rows,) = compare([p], [vectors_of(p, 12)], tmp_path)
    assert [r["r0"] for r in rows][:4] == [0, 0, 1, 2]


# A stage entered while its arbiter holds it (its parent stage is not held):
# what its body ends in that cycle belongs to the run entered in it.
HELD_ENTRY_BODIES = {
    # The pass that skipped in the held cycle was not counted (the hold's
    # keep ranked above the increment): 4 passes instead of 3.
    "counter_loop": lambda: Counter(3, Cond([(In("c0"), Seq([Assign("r1", Inc("r1"))]))])),
    # Both branches ended in the held cycle: the block could not exit and
    # recorded nothing, and waited for good.
    "par": lambda: Par([Cond([(In("c0"), Seq([Assign("r1", Inc("r1"))]))]),
                        Cond([(In("c0"), Seq([Assign("r0", Inc("r0"))]))])]),
}


@pytest.mark.parametrize("body", HELD_ENTRY_BODIES)
def test_a_stage_entered_while_held_counts_what_its_body_ends_then(tmp_path, body):
    inner = Pip("a1", Seq([HELD_ENTRY_BODIES[body](), Assign("r2", Inc("r2"))]))
    outer = Pip("a0", Seq([Assign("r3", Inc("r3")), inner]))
    p = Program({"r0": 0, "r1": 0, "r2": 0, "r3": 0}, inputs_for("c0", "a1_hold"),
                {"a0": Arb(), "a1": Arb(hold="a1_hold")}, [outer])
    (rows,) = compare([p], [vectors_of(p, 16, c0=lambda t: t != 1, a1_hold=lambda t: t == 1)], tmp_path)
    assert rows[-1]["r2"] >= 2, [r["r2"] for r in rows]
