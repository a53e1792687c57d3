"""Conditional blocks from Python: the twelve factories and their condition
checks, what each kind accepts, the check texts, and the refusals that keep a
wrong chain from reaching build_flow."""
import re
from contextlib import contextmanager

import pytest

import _velora
from conftest import fatal
from design_tools import next_id, refused
from verilog_tools import ALLOWED_VERILATOR_WARNINGS, emit, iverilog_check, lint


class Design:
    """An arena whose top module has 8-bit registers x, y, z, 1-bit wires c
    and d, a 4-bit wire w4 and a 2-bit selector sel, tracked at the flow
    stage."""

    def __init__(self):
        a = self.a = _velora.ModelArena()
        self.top = a.mk_module("top")
        a.track_module_at_com_init(self.top)
        self.x, self.y, self.z = (a.mk_reg(n, 8) for n in "xyz")
        self.c, self.d = a.mk_wire("c", 1), a.mk_wire("d", 1)
        self.w4 = a.mk_wire("w4", 4)
        self.sel = a.mk_reg("sel", 2)
        a.untrack_module_at_com_init(self.top)
        a.set_top_module(self.top)
        a.track_module_at_flow_init(self.top)

    @contextmanager
    def block(self, block, check=True):
        """Opens `block`; after the body, checks (when asked) and closes it."""
        self.a.initialize_flow_block(block)
        yield block
        if check:
            self.a.check_flow_block_prefinalize(block)
        self.a.finalize_flow_block(block)

    def built_text(self, tmp_path):
        """Ends the flow stage, builds, emits, has iverilog compile and
        Verilator lint the files, and returns the top module's text."""
        self.a.untrack_module_at_flow_init(self.top)
        self.a.build_flow()
        top = self.a.module_verilog_name(self.top)
        (f,) = emit(self.a, tmp_path / "out")
        iverilog_check([f], tmp_path, top)
        # The fixture never assigns its selector register.
        lint([f], top, {**ALLOWED_VERILATOR_WARNINGS, "UNDRIVEN": "the selector register"})
        return f.read_text()

    def seq(self, *values, des=None):
        """A closed sequence assigning `values` to `des` (x by default)."""
        with self.block(self.a.mk_flow_block_seq("s")) as s:
            for v in values:
                self.a.gen_basic_assign(des or self.x, v)
        return s


@pytest.fixture
def d():
    return Design()


# ---------------------------------------------------------------- factories

KINDS = [  # kind, its arguments after the name, block type
    ("cif", "cond", "COND_IF"),
    ("sif", "cond", "COND_IF"),
    ("cselif", "cond", "COND_ELIF"),
    ("cselse", None, "COND_ELIF"),
    ("zif", "cond", "ZERO_COND_IF"),
    ("zelif", "cond", "ZERO_COND_ELIF"),
    ("zelse", None, "ZERO_COND_ELIF"),
    ("zstate", "state", "ZERO_SWITCH"),
    ("zcase", "match", "ZERO_SWITCH_CASE"),
    ("pick", None, "PICK"),
    ("pif", "cond", "PICK_IF"),
    ("pidef", None, "PICK_IF"),
]
ARG_OF = {kind: arg for kind, arg, _ in KINDS}
COND_FACTORIES = [f"mk_flow_block_{k}" for k, arg, _ in KINDS if arg == "cond"]


def make(d, kind, name="b"):
    args = {"cond": (d.c,), "state": (d.sel,), "match": (1,), None: ()}[ARG_OF[kind]]
    return getattr(d.a, f"mk_flow_block_{kind}")(name, *args)


def open_kind(d, kind, name="b"):
    """Opens a block of `kind` where it may stand: a continuation after a
    closed head of its family (whose body assigns), a branch in an open pick,
    a case in an open zstate."""
    if kind in ("cselif", "cselse"):
        with d.block(d.a.mk_flow_block_cif("h", d.c)):
            d.seq(1)
    elif kind in ("zelif", "zelse"):
        with d.block(d.a.mk_flow_block_zif("h", d.c)):
            d.a.gen_basic_assign(d.x, 1)
    elif kind in ("pif", "pidef"):
        d.a.initialize_flow_block(d.a.mk_flow_block_pick("p"))
    elif kind == "zcase":
        d.a.initialize_flow_block(d.a.mk_flow_block_zstate("sw", d.sel))
    b = make(d, kind, name)
    d.a.initialize_flow_block(b)
    return b


