"""Zync blocks and pipeline stages simulated cycle by cycle with Icarus
Verilog (and linted with Verilator).

Each design is driven with input vectors, one per cycle after master reset
(cycle 0 is the cycle of the start pulse). Every sampled output is compared
with a reference model written here from the rules of the blocks, not from
the generated logic:

- a state is entered in the cycle after its predecessor exits; a state that
  is held keeps its value and neither exits nor assigns; a reset clears it
  unless it is entered in the same cycle;
- a zync state requests each bound leaf (under the bind's condition) and is
  left, assigning, only in a cycle in which its grant holds;
- a leaf is acknowledged while it requests, no leaf of higher priority
  requests and the master acknowledge (a pipeline's entrance) is 1;
- a pipeline's entrance fires on the start pulse, when its body exits, when
  its wait state exits and on its restart pulse; from it the body is entered
  when the master request is 1, the wait state otherwise.
Pipelines whose body is a loop are checked by the order of what the body
does instead.
"""
import random

import pytest

import _velora
from design_tools import flow_block
from verilog_tools import needs_iverilog
from vector_sim import VectorDesign

pytestmark = needs_iverilog

ACK_ONE = int(_velora.ArbSamePriPolicy.AckOne)
PLUS = int(_velora.LogicOp.ArithPlus)
BLOCKER_PRIORITY = 20  # above the default leaf priority 10


class ArbSim(VectorDesign):
    """A top module (or a sub-module, for the blocks) with counters that are
    output ports, arbiters and input-driven leaves. Inputs a vector does
    not name are 0."""

    def __init__(self):
        super().__init__()
        self.in_port("spare")  # the test bench drives at least one input

    def counter(self, name, width=8):
        a = self.arena
        r = a.mk_reg(name, width)
        a.set_reg_reset(r, a.mk_val(f"{name}0", width, 0))
        self.probe(name, r)
        return r

    def in_port(self, name):
        return self.input(name, 1)

    def input_leaf(self, arb, priority, name):
        """A plain leaf whose request is the input `name`."""
        i = self.arena.arb_add_leaf(arb, priority)
        self.arena.mark_as_io(self.arena.arb_get_leaf_req_wire(arb, i), True, name)
        self.inputs[name] = 1
        return i

    def flow(self, module=None):
        self.end_components()
        self.arena.set_top_module(self.top)
        self.arena.track_module_at_flow_init(module or self.top)

    def block(self, block):
        return flow_block(self.arena, block)

    def inc(self, reg):
        """reg <- reg + 1, as one assignment."""
        a = self.arena
        a.gen_basic_assign(reg, a.mk_expression("inc", PLUS, reg, 1))

    def seq_of_incs(self, regs):
        with self.block(self.arena.mk_flow_block_seq("body")):
            for r in regs:
                self.inc(r)

    def leaf_ports(self, arb, index, req=None, ack=None):
        if req:
            self.probe(req, self.arena.arb_get_leaf_req_wire(arb, index))
        if ack:
            self.probe(ack, self.arena.arb_get_leaf_ack_wire(arb, index))

    def simulate(self, tmp_path, vectors, module=None):
        self.arena.finalize_flow_procedure()
        self.arena.untrack_module_at_flow_init(module or self.top)
        full = [{n: v.get(n, 0) for n in self.inputs} for v in vectors]
        return self.run(tmp_path, full, top_module_set=True)


def table(samples, names):
    """The samples restricted to `names`, for readable failures."""
    return [{n: s[n] for n in names} for s in samples]


# ---------------------------------------------------------------- zync reference

class Zync:
    """A zync element of a sequence: `binds` are (arbiter, condition input or
    None, auto_ack); `reg` is incremented when it is granted."""

    def __init__(self, binds, match_all, reg):
        self.binds, self.match_all, self.reg = binds, match_all, reg


