"""Conditional blocks simulated cycle by cycle with Icarus Verilog (and linted
with Verilator): which branch runs, when it starts, and when the block is
left."""
from contextlib import contextmanager

import pytest

from test_simulation import after_reset, new_design, run, runs
from verilog_tools import needs_iverilog

pytestmark = needs_iverilog


class Sim:
    """A top module whose registers (name -> (width, reset value)) are all
    output ports; flow blocks are added at the flow stage."""

    def __init__(self, regs):
        self.a, self.top = new_design()
        a = self.a
        a.track_module_at_com_init(self.top)
        self.ports = {}
        for name, (width, init) in regs.items():
            r = a.mk_reg(name, width)
            a.set_reg_reset(r, a.mk_val(f"{name}0", width, init))
            a.mark_as_io(r, False, name)
            setattr(self, name, r)
            self.ports[name] = width
        a.untrack_module_at_com_init(self.top)
        a.set_top_module(self.top)
        a.track_module_at_flow_init(self.top)

    @contextmanager
    def block(self, factory, *args):
        b = getattr(self.a, f"mk_flow_block_{factory}")(*args)
        self.a.initialize_flow_block(b)
        yield b
        self.a.check_flow_block_prefinalize(b)
        self.a.finalize_flow_block(b)

    def assign(self, des, *values):
        for v in values:
            self.a.gen_basic_assign(des, v)

    def seq(self, des, *values):
        with self.block("seq", "s"):
            self.assign(des, *values)

    def simulate(self, tmp_path, cycles=16):
        self.a.finalize_flow_procedure()
        self.a.untrack_module_at_flow_init(self.top)
        rows = run(self.a, tmp_path, self.ports, cycles)
        return {name: after_reset(rows, name) for name in self.ports}


def values(trace):
    """The successive values of a register."""
    return [v for v, _ in runs(trace)]


# ---------------------------------------------------------------- cif / cselif / cselse

BRANCH_VALUES = {"A": [1, 2], "B": [3], "C": [4, 5, 6]}


@pytest.mark.parametrize("c, d, taken", [(1, 0, "A"), (0, 1, "B"), (1, 1, "A"), (0, 0, "C")])
def test_cond_chain_runs_the_first_true_branch_and_continues_after_it(tmp_path, c, d, taken):
    s = Sim({"c": (1, c), "d": (1, d), "mark": (1, 0), "x": (8, 0), "done": (1, 0)})
    with s.block("seq", "main"):
        s.assign(s.mark, 1)
        with s.block("cif", "h", s.c):
            s.seq(s.x, *BRANCH_VALUES["A"])
        with s.block("cselif", "e1", s.d):
            s.seq(s.x, *BRANCH_VALUES["B"])
        with s.block("cselse", "e2"):
            s.seq(s.x, *BRANCH_VALUES["C"])
        s.assign(s.done, 1)
    v = s.simulate(tmp_path)
    expected = BRANCH_VALUES[taken]
    assert values(v["x"]) == [0] + expected
    start = v["mark"].index(1)
    # the condition is tested as the block is entered: the branch's first
    # state follows the previous element directly
    assert v["x"].index(expected[0]) == start + 1
    assert [n for _, n in runs(v["x"])][1:-1] == [1] * (len(expected) - 1)
    # the next element follows the taken branch's last state
    assert v["done"].index(1) == v["x"].index(expected[-1]) + 1


@pytest.mark.parametrize("head, skip_cycles", [("cif", 0), ("sif", 1)])
@pytest.mark.parametrize("c, d", [(0, 0), (1, 0), (0, 1)])
def test_chain_without_else_is_left_at_once_when_nothing_holds(tmp_path, head, skip_cycles, c, d):
    s = Sim({"c": (1, c), "d": (1, d), "mark": (1, 0), "x": (8, 0), "done": (1, 0)})
    with s.block("seq", "main"):
        s.assign(s.mark, 1)
        with s.block(head, "h", s.c):
            s.seq(s.x, 1)
        with s.block("cselif", "e1", s.d):
            s.seq(s.x, 2)
        s.assign(s.done, 1)
    v = s.simulate(tmp_path)
    start = v["mark"].index(1)
    if not (c or d):
        assert values(v["x"]) == [0]
        assert v["done"].index(1) == start + 1 + skip_cycles
    else:
        assert values(v["x"]) == [0, 1 if c else 2]
        assert v["x"].index(1 if c else 2) == start + 1 + skip_cycles
        assert v["done"].index(1) == start + 2 + skip_cycles


@pytest.mark.parametrize("head, taken", [("cif", False), ("sif", True)])
def test_sif_tests_its_condition_in_the_next_cycle(tmp_path, head, taken):
    """The element before the block sets the condition: a cif tests it in the
    same cycle (still 0), a sif one cycle later (already 1)."""
    s = Sim({"c": (1, 0), "x": (8, 0), "done": (1, 0)})
    with s.block("seq", "main"):
        s.assign(s.c, 1)
        with s.block(head, "h", s.c):
            s.seq(s.x, 7)
        s.assign(s.done, 1)
    v = s.simulate(tmp_path)
    assert values(v["c"]) == [0, 1]
    assert values(v["x"]) == ([0, 7] if taken else [0])
    assert v["done"].index(1) == v["c"].index(1) + (3 if taken else 1)