@pytest.mark.parametrize("kind, arg, display", KINDS)
def test_factories_make_unopened_blocks_of_their_kind(d, kind, arg, display):
    b = make(d, kind)
    assert b.block_type == display
    assert repr(b) == f"FlowBlockIdent(global_id={b.global_id}, block_type={display})"
    assert d.a.get_last_skeleton_flow_block_type() == 1
    with pytest.raises(BaseException) as e:
        d.a.finalize_flow_block(b)
    assert fatal(e) == "flow block stack is empty"


@pytest.mark.parametrize("factory", COND_FACTORIES)
@pytest.mark.parametrize(
    "cond, cond_slice, message",
    [("w4", None, "cond must be 1-bit, got 4 (slice the cond variable down to one bit)"),
     ("w4", (3, 5), "cond slice Slice { start: 3, stop: 5 } does not fit cond variable of width 4"),
     ("w4", (2, 2), "cond must be 1-bit, got 4 (slice the cond variable down to one bit)"),
     ("w4", (0, 2), "cond must be 1-bit, got 2 (slice the cond variable down to one bit)"),
     ("sel", None, "cond must be 1-bit, got 2 (slice the cond variable down to one bit)")],
)
def test_condition_check_refuses_and_creates_nothing(d, factory, cond, cond_slice, message):
    sl = _velora.Slice(*cond_slice) if cond_slice else None
    refused(d.a, lambda: getattr(d.a, factory)("b", getattr(d, cond), sl), ValueError, message)


@pytest.mark.parametrize("factory", COND_FACTORIES)
@pytest.mark.parametrize(
    "cond, cond_slice, ids_spent",
    [("c", None, 1), ("c", (0, 1), 1), ("w4", (2, 3), 2), ("sel", (1, 2), 2), ("w4", (0, 1), 2)],
)
def test_condition_slice_makes_an_expression_only_when_narrower(d, factory, cond, cond_slice, ids_spent):
    before = next_id(d.a)
    sl = _velora.Slice(*cond_slice) if cond_slice else None
    b = getattr(d.a, factory)(name="b", cond_i=getattr(d, cond), cond_slice=sl)
    # a narrowing slice makes the "{name}_CONDSLICE" expression before the block
    assert b.global_id == before + ids_spent - 1


@pytest.mark.parametrize("factory", COND_FACTORIES)
def test_condition_argument_types(d, factory):
    with pytest.raises(TypeError, match="cond_i"):
        getattr(d.a, factory)("b", d.top)
    with pytest.raises(TypeError, match="cond_slice"):
        getattr(d.a, factory)("b", d.c, 3)


def test_zstate_and_zcase_argument_types(d):
    with pytest.raises(TypeError, match="state_i"):
        d.a.mk_flow_block_zstate("b", d.top)
    with pytest.raises(TypeError, match="match_val"):
        d.a.mk_flow_block_zcase("b", "1")
    with pytest.raises(OverflowError, match="out of range integral type conversion attempted"):
        d.a.mk_flow_block_zcase("b", 1 << 40)


def test_a_condition_of_another_model_is_refused(d):
    other = Design()
    with pytest.raises(ValueError, match="belongs to another model"):
        d.a.mk_flow_block_cif("b", other.c)
    with pytest.raises(ValueError, match="belongs to another model"):
        d.a.mk_flow_block_zstate("b", other.sel)


# ---------------------------------------------------------------- element rules

COND_ASM = "cond block does not accept direct asm nodes; use a sub-block"
ELIF_ASM = "cond elif/else block does not accept direct asm nodes; use a sub-block"
PICK_IF_ASM = "pick branch (pif/pidef) does not accept direct asm nodes; use a sub-block"