def model_sequence(elements, vectors, blockers):
    """Per cycle: the value of every counter and, per zync element and bind,
    the request and the acknowledge. `elements` are counter names (one state
    each) or `Zync`s; `blockers` maps an arbiter to the input of its blocking
    leaf (priority above the zync leaves)."""
    values = {}
    for e in elements:
        values[e.reg if isinstance(e, Zync) else e] = 0
    active = None  # index of the active element
    rows = []
    for t, v in enumerate(vectors):
        row = dict(values)
        fired = False
        for k, e in enumerate(elements):
            if not isinstance(e, Zync):
                continue
            terms = []
            for b, (arb, cond, auto_ack) in enumerate(e.binds):
                req = int(active == k and (cond is None or v[cond] == 1))
                ack = 1 if auto_ack else int(req and not v[blockers[arb]])
                row[f"req{k}_{b}"] = req
                if not auto_ack:
                    row[f"ack{k}_{b}"] = ack
                terms.append(ack and (cond is None or v[cond] == 1))
            if active == k:
                fired = all(terms) if e.match_all else any(terms)
        if active is not None and not isinstance(elements[active], Zync):
            fired = True
        rows.append(row)
        if fired:
            e = elements[active]
            reg = e.reg if isinstance(e, Zync) else e
            values[reg] += 1
        # The sequence is entered in the cycle after the start pulse.
        if t == 0:
            active = 0
        elif fired:
            active = active + 1 if active + 1 < len(elements) else None
    return rows


class SequenceDesign:
    """A sequence of counter states and zync blocks in the top module, with
    arbiters whose blocking leaves are inputs."""

    def __init__(self, arbiters, elements):
        self.d = d = ArbSim()
        a = d.arena
        self.arbs = {name: a.mk_arb(name, ACK_ONE) for name in arbiters}
        self.blockers = {}
        for name, arb in self.arbs.items():
            self.blockers[name] = f"blk_{name}"
            d.input_leaf(arb, BLOCKER_PRIORITY, f"blk_{name}")
        self.conds = {}
        self.elements = elements
        regs = {}
        for e in elements:
            reg = e.reg if isinstance(e, Zync) else e
            if reg not in regs:
                regs[reg] = d.counter(reg)
            if isinstance(e, Zync):
                for _, cond, _ in e.binds:
                    if cond and cond not in self.conds:
                        self.conds[cond] = d.in_port(cond)
        d.flow()
        with d.block(a.mk_flow_block_seq("main")):
            for k, e in enumerate(elements):
                if not isinstance(e, Zync):
                    d.inc(regs[e])
                    continue
                binds = [(self.arbs[arb], None, auto_ack, self.conds.get(cond)) for arb, cond, auto_ack in e.binds]
                leaves = [a.arb_leaf_count(self.arbs[arb]) for arb, _, _ in e.binds]  # one bind per arbiter
                if len(binds) == 1 and binds[0][3] is None:
                    z = a.mk_flow_block_zync(f"z{k}", binds[0][0], auto_ack=binds[0][2])
                else:
                    z = a.mk_flow_block_zync_multi(f"z{k}", binds, e.match_all)
                with d.block(z):
                    d.inc(regs[e.reg])
                for b, (arb, _, auto_ack) in enumerate(e.binds):
                    d.leaf_ports(self.arbs[arb], leaves[b], req=f"req{k}_{b}",
                                 ack=None if auto_ack else f"ack{k}_{b}")

    def check(self, tmp_path, vectors):
        samples = self.d.simulate(tmp_path, vectors)
        want = model_sequence(self.elements, vectors, self.blockers)
        names = list(want[0])
        assert table(samples, names) == want
        return samples


def test_zync_in_a_sequence_hands_on_once_in_the_cycle_after_its_grant(tmp_path):
    """Regression: the zync's state was its exit, so what followed it started
    in every cycle it waited. The blocking leaf is released in cycles 0, 8
    and 11: the first zync requests from cycle 2 and is granted in cycle 8,
    the state after it runs once, in cycle 9; the second zync is granted in
    cycle 11."""
    elements = ["mark", Zync([("arb", None, False)], False, "x"), "y", Zync([("arb", None, False)], False, "x"),
                "done"]
    s = SequenceDesign(["arb"], elements)
    vectors = [{"blk_arb": 0 if t in (0, 8, 11) else 1} for t in range(16)]
    samples = s.check(tmp_path, vectors)
    assert [t for t, r in enumerate(samples) if r["req1_0"]] == list(range(2, 9))
    assert [t for t, r in enumerate(samples) if r["ack1_0"]] == [8]
    assert [r["x"] for r in samples][8:10] == [0, 1]
    assert [r["y"] for r in samples][9:] == [0] + [1] * 6  # once, in the cycle after the grant
    assert [t for t, r in enumerate(samples) if r["ack3_0"]] == [11]
    assert [r["done"] for r in samples][12:] == [0, 1, 1, 1]