# ---------------------------------------------------------------- zif / zelif / zelse

@pytest.mark.parametrize(
    "c, d, final",
    [(1, 0, {"x": 1, "y": 1, "z": 0}), (1, 1, {"x": 1, "y": 1, "z": 0}),
     (0, 1, {"x": 2, "y": 0, "z": 1}), (0, 0, {"x": 3, "y": 0, "z": 2})],
)
def test_zif_chain_applies_one_branch_in_the_one_state_of_its_element(tmp_path, c, d, final):
    """z is first assigned in the zelif: with c true neither its zelif nor the
    zelse value may apply (a later branch never follows a taken one)."""
    s = Sim({"c": (1, c), "d": (1, d), "mark": (1, 0), "x": (8, 0), "y": (8, 0), "z": (8, 0), "done": (1, 0)})
    with s.block("seq", "main"):
        s.assign(s.mark, 1)
        with s.block("zif", "h", s.c):
            s.assign(s.x, 1)
            s.assign(s.y, 1)
        with s.block("zelif", "e1", s.d):
            s.assign(s.x, 2)
            s.assign(s.z, 1)
        with s.block("zelse", "e2"):
            s.assign(s.x, 3)
            s.assign(s.z, 2)
        s.assign(s.done, 1)
    v = s.simulate(tmp_path)
    start = v["mark"].index(1)
    for reg, value in final.items():
        assert values(v[reg]) == ([0, value] if value else [0]), reg
        if value:
            assert v[reg].index(value) == start + 1, reg
    assert v["done"].index(1) == start + 2


# ---------------------------------------------------------------- zstate / zcase

@pytest.mark.parametrize("sel, x, y", [(0, 10, 0), (1, 11, 1), (2, 0, 0), (3, 0, 2)])
def test_zstate_applies_the_matching_case(tmp_path, sel, x, y):
    s = Sim({"sel": (2, sel), "mark": (1, 0), "x": (8, 0), "y": (8, 0), "done": (1, 0)})
    with s.block("seq", "main"):
        s.assign(s.mark, 1)
        with s.block("zstate", "sw", s.sel):
            with s.block("zcase", "k0", 0):
                s.assign(s.x, 10)
            with s.block("zcase", "k1", 1):
                s.assign(s.x, 11)
                s.assign(s.y, 1)
            with s.block("zcase", "k3", 3):
                s.assign(s.y, 2)
        s.assign(s.done, 1)
    v = s.simulate(tmp_path)
    start = v["mark"].index(1)
    for reg, value in (("x", x), ("y", y)):
        assert values(v[reg]) == ([0, value] if value else [0]), reg
        if value:
            assert v[reg].index(value) == start + 1
    assert v["done"].index(1) == start + 2


def negative_cases(width):
    """(match value, x) of the zcases of a selector of `width` bits: negative
    values stand for their two's complement in that width."""
    cases = [(-1, 1), (-2, 2), (5, 3)]
    if width >= 31:
        cases.append((2**31 - 1, 4))
    if width >= 32:
        cases.append((-(2**31), 5))
    return cases


@pytest.mark.parametrize("width, sel, x", [
    (4, 15, 1), (4, 14, 2), (4, 5, 3), (4, 0, 0),
    (32, 2**32 - 1, 1), (32, 2**32 - 2, 2), (32, 2**31, 5), (32, 2**31 - 1, 4),
    # 2^32 - 1 is what -1 written as a 32-bit integer would match
    (40, 2**40 - 1, 1), (40, 2**40 - 2, 2), (40, 2**40 - 2**31, 5), (40, 2**32 - 1, 0), (40, 5, 3),
    (64, 2**64 - 1, 1), (64, 2**63, 0),
])
def test_negative_zcase_values_match_their_twos_complement_in_the_selector_width(tmp_path, width, sel, x):
    """Regression: negative zcase values were refused for every selector as
    never matching, though -1 matched a 32-bit selector with every bit set."""
    s = Sim({"sel": (width, sel), "mark": (1, 0), "x": (8, 0), "done": (1, 0)})
    with s.block("seq", "main"):
        s.assign(s.mark, 1)
        with s.block("zstate", "sw", s.sel):
            for value, result in negative_cases(width):
                with s.block("zcase", f"k{result}", value):
                    s.assign(s.x, result)
        s.assign(s.done, 1)
    v = s.simulate(tmp_path)
    start = v["mark"].index(1)
    assert values(v["x"]) == ([0, x] if x else [0])
    if x:
        assert v["x"].index(x) == start + 1
    assert v["done"].index(1) == start + 2


# ---------------------------------------------------------------- pick