@pytest.mark.parametrize("kind, message", [
    ("cif", COND_ASM), ("sif", COND_ASM), ("cselif", ELIF_ASM), ("cselse", ELIF_ASM),
    ("zstate", "FlowBlockZeroSwitch add_element_in_flow_block shouldn't be called!"),
    ("pick", "pick block does not accept direct asm nodes; use a pif/pidef branch"),
    ("pif", PICK_IF_ASM), ("pidef", PICK_IF_ASM),
])
def test_direct_assignments_are_refused(d, kind, message):
    open_kind(d, kind)
    with pytest.raises(BaseException) as e:
        d.a.gen_basic_assign(d.x, 1)
    assert fatal(e) == message


@pytest.mark.parametrize("kind", ["zif", "zelif", "zelse", "zcase"])
def test_zero_cycle_blocks_take_direct_assignments(d, kind):
    b = open_kind(d, kind)
    d.a.gen_basic_assign(d.y, 1)
    d.a.check_flow_block_prefinalize(b)
    d.a.finalize_flow_block(b)


@pytest.mark.parametrize("kind, message", [
    ("cif", "cond block already has a body sub-block"),
    ("sif", "cond block already has a body sub-block"),
    ("cselif", "cond elif/else already has a body sub-block"),
    ("cselse", "cond elif/else already has a body sub-block"),
    ("pif", "pick branch already has a body sub-block"),
    ("pidef", "pick branch already has a body sub-block"),
])
def test_a_second_body_is_refused(d, kind, message):
    open_kind(d, kind)
    d.seq(1)
    second = d.a.mk_flow_block_seq("second")
    d.a.initialize_flow_block(second)
    d.a.gen_basic_assign(d.y, 2)
    with pytest.raises(BaseException) as e:
        d.a.finalize_flow_block(second)
    assert fatal(e) == message


ZERO_SUB = "zero-cond-if sub blocks must have BasicNodeFlow join policy"


@pytest.mark.parametrize("kind, message", [
    ("zif", ZERO_SUB), ("zelif", ZERO_SUB), ("zelse", ZERO_SUB),
    ("zcase", "zero-switch-case sub blocks must have BasicNodeFlow join policy"),
])
def test_zero_cycle_blocks_take_no_timed_blocks(d, kind, message):
    open_kind(d, kind)
    inner = d.a.mk_flow_block_seq("inner")
    d.a.initialize_flow_block(inner)
    d.a.gen_basic_assign(d.x, 1)
    with pytest.raises(BaseException) as e:
        d.a.finalize_flow_block(inner)
    assert fatal(e) == message


@pytest.mark.parametrize(
    "head, arg, message",
    [("mk_flow_block_zstate", "state", "left and right values differ: zero-switch sub blocks must be ZeroSwitchCase"),
     ("mk_flow_block_pick", None, "left and right values differ: pick sub blocks must be pif/pidef (PickIf)")],
)
def test_switch_and_pick_take_only_their_branches(d, head, arg, message):
    d.a.initialize_flow_block(make(d, head[len("mk_flow_block_"):]))
    inner = d.a.mk_flow_block_seq("inner") if head == "mk_flow_block_pick" else d.a.mk_flow_block_zif("z", d.c)
    d.a.initialize_flow_block(inner)
    d.a.gen_basic_assign(d.x, 1)
    with pytest.raises(BaseException) as e:
        d.a.finalize_flow_block(inner)
        d.a.finalize_flow_block(inner)  # a zif is closed lazily first
    assert fatal(e).splitlines()[0] == message


def test_zero_cycle_blocks_nest_in_zero_cycle_blocks(d, tmp_path):
    with d.block(d.a.mk_flow_block_seq("s")):
        with d.block(d.a.mk_flow_block_zif("z", d.c)):
            d.a.gen_basic_assign(d.x, 1)
            with d.block(d.a.mk_flow_block_zstate("sw", d.sel)):
                with d.block(d.a.mk_flow_block_zcase("k", 2)):
                    d.a.gen_basic_assign(d.y, 2)
                    with d.block(d.a.mk_flow_block_zif("inner", d.d)):
                        d.a.gen_basic_assign(d.z, 3)
        with d.block(d.a.mk_flow_block_zelse("e")):
            d.a.gen_basic_assign(d.x, 4)
    written = [d.a.hcp_verilog_name(r) for r in (d.x, d.y, d.z)]
    text = d.built_text(tmp_path)
    for name in written:
        assert f"{name}[7:0] <= " in text


