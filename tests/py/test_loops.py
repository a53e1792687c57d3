"""Loops and waits from Python: the factories, their checks, the element
rules on the flow-block stack, and what build_flow makes of them."""
import pytest

import _velora
from conftest import fatal
from design_tools import refused


@pytest.fixture
def design():
    """An arena whose top module has an 8-bit register r, a 4-bit register c4
    and a 1-bit register c1, tracked at the flow stage."""
    a = _velora.ModelArena()
    top = a.mk_module("top")
    a.track_module_at_com_init(top)
    regs = {"r": a.mk_reg("r", 8), "c4": a.mk_reg("c4", 4), "c1": a.mk_reg("c1", 1)}
    a.untrack_module_at_com_init(top)
    a.set_top_module(top)
    a.track_module_at_flow_init(top)
    return a, top, regs


COND_FACTORIES = ["mk_flow_block_cwhile", "mk_flow_block_swhile", "mk_flow_block_do_while",
                  "mk_flow_block_scwait"]


def make(a, regs, factory, name="blk"):
    """A block of the factory's kind, over c1 where it takes a condition."""
    if factory == "mk_flow_block_counter_loop":
        return a.mk_flow_block_counter_loop(name, 3)
    if factory == "mk_flow_block_sywait":
        return a.mk_flow_block_sywait(name, 2)
    return getattr(a, factory)(name, regs["c1"])


@pytest.mark.parametrize(
    "factory, block_type",
    [("mk_flow_block_cwhile", "WHILE_LOOP"), ("mk_flow_block_swhile", "WHILE_LOOP"),
     ("mk_flow_block_do_while", "DO_WHILE"), ("mk_flow_block_counter_loop", "COUNTER_LOOP"),
     ("mk_flow_block_scwait", "WAIT"), ("mk_flow_block_sywait", "WAIT")],
)
def test_factories_make_unopened_blocks(design, factory, block_type):
    a, _, regs = design
    b = make(a, regs, factory)
    assert b.block_type == block_type
    assert a.get_last_skeleton_flow_block_type() == int(_velora.FlowBlockType.Parallel)  # nothing opened


@pytest.mark.parametrize("factory", COND_FACTORIES)
@pytest.mark.parametrize(
    "reg, cond_slice, message",
    [("c4", None, "cond must be 1-bit, got 4 (slice the cond variable down to one bit)"),
     ("r", None, "cond must be 1-bit, got 8 (slice the cond variable down to one bit)"),
     ("c4", (3, 5), "cond slice Slice { start: 3, stop: 5 } does not fit cond variable of width 4"),
     ("c4", (1, 3), "cond must be 1-bit, got 2 (slice the cond variable down to one bit)"),
     # A slice that is not valid is ignored: the whole width counts.
     ("c4", (2, 2), "cond must be 1-bit, got 4 (slice the cond variable down to one bit)"),
     ("c4", (-1, 1), "cond must be 1-bit, got 4 (slice the cond variable down to one bit)")],
)
def test_condition_check(design, factory, reg, cond_slice, message):
    a, _, regs = design
    s = None if cond_slice is None else _velora.Slice(*cond_slice)
    refused(a, lambda: getattr(a, factory)("blk", regs[reg], s), ValueError, message)


@pytest.mark.parametrize("factory", COND_FACTORIES)
@pytest.mark.parametrize("reg, cond_slice", [("c4", (2, 3)), ("c1", (0, 1)), ("c1", None), ("c1", (3, 3))])
def test_one_bit_conditions_are_accepted(design, factory, reg, cond_slice):
    a, _, regs = design
    s = None if cond_slice is None else _velora.Slice(*cond_slice)
    b = getattr(a, factory)("blk", regs[reg], s)
    assert b.block_type in ("WHILE_LOOP", "DO_WHILE", "WAIT")