def test_auto_ack_makes_the_zync_one_state(tmp_path):
    elements = ["mark", Zync([("arb", None, True)], False, "x"), "y"]
    s = SequenceDesign(["arb"], elements)
    samples = s.check(tmp_path, [{"blk_arb": 1}] * 8)  # the blocker never lets go
    assert [t for t, r in enumerate(samples) if r["req1_0"]] == [2]
    assert [r["x"] for r in samples][2:5] == [0, 1, 1]
    assert [r["y"] for r in samples][3:6] == [0, 1, 1]


@pytest.mark.parametrize("with_conds", [False, True], ids=["plain", "conditions"])
@pytest.mark.parametrize("match_all", [False, True], ids=["any", "all"])
def test_multi_bind_grants(tmp_path, match_all, with_conds):
    ca, cb = ("ca", "cb") if with_conds else (None, None)
    zync = Zync([("arbA", ca, False), ("arbB", cb, False)], match_all, "x")
    elements = ["mark", zync, zync, zync, "done"]
    s = SequenceDesign(["arbA", "arbB"], elements)
    rng = random.Random(f"multi-{match_all}-{with_conds}")
    vectors = []
    for _ in range(60):
        v = {"blk_arbA": int(rng.random() < 0.3), "blk_arbB": int(rng.random() < 0.3)}
        if with_conds:
            v.update(ca=int(rng.random() < 0.7), cb=int(rng.random() < 0.7))
        vectors.append(v)
    samples = s.check(tmp_path, vectors)
    assert samples[-1]["done"] == 1, "the vectors should let all three zyncs pass"


# ---------------------------------------------------------------- pipeline reference

def model_pipeline(n_states, vectors, auto_req=True, go=None, hold=None, reset=None, auto_restart=False,
                   front=None):
    """Per cycle: the body counters c0.. (state i increments ci), the
    pipeline leaf's acknowledge "pack" and, with a front-end leaf of higher
    priority whose request is the input `front`, its acknowledge "fack"."""
    counts = [0] * n_states
    body = [0] * n_states
    wait = 0
    rows = []
    for t, v in enumerate(vectors):
        held = bool(hold and v[hold])
        rst = bool(reset and v[reset])
        live = not held and not rst
        preq = 1 if auto_req else v[go]
        freq = v[front] if front else 0
        entrance = t == 0 or (wait and live) or (body[-1] and live) or (rst and auto_restart)
        mreq = int(preq or freq)
        row = {f"c{i}": counts[i] for i in range(n_states)}
        row["pack"] = int(preq and entrance and not freq)
        if front:
            row["fack"] = int(freq and entrance)
        rows.append(row)
        fires = [bool(body[i] and live) for i in range(n_states)]
        for i in range(n_states):
            if fires[i]:
                counts[i] += 1

        def next_state(cur, trigger):
            if trigger:
                return 1
            if rst:
                return 0
            return cur if held else 0

        body = [next_state(body[0], entrance and mreq)] + [next_state(body[i], fires[i - 1])
                                                            for i in range(1, n_states)]
        wait = next_state(wait, entrance and not mreq)
    return rows


class PipelineDesign:
    """A pipeline bound to arbiter "arb" whose body is a sequence of
    `n_states` counter increments; in the top module, or in a sub-module
    while the arbiter stays in the top module."""

    def __init__(self, n_states, auto_req=True, hold=False, reset=False, auto_restart=False, front=False,
                 in_sub_module=False):
        self.d = d = ArbSim()
        a = d.arena
        self.n = n_states
        self.kw = dict(auto_req=auto_req, auto_restart=auto_restart)
        arb = a.mk_arb("arb", ACK_ONE)
        if front:
            d.input_leaf(arb, 5, "front")
            d.leaf_ports(arb, 0, ack="fack")
            self.kw["front"] = "front"
        if hold:
            a.arb_set_hold(arb, d.in_port("hold"))
            self.kw["hold"] = "hold"
        if reset:
            a.arb_set_reset(arb, d.in_port("rst"))
            self.kw["reset"] = "rst"
        owner = d.top
        if in_sub_module:
            owner = a.mk_module("stage")
            a.track_module_at_com_init(owner)
        counters = [d.counter(f"c{i}") for i in range(n_states)]
        if in_sub_module:
            a.untrack_module_at_com_init(owner)
        self.owner = owner
        d.flow(owner)
        with d.block(a.mk_flow_block_pip("p", arb, 1, auto_req, auto_restart)):
            d.seq_of_incs(counters)
        leaf = a.arb_leaf_count(arb) - 1
        d.leaf_ports(arb, leaf, ack="pack")
        if not auto_req:
            a.mark_as_io(a.arb_get_leaf_req_wire(arb, leaf), True, "go")
            d.inputs["go"] = 1
            self.kw["go"] = "go"

    def check(self, tmp_path, vectors):
        samples = self.d.simulate(tmp_path, vectors, self.owner)
        want = model_pipeline(self.n, vectors, **self.kw)
        assert table(samples, list(want[0])) == want
        return samples