# ---------------------------------------------------------------- check texts

ELIF_EMPTY = "cond elif/else block has no body sub-block"
PICK_IF_EMPTY = "pick branch (pif/pidef) has no body sub-block"


@pytest.mark.parametrize("kind, message", [
    ("cif", "cond block must have at least one body block"),
    ("sif", "cond block must have at least one body block"),
    ("cselif", ELIF_EMPTY), ("cselse", ELIF_EMPTY),
    ("pick", "pick block must have at least one pif branch"),
    ("pif", PICK_IF_EMPTY), ("pidef", PICK_IF_EMPTY),
    # zero-cycle blocks pass (a chain may still grow; the checks that see it
    # complete are below)
    ("zif", None), ("zelif", None), ("zelse", None), ("zcase", None),
])
def test_check_texts_of_empty_blocks(d, kind, message):
    b = open_kind(d, kind)
    if message is None:
        d.a.check_flow_block_prefinalize(b)
        return
    with pytest.raises(ValueError) as e:
        d.a.check_flow_block_prefinalize(b)
    assert str(e.value) == message
    refused(d.a, lambda: d.a.check_flow_block_prefinalize(b), ValueError, message)  # and changes nothing


@pytest.mark.parametrize("head", ["cif", "sif", "zif"])
def test_a_chain_that_ends_a_block_counts_as_its_element(d, head):
    """Regression: the chain head stays lazily closed on the stack until its
    parent is closed, so the parent's check did not see it and reported an
    empty block ("seq flow block has no element")."""
    outer = d.a.mk_flow_block_seq("outer")
    with d.block(outer, check=False):
        with d.block(getattr(d.a, f"mk_flow_block_{head}")("h", d.c)):
            if head == "zif":
                d.a.gen_basic_assign(d.x, 1)
            else:
                d.seq(1)
        d.a.check_flow_block_prefinalize(outer)
    d.a.untrack_module_at_flow_init(d.top)
    d.a.build_flow()


# ---------------------------------------------------------------- chains

def cif_chain(d, branches, head="cif"):
    """A cond chain: `branches` are conditions (None: cselse), each with a
    one-assignment body."""
    for i, cond in enumerate(branches):
        if i == 0:
            b = getattr(d.a, f"mk_flow_block_{head}")("h", cond)
        elif cond is None:
            b = d.a.mk_flow_block_cselse(f"e{i}")
        else:
            b = d.a.mk_flow_block_cselif(f"e{i}", cond)
        with d.block(b):
            d.seq(i)


def zif_chain(d, branches):
    for i, cond in enumerate(branches):
        if i == 0:
            b = d.a.mk_flow_block_zif("h", cond)
        elif cond is None:
            b = d.a.mk_flow_block_zelse(f"e{i}")
        else:
            b = d.a.mk_flow_block_zelif(f"e{i}", cond)
        with d.block(b):
            d.a.gen_basic_assign(d.x, i)


@pytest.mark.parametrize("chain", [cif_chain, zif_chain])
@pytest.mark.parametrize("after_else", ["elif", "else"])
def test_a_continuation_after_the_else_is_refused_when_added(d, chain, after_else):
    """Regression: `cif c1 {A} cselse {B} cselif c2 {C}` was accepted and then
    started A and C together (the zero-cycle chain failed at build)."""
    zero = chain is zif_chain
    d.a.initialize_flow_block(d.a.mk_flow_block_seq("outer"))
    chain(d, [d.c, None])
    late = open_continuation(d, ("z" if zero else "cs") + after_else)
    with pytest.raises(ValueError) as e:
        d.a.finalize_flow_block(late)
    family, word = ("zero-cond-if", "zelse") if zero else ("cond", "cselse")
    assert str(e.value) == f"{family} chain 'h' already ended with its {word}; no continuation can follow it"