def test_keyword_arguments(design):
    a, _, regs = design
    assert a.mk_flow_block_cwhile(name="w", cond_i=regs["c4"], cond_slice=_velora.Slice(0, 1)).block_type == "WHILE_LOOP"
    assert a.mk_flow_block_counter_loop(name="c", last_loop_cnt=2).block_type == "COUNTER_LOOP"
    assert a.mk_flow_block_sywait(name="s", cycle=4).block_type == "WAIT"
    with pytest.raises(TypeError, match="cond_i"):
        a.mk_flow_block_swhile("w", 1)


@pytest.mark.parametrize("cycle", [0, -1, -2147483648])
def test_sywait_cycle_must_be_positive(design, cycle):
    a, _, _ = design
    refused(a, lambda: a.mk_flow_block_sywait("w", cycle), ValueError, f"sywait cycle must be positive, got {cycle}")


@pytest.mark.parametrize("count", [0, -1, -2147483648])
def test_counter_loop_count_must_be_positive(design, count):
    a, _, _ = design
    refused(a, lambda: a.mk_flow_block_counter_loop("c", count), BaseException, "counter loop count must be positive")
    with pytest.raises(BaseException) as e:
        a.mk_flow_block_counter_loop("c", count)
    fatal(e)  # the fatal error class; the arena goes on


@pytest.mark.parametrize("factory, value", [("mk_flow_block_sywait", 2**31), ("mk_flow_block_counter_loop", -2**31 - 1)])
def test_counts_beyond_32_bits_are_refused(design, factory, value):
    a, _, _ = design
    with pytest.raises(OverflowError, match="out of range integral type conversion attempted"):
        getattr(a, factory)("x", value)


@pytest.mark.parametrize(
    "factory, message",
    [("mk_flow_block_cwhile", "while block must have one body block"),
     ("mk_flow_block_swhile", "while block must have one body block"),
     ("mk_flow_block_do_while", "do-while block must have exactly one body block"),
     ("mk_flow_block_counter_loop", "counter loop must have exactly one body block")],
)
def test_loop_without_body_fails_its_check(design, factory, message):
    a, _, regs = design
    b = make(a, regs, factory)
    a.initialize_flow_block(b)
    with pytest.raises(ValueError) as e:
        a.check_flow_block_prefinalize(b)
    assert str(e.value) == message


@pytest.mark.parametrize("factory", ["mk_flow_block_scwait", "mk_flow_block_sywait"])
def test_empty_wait_passes_its_check(design, factory):
    a, _, regs = design
    b = make(a, regs, factory)
    a.initialize_flow_block(b)
    a.check_flow_block_prefinalize(b)
    a.finalize_flow_block(b)


def body(a, r, name="body"):
    s = a.mk_flow_block_seq(name)
    a.initialize_flow_block(s)
    a.gen_basic_assign(r, 1)
    a.check_flow_block_prefinalize(s)
    a.finalize_flow_block(s)
    return s


@pytest.mark.parametrize(
    "factory, message",
    [("mk_flow_block_cwhile", "while block already has a body sub-block"),
     ("mk_flow_block_do_while", "do-while block already has a body sub-block"),
     ("mk_flow_block_counter_loop", "counter loop already has a body sub-block"),
     ("mk_flow_block_sywait", "wait block accepts no sub-blocks"),
     ("mk_flow_block_scwait", "wait block accepts no sub-blocks")],
)
def test_refused_bodies_are_fatal_and_the_stack_stays(design, factory, message):
    a, _, regs = design
    loop = make(a, regs, factory)
    a.initialize_flow_block(loop)
    if "wait" not in factory:
        body(a, regs["r"], "first")
    second = a.mk_flow_block_seq("second")
    a.initialize_flow_block(second)
    a.gen_basic_assign(regs["r"], 2)
    with pytest.raises(BaseException) as e:
        a.finalize_flow_block(second)
    assert fatal(e) == message
    # The refused block is still open on top of the loop.
    assert a.get_last_skeleton_flow_block_type() == int(_velora.FlowBlockType.Sequential)