def counters_of(samples, n):
    return [[r[f"c{i}"] for i in range(n)] for r in samples]


def test_pipeline_with_auto_req_reenters_its_body_after_every_run(tmp_path):
    p = PipelineDesign(2)
    samples = p.check(tmp_path, [{}] * 12)
    # Back to back: the body's two states alternate, never passing a wait state.
    assert [r["c0"] for r in samples] == [0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5]
    assert [r["pack"] for r in samples] == [1, 0] * 6


def test_pipeline_without_auto_req_enters_its_body_only_after_an_acknowledged_request(tmp_path):
    p = PipelineDesign(3, auto_req=False)
    rng = random.Random("go")
    vectors = [{"go": 0}] * 4 + [{"go": 1}] + [{"go": int(rng.random() < 0.3)} for _ in range(40)]
    samples = p.check(tmp_path, vectors)
    # Idle, the stage is at its entrance in every cycle; the first request
    # is acknowledged at once and the body starts in the next cycle.
    assert [r["pack"] for r in samples[:5]] == [0, 0, 0, 0, 1]
    assert samples[5]["c0"] == 0 and samples[6]["c0"] == 1


def test_held_pipeline_stalls_its_body_without_firing_a_state_twice_or_together(tmp_path):
    """Regression: hold set every state register of the body to 1, so when
    the hold was released all states fired at once."""
    p = PipelineDesign(3, hold=True)
    rng = random.Random("hold")
    pattern = [0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 1, 1, 1, 1, 0, 0, 1]
    vectors = [{"hold": h} for h in pattern] + [{"hold": int(rng.random() < 0.4)} for _ in range(50)]
    samples = p.check(tmp_path, vectors)
    rows = counters_of(samples, 3)
    order = []
    for before, after, v in zip(rows, rows[1:], vectors):
        changed = [i for i in range(3) if after[i] != before[i]]
        assert len(changed) <= 1, (before, after)  # never two states together
        if changed:
            assert not v["hold"]  # nothing fires while held
            order.extend(changed)
    assert order == [i % 3 for i in range(len(order))]  # in body order, none twice
    assert len(order) > 20


@pytest.mark.parametrize("auto_restart", [True, False], ids=["restart", "stop"])
def test_user_reset_restarts_the_pipeline_only_with_auto_restart(tmp_path, auto_restart):
    p = PipelineDesign(3, reset=True, auto_restart=auto_restart)
    pulses = {5, 13, 14, 22}
    vectors = [{"rst": int(t in pulses)} for t in range(30)]
    samples = p.check(tmp_path, vectors)
    rows = counters_of(samples, 3)
    if auto_restart:
        # After each pulse the body starts over from its first state.
        assert rows[6] == rows[5] and rows[7][0] == rows[6][0] + 1
        assert rows[-1] != rows[23]
    else:
        # Without restart the stage stays stopped after the first reset.
        assert all(r == rows[6] for r in rows[6:])


def test_pipeline_with_hold_and_reset_and_requests(tmp_path):
    p = PipelineDesign(2, auto_req=False, hold=True, reset=True, auto_restart=True)
    rng = random.Random("all")
    vectors = [{"go": int(rng.random() < 0.6), "hold": int(rng.random() < 0.3), "rst": int(rng.random() < 0.08)}
               for _ in range(80)]
    p.check(tmp_path, vectors)