@pytest.mark.parametrize(
    "head, cont, message",
    [("zif", "cselif", "left and right values differ: zero-cond-if con blocks must be ZeroCondElif"),
     ("zif", "cselse", "left and right values differ: zero-cond-if con blocks must be ZeroCondElif"),
     ("cif", "zelif", "left and right values differ: cond block con blocks must be CondElif"),
     ("sif", "zelse", "left and right values differ: cond block con blocks must be CondElif")],
)
def test_a_continuation_of_the_other_family_is_refused(d, head, cont, message):
    with d.block(getattr(d.a, f"mk_flow_block_{head}")("h", d.c)):
        if head == "zif":
            d.a.gen_basic_assign(d.x, 1)
        else:
            d.seq(1)
    b = open_continuation(d, cont)
    with pytest.raises(BaseException) as e:
        d.a.finalize_flow_block(b)
    assert fatal(e).splitlines()[0] == message


def open_continuation(d, cont):
    b = make(d, cont)
    d.a.initialize_flow_block(b)
    if cont.startswith("z"):
        d.a.gen_basic_assign(d.y, 1)
    else:
        d.seq(1)
    return b


@pytest.mark.parametrize("where", ["outermost", "inside_its_head"])
@pytest.mark.parametrize("cont", ["cselif", "cselse", "zelif", "zelse"])
def test_a_continuation_without_its_closed_head_is_refused(d, cont, where):
    """Regression: an outermost cselif ran its body unconditionally, and one
    written inside the body of its cif became the cif's continuation."""
    if where == "inside_its_head":
        zero = cont.startswith("z")
        d.a.initialize_flow_block(d.a.mk_flow_block_zif("h", d.c) if zero else d.a.mk_flow_block_cif("h", d.c))
        if zero:
            d.a.gen_basic_assign(d.x, 1)
        else:
            d.seq(1)
    b = open_continuation(d, cont)
    with pytest.raises(ValueError) as e:
        d.a.finalize_flow_block(b)
    family = "cselif/cselse block 'b' must follow its cif/sif" if cont.startswith("c") else \
        "zelif/zelse block 'b' must follow its zif"
    assert str(e.value) == f"{family} chain"


@pytest.mark.parametrize("cont", ["cselif", "cselse", "zelif", "zelse"])
def test_a_continuation_inside_a_sequence_without_a_head_is_refused(d, cont):
    d.a.initialize_flow_block(d.a.mk_flow_block_seq("s"))
    d.a.gen_basic_assign(d.x, 1)
    b = open_continuation(d, cont)
    with pytest.raises(BaseException) as e:
        d.a.finalize_flow_block(b)
    assert fatal(e) == "add_con_flow_block: not supported by this block type"


@pytest.mark.parametrize("kind, message", [
    ("pif", "pif/pidef block 'b' can only be a branch of a pick block"),
    ("pidef", "pif/pidef block 'b' can only be a branch of a pick block"),
    ("zcase", "zcase block 'b' can only be a case of a zstate block"),
])
@pytest.mark.parametrize("where", ["top", "seq"])
def test_branches_outside_their_block_are_refused(d, kind, message, where):
    """Regression: a pif inside a seq ran its body unconditionally."""
    if where == "seq":
        d.a.initialize_flow_block(d.a.mk_flow_block_seq("s"))
    b = make(d, kind)
    d.a.initialize_flow_block(b)
    if kind == "zcase":
        d.a.gen_basic_assign(d.y, 1)
    else:
        d.seq(1)
    with pytest.raises(ValueError) as e:
        d.a.finalize_flow_block(b)
    assert str(e.value) == message


# ---------------------------------------------------------------- zero-cycle bodies