@pytest.mark.parametrize(
    "factory, message",
    [("mk_flow_block_swhile", "while block does not accept direct asm nodes; use a sub-block"),
     ("mk_flow_block_do_while", "do-while block does not accept direct asm nodes; use a sub-block"),
     ("mk_flow_block_counter_loop", "counter loop does not accept direct asm nodes; use a sub-block"),
     ("mk_flow_block_sywait", "wait block accepts no direct nodes")],
)
def test_direct_assignments_are_refused(design, factory, message):
    a, _, regs = design
    loop = make(a, regs, factory)
    a.initialize_flow_block(loop)
    with pytest.raises(BaseException) as e:
        a.gen_basic_assign(regs["r"], 1)
    assert fatal(e) == message


def build_and_emit(a, top, tmp_path):
    a.untrack_module_at_flow_init(top)
    a.build_flow()
    out = tmp_path / "out"
    out.mkdir()
    _velora.BackendVerilog(a).emit(str(out), "top")
    return (out / "top.v").read_text()


def test_loop_and_wait_nodes_reach_the_design(design, tmp_path):
    a, top, regs = design
    s = a.mk_flow_block_seq("main")
    a.initialize_flow_block(s)
    loops = []
    for factory in ["mk_flow_block_cwhile", "mk_flow_block_swhile", "mk_flow_block_do_while",
                    "mk_flow_block_counter_loop"]:
        b = make(a, regs, factory, factory[len("mk_flow_block_"):])
        loops.append(b)
        a.initialize_flow_block(b)
        body(a, regs["r"])
        a.check_flow_block_prefinalize(b)
        a.finalize_flow_block(b)
    waits = [make(a, regs, "mk_flow_block_scwait", "sc"), make(a, regs, "mk_flow_block_sywait", "sy")]
    for w in waits:
        a.initialize_flow_block(w)
        a.finalize_flow_block(w)
    a.finalize_flow_block(s)
    text = build_and_emit(a, top, tmp_path)
    cw, sw, dw, cl = (b.global_id for b in loops)
    sc, sy = (w.global_id for w in waits)
    for name in [f"cwhile_not_cond_{cw}", f"SR_ST_swhile_cond_{sw}_ST_",
                 f"cwhile_not_cond_{sw}", f"dowhile_not_cond_{dw}", f"CNT_REG_cloop_cnt_{cl}_CNT_",
                 f"cloop_not_last_{cl}", f"SR_CDWT_scwait_{sc}_CW_", f"SR_CYWT_sywait_{sy}_CY_"]:
        assert name in text, name
    # Every loop body ends in a state: no state on any back edge.
    assert "_back_" not in text


def test_body_that_can_finish_in_its_first_cycle_gets_a_back_edge_state(design, tmp_path):
    a, top, regs = design
    outer = a.mk_flow_block_cwhile("outer", regs["c1"])
    a.initialize_flow_block(outer)
    inner = a.mk_flow_block_cwhile("inner", regs["c1"])
    a.initialize_flow_block(inner)
    body(a, regs["r"])
    a.finalize_flow_block(inner)
    a.finalize_flow_block(outer)
    text = build_and_emit(a, top, tmp_path)
    assert f"SR_ST_cwhile_back_{outer.global_id}_ST_" in text
    assert f"cwhile_back_{inner.global_id}" not in text


def par_of_counter_loops(a, regs, counts):
    """A synchronised par whose branches are counter loops over sequences
    of 2, 3, ... assignments."""
    p = a.mk_flow_block_par_auto("p")
    a.initialize_flow_block(p)
    for i, k in enumerate(counts):
        loop = a.mk_flow_block_counter_loop(f"l{i}", k)
        a.initialize_flow_block(loop)
        s = a.mk_flow_block_seq(f"s{i}")
        a.initialize_flow_block(s)
        for v in range(i + 2):
            a.gen_basic_assign(regs["r"], v)
        a.finalize_flow_block(s)
        a.finalize_flow_block(loop)
    a.check_flow_block_prefinalize(p)
    a.finalize_flow_block(p)
    return p