def test_pipeline_in_a_sub_module_gates_the_acknowledges_of_a_top_arbiter(tmp_path):
    """Regression: the top module's arbiter was built before the sub-module
    compiled the pipeline that sets its master acknowledge."""
    p = PipelineDesign(3, front=True, in_sub_module=True)
    rng = random.Random("front")
    vectors = [{"front": int(rng.random() < 0.5)} for _ in range(40)]
    samples = p.check(tmp_path, vectors)
    # The front-end leaf is acknowledged only when the stage accepts work.
    assert any(r["fack"] for r in samples)
    assert sum(r["fack"] for r in samples) < sum(v["front"] for v in vectors)


# ---------------------------------------------------------------- loops as bodies

ITERATIONS = 3
RUN = ["a", "b"] * ITERATIONS + ["c"]  # the counters one run of the body increments, in order


def loop_body_pipeline(hold=False, reset=False, auto_restart=False):
    """A pipeline (auto_req) whose body runs a counter loop of ITERATIONS
    steps (a <- a + 1, b <- b + 1), waits two cycles and then increments c."""
    d = ArbSim()
    a = d.arena
    arb = a.mk_arb("arb", ACK_ONE)
    if hold:
        a.arb_set_hold(arb, d.in_port("hold"))
    if reset:
        a.arb_set_reset(arb, d.in_port("rst"))
    regs = {n: d.counter(n) for n in "abc"}
    d.flow()
    with d.block(a.mk_flow_block_pip("p", arb, 1, True, auto_restart)):
        with d.block(a.mk_flow_block_seq("body")):
            with d.block(a.mk_flow_block_counter_loop("loop", ITERATIONS)):
                with d.block(a.mk_flow_block_seq("step")):
                    d.inc(regs["a"])
                    d.inc(regs["b"])
            with d.block(a.mk_flow_block_sywait("pause", 2)):
                pass
            d.inc(regs["c"])
    return d


def increments(samples):
    """(cycle, counter) for every increment, by the cycle its state fired in."""
    out = []
    for t, (before, after) in enumerate(zip(samples, samples[1:])):
        changed = [n for n in "abc" if after[n] != before[n]]
        assert len(changed) <= 1, (t, before, after)  # never two states together
        for n in changed:
            assert after[n] == before[n] + 1, (t, n)
            out.append((t, n))
    return out


def test_held_loop_body_stalls_without_firing_a_state_twice_or_together(tmp_path):
    d = loop_body_pipeline(hold=True)
    rng = random.Random("loop-hold")
    vectors = [{"hold": int(rng.random() < 0.35)} for _ in range(90)]
    samples = d.simulate(tmp_path, vectors)
    fired = increments(samples)
    assert all(not vectors[t]["hold"] for t, _ in fired)  # nothing fires while held
    order = [n for _, n in fired]
    assert order == (RUN * len(order))[:len(order)]  # every run whole and in order
    assert order.count("c") >= 3
    # Unheld, every run takes the same number of cycles: the stage re-enters
    # its body at once after each run.
    samples = loop_body_pipeline().simulate(tmp_path / "free", [{}] * 60)
    c_cycles = [t for t, n in increments(samples) if n == "c"]
    assert len(c_cycles) >= 3
    assert len({b - a for a, b in zip(c_cycles, c_cycles[1:])}) == 1, c_cycles


@pytest.mark.parametrize("auto_restart", [True, False], ids=["restart", "stop"])
def test_reset_restarts_a_loop_body_from_its_first_step(tmp_path, auto_restart):
    d = loop_body_pipeline(reset=True, auto_restart=auto_restart)
    pulses = [9, 21, 22, 40]
    vectors = [{"rst": int(t in pulses)} for t in range(70)]
    samples = d.simulate(tmp_path, vectors)
    fired = increments(samples)
    assert not any(t in pulses for t, _ in fired)  # nothing fires in a reset cycle
    if not auto_restart:
        assert all(t < pulses[0] for t, _ in fired)  # stopped for good
        return
    bounds = [-1] + pulses + [len(vectors)]
    for lo, hi in zip(bounds, bounds[1:]):
        order = [n for t, n in fired if lo < t < hi]
        assert order == (RUN * (len(order) + 1))[:len(order)], (lo, hi, order)  # a fresh run after each pulse
    assert [n for t, n in fired if 22 < t < 40][:len(RUN)] == RUN