BODY_HOLDERS = [
    ("cif", "cond block"),
    ("sif", "cond block"),
    ("cselif", "cond elif/else block"),
    ("cselse", "cond elif/else block"),
    ("pif", "pick branch (pif/pidef)"),
    ("pidef", "pick branch (pif/pidef)"),
]


@pytest.mark.parametrize("holder, text", BODY_HOLDERS)
def test_a_zstate_body_is_refused_when_added(d, holder, text):
    """Regression: a zero-cycle body passed the checks and failed at build."""
    open_kind(d, holder)
    sw = d.a.mk_flow_block_zstate("sw", d.sel)
    d.a.initialize_flow_block(sw)
    with d.block(d.a.mk_flow_block_zcase("k", 0)):
        d.a.gen_basic_assign(d.x, 1)
    d.a.check_flow_block_prefinalize(sw)
    with pytest.raises(ValueError) as e:
        d.a.finalize_flow_block(sw)
    assert str(e.value) == f"{text} cannot hold a zero-cycle block (ZERO_SWITCH) as its body; wrap it in a seq block"


@pytest.mark.parametrize("holder, text", BODY_HOLDERS)
def test_a_zif_body_is_refused_by_the_check_and_the_close_of_its_holder(d, holder, text):
    b = open_kind(d, holder)
    with d.block(d.a.mk_flow_block_zif("z", d.d)):
        d.a.gen_basic_assign(d.x, 1)
    message = f"{text} cannot hold a zero-cycle block (ZERO_COND_IF) as its body; wrap it in a seq block"
    with pytest.raises(ValueError) as e:
        d.a.check_flow_block_prefinalize(b)
    assert str(e.value) == message
    with pytest.raises(ValueError) as e:
        d.a.finalize_flow_block(b)
    assert str(e.value) == message


@pytest.mark.parametrize("holder", [h for h, _ in BODY_HOLDERS])
def test_a_zero_cycle_block_wrapped_in_a_seq_is_a_body(d, holder):
    b = open_kind(d, holder)
    with d.block(d.a.mk_flow_block_seq("wrap")):
        with d.block(d.a.mk_flow_block_zif("z", d.d)):
            d.a.gen_basic_assign(d.x, 1)
    d.a.check_flow_block_prefinalize(b)  # the holder has its body


# ---------------------------------------------------------------- empty zero-cycle blocks

def test_an_empty_zif_chain_is_refused_by_the_check_of_its_else(d):
    d.a.initialize_flow_block(d.a.mk_flow_block_seq("s"))
    with d.block(d.a.mk_flow_block_zif("h", d.c)):
        pass
    with d.block(d.a.mk_flow_block_zelif("e1", d.d)):
        pass
    e2 = d.a.mk_flow_block_zelse("e2")
    d.a.initialize_flow_block(e2)
    with pytest.raises(ValueError) as e:
        d.a.check_flow_block_prefinalize(e2)
    assert str(e.value) == "zero-cond-if chain 'h' has no assignment"


def test_a_zif_chain_with_one_assigning_branch_passes(d, tmp_path):
    with d.block(d.a.mk_flow_block_seq("s")):
        with d.block(d.a.mk_flow_block_zif("h", d.c)):
            pass
        with d.block(d.a.mk_flow_block_zelif("e1", d.d)):
            d.a.gen_basic_assign(d.y, 1)
        with d.block(d.a.mk_flow_block_zelse("e2")):
            pass
    y = d.a.hcp_verilog_name(d.y)
    assert f"{y}[7:0] <= " in d.built_text(tmp_path)


@pytest.mark.parametrize("closer", ["check_parent", "assignment_then_check"])
def test_an_empty_zif_chain_without_else_is_refused_by_the_check_of_its_parent(d, closer):
    s = d.a.mk_flow_block_seq("s")
    d.a.initialize_flow_block(s)
    d.a.gen_basic_assign(d.x, 1)
    with d.block(d.a.mk_flow_block_zif("h", d.c)):
        pass
    with d.block(d.a.mk_flow_block_zelif("e1", d.d)):
        pass
    if closer == "assignment_then_check":
        d.a.gen_basic_assign(d.x, 2)  # closes the chain: it joins the seq
    with pytest.raises(ValueError) as e:
        d.a.check_flow_block_prefinalize(s)
    assert str(e.value) == "zero-cond-if chain 'h' has no assignment"