@pytest.mark.parametrize("counts, synchronised", [((4, 2), False), ((2**30, 2**30), True), ((2**30, 5), True)])
def test_parallel_branches_whose_counts_overflow_are_synchronised(design, tmp_path, counts, synchronised):
    # Regression: counts beyond 32 bits saturated at the largest int, so two
    # such branches looked equally long and the block left with the first
    # one while the other still ran. An overflowing count is not fixed, and
    # the block waits for all its branches in a sync register.
    a, top, regs = design
    p = par_of_counter_loops(a, regs, counts)
    text = build_and_emit(a, top, tmp_path)
    assert (f"SR_SY_par_syn_{p.global_id}_SY_" in text) == synchronised


def test_counter_loop_of_one_counts_in_one_bit(design, tmp_path):
    a, top, regs = design
    loop = a.mk_flow_block_counter_loop("once", 1)
    a.initialize_flow_block(loop)
    body(a, regs["r"])
    a.finalize_flow_block(loop)
    text = build_and_emit(a, top, tmp_path)
    decl = [line for line in text.splitlines() if f"CNT_REG_cloop_cnt_{loop.global_id}_CNT_" in line][0]
    assert decl.startswith("reg ") and "[" not in decl  # declared without a range: one bit


@pytest.mark.parametrize(
    "factory, holder",
    [("mk_flow_block_cwhile", "while block"), ("mk_flow_block_do_while", "do-while block"),
     ("mk_flow_block_counter_loop", "counter loop")],
)
def test_zero_cycle_body_is_refused(design, factory, holder):
    # It has no timed summary for the loop to repeat; the build would fail on it.
    a, _, regs = design
    loop = make(a, regs, factory)
    a.initialize_flow_block(loop)
    z = a.mk_flow_block_zif("z", regs["c1"])
    a.initialize_flow_block(z)
    a.gen_basic_assign(regs["r"], 1)
    a.finalize_flow_block(z)
    message = f"{holder} cannot hold a zero-cycle block (ZERO_COND_IF) as its body; wrap it in a seq block"
    with pytest.raises(ValueError) as e:
        a.check_flow_block_prefinalize(loop)
    assert str(e.value) == message
    with pytest.raises(ValueError) as e:
        a.finalize_flow_block(loop)
    assert str(e.value) == message


@pytest.mark.parametrize("factory", ["mk_flow_block_swhile", "mk_flow_block_do_while", "mk_flow_block_counter_loop"])
def test_continuation_closed_inside_a_loop_is_fatal(design, factory):
    a, _, regs = design
    loop = make(a, regs, factory)
    a.initialize_flow_block(loop)
    body(a, regs["r"])
    e = a.mk_flow_block_cselse("else")
    a.initialize_flow_block(e)
    body(a, regs["r"], "else_body")
    with pytest.raises(BaseException) as exc:
        a.finalize_flow_block(e)
    assert fatal(exc) == "add_con_flow_block: not supported by this block type"


def choice_body(a, regs, kind):
    """A cif without else, or a pick without default, around one assignment."""
    if kind == "cif":
        c = a.mk_flow_block_cif("cif", regs["c1"])
        a.initialize_flow_block(c)
        body(a, regs["r"])
        a.finalize_flow_block(c)
        return c
    p = a.mk_flow_block_pick("pick")
    a.initialize_flow_block(p)
    b = a.mk_flow_block_pif("pif", regs["c1"])
    a.initialize_flow_block(b)
    body(a, regs["r"])
    a.finalize_flow_block(b)
    a.finalize_flow_block(p)
    return p


@pytest.mark.parametrize("kind", ["cif", "pick"])
@pytest.mark.parametrize("factory, prefix", [("mk_flow_block_cwhile", "cwhile_back_"),
                                             ("mk_flow_block_do_while", "dowhile_back_"),
                                             ("mk_flow_block_counter_loop", "cloop_back_")])
def test_choice_that_can_take_no_branch_gets_a_back_edge_state(design, tmp_path, kind, factory, prefix):
    a, top, regs = design
    loop = make(a, regs, factory)
    a.initialize_flow_block(loop)
    choice_body(a, regs, kind)
    a.check_flow_block_prefinalize(loop)
    a.finalize_flow_block(loop)
    text = build_and_emit(a, top, tmp_path)
    assert f"SR_ST_{prefix}{loop.global_id}_ST_" in text