@pytest.mark.parametrize("c, d", [(1, 0), (0, 1), (1, 1), (0, 0)])
def test_pick_runs_every_true_branch_and_the_default_only_when_none_holds(tmp_path, c, d):
    s = Sim({"c": (1, c), "d": (1, d), "mark": (1, 0), "x": (8, 0), "y": (8, 0), "z": (8, 0)})
    with s.block("seq", "main"):
        s.assign(s.mark, 1)
        with s.block("pick", "p"):
            with s.block("pif", "b1", s.c):
                s.seq(s.x, 1)
            with s.block("pif", "b2", s.d):
                s.seq(s.y, 1, 2)
            with s.block("pidef", "df"):
                s.seq(s.z, 5)
    v = s.simulate(tmp_path)
    start = v["mark"].index(1)
    assert values(v["x"]) == ([0, 1] if c else [0])
    assert values(v["y"]) == ([0, 1, 2] if d else [0])
    assert values(v["z"]) == ([0] if c or d else [0, 5])
    # every branch that runs starts as the block is entered
    for reg, first, runs_ in (("x", 1, c), ("y", 1, d), ("z", 5, not (c or d))):
        if runs_:
            assert v[reg].index(first) == start + 1, reg


# ---------------------------------------------------------------- exits of parallel blocks

@pytest.mark.parametrize("kind", ["cif", "pick"])
@pytest.mark.parametrize("c", [0, 1])
def test_parallel_block_waits_for_a_branch_that_may_skip(tmp_path, kind, c):
    """Regression: a cif (or pick) without else reported its body's cycle
    count although it is left at once when its condition is false; the
    parallel block took it for its longest branch and left while the other
    branch still ran."""
    s = Sim({"c": (1, c), "x": (8, 0), "y": (8, 0), "done": (1, 0)})
    with s.block("seq", "main"):
        with s.block("par_auto", "p"):
            if kind == "cif":
                with s.block("cif", "h", s.c):
                    s.seq(s.x, 1, 2, 3)
            else:
                with s.block("pick", "h"):
                    with s.block("pif", "b", s.c):
                        s.seq(s.x, 1, 2, 3)
            s.seq(s.y, 1, 2)
        s.assign(s.done, 1)
    v = s.simulate(tmp_path)
    assert values(v["x"]) == ([0, 1, 2, 3] if c else [0])
    assert values(v["y"]) == [0, 1, 2]
    last = max(v["y"].index(2), v["x"].index(3) if c else 0)
    assert v["done"].index(1) > last


def test_parallel_block_waits_for_the_state_of_a_sif(tmp_path):
    """Regression: a sif reported its body's cycle count without its own
    state; a parallel branch of the same reported length was taken for the
    exit and the block was left one cycle before the sif's body ended."""
    s = Sim({"c": (1, 1), "x": (8, 0), "y": (8, 0), "done": (1, 0)})
    with s.block("seq", "main"):
        with s.block("par_auto", "p"):
            s.seq(s.y, 1, 2)
            with s.block("sif", "h", s.c):
                s.seq(s.x, 1, 2)
        s.assign(s.done, 1)
    v = s.simulate(tmp_path)
    assert values(v["x"]) == [0, 1, 2]
    assert v["x"].index(2) == v["y"].index(2) + 1
    assert v["done"].index(1) == v["x"].index(2) + 1


# ---------------------------------------------------------------- nesting

@pytest.mark.parametrize("c, d", [(1, 1), (1, 0), (0, 1), (0, 0)])
def test_choices_nest_and_hand_control_on(tmp_path, c, d):
    """A cif whose body holds a zif chain and a pick, and whose else holds a
    parallel block with a zstate: the values of the branches taken, in order,
    and the element after the cif starts once its branch has ended."""
    s = Sim({"c": (1, c), "d": (1, d), "sel": (2, 2), "x": (8, 0), "y": (8, 0), "z": (8, 0), "done": (1, 0)})
    with s.block("seq", "main"):
        with s.block("cif", "h", s.c):
            with s.block("seq", "then"):
                with s.block("zif", "z1", s.d):
                    s.assign(s.x, 1)
                with s.block("zelse", "z2"):
                    s.assign(s.x, 2)
                with s.block("pick", "p"):
                    with s.block("pif", "b", s.d):
                        s.seq(s.y, 5)
                    with s.block("pidef", "df"):
                        s.seq(s.y, 6)
        with s.block("cselse", "e"):
            with s.block("par_auto", "par"):
                s.seq(s.z, 1, 2)
                with s.block("seq", "sw_seq"):
                    with s.block("zstate", "sw", s.sel):
                        with s.block("zcase", "k2", 2):
                            s.assign(s.x, 9)
        s.assign(s.done, 1)
    v = s.simulate(tmp_path)
    if c:
        x_val, y_val = (1, 5) if d else (2, 6)
        assert values(v["x"]) == [0, x_val]
        assert values(v["y"]) == [0, y_val]
        assert values(v["z"]) == [0]
        assert v["y"].index(y_val) == v["x"].index(x_val) + 1
        assert v["done"].index(1) == v["y"].index(y_val) + 1
    else:
        assert values(v["x"]) == [0, 9]
        assert values(v["y"]) == [0]
        assert values(v["z"]) == [0, 1, 2]
        assert v["x"].index(9) == v["z"].index(1)
        assert v["done"].index(1) == v["z"].index(2) + 1