def test_an_empty_outermost_zif_chain_is_refused_by_finalize_flow_procedure(d):
    with d.block(d.a.mk_flow_block_zif("h", d.c)):
        pass
    with pytest.raises(ValueError) as e:
        d.a.finalize_flow_procedure()
    assert str(e.value) == "zero-cond-if chain 'h' has no assignment"


@pytest.mark.parametrize("cases", [[], [0], [0, 2]])
def test_a_zstate_without_assignment_is_refused_by_its_check(d, cases):
    sw = d.a.mk_flow_block_zstate("sw", d.sel)
    d.a.initialize_flow_block(sw)
    for v in cases:
        with d.block(d.a.mk_flow_block_zcase(f"k{v}", v)):
            pass
    with pytest.raises(ValueError) as e:
        d.a.check_flow_block_prefinalize(sw)
    assert str(e.value) == "zero-switch 'sw' has no assignment"


# ---------------------------------------------------------------- zcase values

def design_with_selector(width):
    """The fixture's design with one more wire, "selw" of `width` bits."""
    d = Design()
    d.a.untrack_module_at_flow_init(d.top)
    d.a.track_module_at_com_init(d.top)
    sel = d.a.mk_wire("selw", width)
    d.a.untrack_module_at_com_init(d.top)
    d.a.track_module_at_flow_init(d.top)
    return d, sel


# A negative value stands for its two's complement in the selector's width
# (these cases refused every negative value before, though -1 matched a
# 32-bit selector with every bit set).
@pytest.mark.parametrize("width, value, ok", [(2, 0, True), (2, 3, True), (2, 4, False), (2, -1, True),
                                              (2, -2, True), (2, -3, False), (1, -1, True), (1, -2, False),
                                              (1, 1, True), (1, 2, False), (40, 2**31 - 1, True),
                                              (31, 2**31 - 1, True), (30, 2**30, False), (31, -(2**30), True),
                                              (31, -(2**30) - 1, False), (32, -(2**31), True),
                                              (40, -(2**31), True), (70, -1, True)])
def test_a_zcase_value_the_selector_cannot_take_is_refused(width, value, ok):
    d, sel = design_with_selector(width)
    d.a.initialize_flow_block(d.a.mk_flow_block_zstate("sw", sel))
    k = d.a.mk_flow_block_zcase("k", value)
    d.a.initialize_flow_block(k)
    d.a.gen_basic_assign(d.x, 1)
    if ok:
        d.a.finalize_flow_block(k)
        return
    with pytest.raises(ValueError) as e:
        d.a.finalize_flow_block(k)
    assert str(e.value) == f"zcase value {value} can never match the {width}-bit selector of zstate 'sw'"


@pytest.mark.parametrize("width, first, second, message", [
    (2, 1, 1, "zstate 'sw' already has a zcase for value 1"),
    (2, 3, -1, "zstate 'sw' already has a zcase for value -1 (3 on its 2-bit selector)"),
    (2, -1, 3, "zstate 'sw' already has a zcase for value 3"),
    (2, -2, -2, "zstate 'sw' already has a zcase for value -2 (2 on its 2-bit selector)"),
    (31, 2**30, -(2**30), f"zstate 'sw' already has a zcase for value {-(2**30)} ({2**30} on its 31-bit selector)"),
    (40, -1, -1, "zstate 'sw' already has a zcase for value -1"),
])
def test_two_zcases_of_one_value_are_refused(width, first, second, message):
    d, sel = design_with_selector(width)
    d.a.initialize_flow_block(d.a.mk_flow_block_zstate("sw", sel))
    with d.block(d.a.mk_flow_block_zcase("k1", first)):
        d.a.gen_basic_assign(d.x, 1)
    k = d.a.mk_flow_block_zcase("again", second)
    d.a.initialize_flow_block(k)
    d.a.gen_basic_assign(d.y, 1)
    with pytest.raises(ValueError) as e:
        d.a.finalize_flow_block(k)
    assert str(e.value) == message


@pytest.mark.parametrize("width, value, item", [(2, -1, "3"), (31, -1, str(2**31 - 1)), (32, -1, "-32'd1"),
                                                (40, -1, "-40'd1"), (32, -(2**31), "-32'd2147483648"),
                                                (40, 2**31 - 1, "2147483647"), (2, 3, "3")])
def test_a_negative_zcase_value_is_written_as_the_selector_wide_pattern(width, value, item, tmp_path):
    """Regression: a negative value would be written as a 32-bit integer,
    which a wider selector compares zero-extended (-1 matched 2^32 - 1 of a
    40-bit selector) and a narrower one never equals."""
    d, sel = design_with_selector(width)
    with d.block(d.a.mk_flow_block_seq("s")):
        with d.block(d.a.mk_flow_block_zstate("sw", sel)):
            with d.block(d.a.mk_flow_block_zcase("k", value)):
                d.a.gen_basic_assign(d.x, 1)
    text = d.built_text(tmp_path)
    assert re.search(rf"^ +case \(WIRE_selw_\d+\)\n +{re.escape(item)}: begin$", text, re.M), text


# ---------------------------------------------------------------- pick branches

@pytest.mark.parametrize("between", [[], ["pif"], ["pif", "pif"]])
def test_a_second_pidef_is_refused_when_added(d, between):
    """Regression: a second pidef passed every check and stopped build_flow
    with the fatal error class, after which the model had to be dropped."""
    outer = d.a.mk_flow_block_seq("s")
    d.a.initialize_flow_block(outer)
    pick = d.a.mk_flow_block_pick("p")
    d.a.initialize_flow_block(pick)
    with d.block(d.a.mk_flow_block_pidef("d1")):
        d.seq(1)
    for i, _ in enumerate(between):
        with d.block(d.a.mk_flow_block_pif(f"b{i}", d.c)):
            d.seq(2)
    late = d.a.mk_flow_block_pidef("d2")
    d.a.initialize_flow_block(late)
    d.seq(3)
    d.a.check_flow_block_prefinalize(late)
    message = "pick block 'p' accepts at most one pidef default branch; 'd2' is a second one"
    # nothing changed: the refused pidef is still the open block, and closing
    # it (or the pick above it) is refused the same way again
    for block in (late, late, pick):
        with pytest.raises(ValueError) as e:
            d.a.finalize_flow_block(block)
        assert str(e.value) == message


def test_pick_build_warns_on_stderr_once_per_pick(d, capsys):
    with d.block(d.a.mk_flow_block_seq("s")):
        for name in ("first", "second"):
            with d.block(d.a.mk_flow_block_pick(name)):
                with d.block(d.a.mk_flow_block_pif("b", d.c)):
                    d.seq(1)
    d.a.untrack_module_at_flow_init(d.top)
    capsys.readouterr()
    d.a.build_flow()
    out = capsys.readouterr()
    assert out.out == ""
    assert out.err == "".join(
        f"[velora][warn] pick block '{n}': exit is NOT auto-synchronized; the matching branch drives the exit signal\n"
        for n in ("first", "second"))


def test_every_kind_builds_in_one_design(d, tmp_path):
    with d.block(d.a.mk_flow_block_seq("main")):
        cif_chain(d, [d.c, d.d, None])
        cif_chain(d, [d.d], head="sif")
        zif_chain(d, [d.c, d.d, None])
        with d.block(d.a.mk_flow_block_zstate("sw", d.sel)):
            for v in (0, 3):
                with d.block(d.a.mk_flow_block_zcase(f"k{v}", v)):
                    d.a.gen_basic_assign(d.y, v)
        with d.block(d.a.mk_flow_block_pick("p")):
            with d.block(d.a.mk_flow_block_pif("b1", d.c)):
                d.seq(1)
            with d.block(d.a.mk_flow_block_pidef("df")):
                d.seq(2)
    d.built_text(tmp_path)
