"""Zync blocks and pipeline stages from Python: the three factories and the
leaves they add, the refusals that leave no leaf behind, what each kind
accepts, the check texts, and what build_flow reports."""
import re

import pytest

import _velora
from conftest import fatal
from design_tools import flow_block, next_id, refused
from verilog_tools import emit

ACK_ONE = int(_velora.ArbSamePriPolicy.AckOne)


class Design:
    """An arena whose top module has an 8-bit register x, 1-bit wires c and d,
    a 2-bit wire w2, arbiters "arb" and "arb2" and a dynamic counter "cnt",
    tracked at the flow stage."""

    def __init__(self):
        a = self.a = _velora.ModelArena()
        self.top = a.mk_module("top")
        a.track_module_at_com_init(self.top)
        self.x = a.mk_reg("x", 8)
        self.c, self.d = a.mk_wire("c", 1), a.mk_wire("d", 1)
        self.w2 = a.mk_wire("w2", 2)
        self.arb = a.mk_arb("arb", ACK_ONE)
        self.arb2 = a.mk_arb("arb2", ACK_ONE)
        self.cnt = a.mk_dyn_counter("cnt", 4)
        a.untrack_module_at_com_init(self.top)
        a.set_top_module(self.top)
        a.track_module_at_flow_init(self.top)

    def block(self, block, check=True):
        return flow_block(self.a, block, check)

    def seq(self, *values):
        with self.block(self.a.mk_flow_block_seq("s")) as s:
            for v in values:
                self.a.gen_basic_assign(self.x, v)
        return s

    def leaves(self):
        return self.a.arb_leaf_count(self.arb), self.a.arb_leaf_count(self.arb2)

    def build(self):
        self.a.finalize_flow_procedure()
        self.a.untrack_module_at_flow_init(self.top)
        self.a.build_flow()


@pytest.fixture
def d():
    return Design()


# ---------------------------------------------------------------- factories

def test_zync_adds_one_leaf_and_returns_an_unopened_block(d):
    z = d.a.mk_flow_block_zync("z", d.arb)
    assert z.block_type == "ZYNC"
    assert repr(z) == f"FlowBlockIdent(global_id={z.global_id}, block_type=ZYNC)"
    assert d.leaves() == (1, 0)
    assert d.a.arb_get_leaf_req_wire(d.arb, 0).hw_type == "WIRE"
    assert d.a.arb_get_leaf_ack_wire(d.arb, 0).hw_type == "WIRE"
    with pytest.raises(BaseException) as e:
        d.a.finalize_flow_block(z)
    assert fatal(e) == "flow block stack is empty"


@pytest.mark.parametrize("auto_ack, ack_kind", [(None, "WIRE"), (False, "WIRE"), (True, "VAL")])
def test_auto_ack_locks_the_zync_leaf_on_its_acknowledge(d, auto_ack, ack_kind):
    d.a.mk_flow_block_zync(name="z", arb_i=d.arb, priority=3, auto_ack=auto_ack)
    assert d.a.arb_get_leaf_ack_wire(d.arb, 0).hw_type == ack_kind
    assert d.a.arb_get_leaf_req_wire(d.arb, 0).hw_type == "WIRE"  # the zync drives it


def test_zync_multi_adds_one_leaf_per_bind_in_order(d):
    z = d.a.mk_flow_block_zync_multi(
        "z", [(d.arb, None, False, None), (d.arb2, 4, True, d.c), (d.arb, -3, False, d.d)], True, 7)
    assert z.block_type == "ZYNC"
    assert d.leaves() == (2, 1)
    assert d.a.arb_get_leaf_ack_wire(d.arb2, 0).hw_type == "VAL"
    assert [d.a.arb_get_leaf_ack_wire(d.arb, i).hw_type for i in range(2)] == ["WIRE", "WIRE"]


def test_zync_multi_takes_any_sequence_of_binds(d):
    d.a.mk_flow_block_zync_multi(name="z", binds=((d.arb, 1, False, None),), match_all=False)
    assert d.leaves() == (1, 0)


@pytest.mark.parametrize("auto_req, req_kind", [(None, "WIRE"), (False, "WIRE"), (True, "VAL")])
def test_pipeline_adds_its_leaf(d, auto_req, req_kind):
    p = d.a.mk_flow_block_pip("p", d.arb, auto_req=auto_req)
    assert p.block_type == "PIPELINE"
    assert d.leaves() == (1, 0)
    assert d.a.arb_get_leaf_req_wire(d.arb, 0).hw_type == req_kind  # auto_req: always requesting
    assert d.a.arb_get_leaf_ack_wire(d.arb, 0).hw_type == "WIRE"


# ---------------------------------------------------------------- refusals

def test_an_empty_bind_list_is_refused(d):
    refused(d.a, lambda: d.a.mk_flow_block_zync_multi("z", [], False), ValueError,
            "zync requires at least one arb bind")


@pytest.mark.parametrize("cond, width", [("w2", 2), ("x", 8)])
def test_a_bind_condition_must_be_one_bit(d, cond, width):
    """Regression: a wider condition was used as it was, so its bit 0 alone
    requested and gated the grant."""
    binds = [(d.arb, None, False, d.c), (d.arb2, None, False, getattr(d, cond))]
    refused(d.a, lambda: d.a.mk_flow_block_zync_multi("z", binds, True), ValueError,
            f"cond must be 1-bit, got {width} (slice the cond variable down to one bit)")
    assert d.leaves() == (0, 0)


@pytest.mark.parametrize("method, call", [
    ("mk_flow_block_zync", lambda d: d.a.mk_flow_block_zync("z", d.cnt)),
    ("mk_flow_block_zync_multi",
     lambda d: d.a.mk_flow_block_zync_multi("z", [(d.arb, 1, False, None), (d.cnt, 1, False, None)], False)),
    ("mk_flow_block_pip", lambda d: d.a.mk_flow_block_pip("p", d.cnt)),
])
def test_a_complex_component_of_another_kind_is_refused_before_any_leaf(d, method, call):
    refused(d.a, lambda: call(d), TypeError, f"{method}: expected an ARB identifier, got DCNT")
    assert d.leaves() == (0, 0)


@pytest.mark.parametrize("call", [
    lambda d, other: d.a.mk_flow_block_zync("z", other),
    lambda d, other: d.a.mk_flow_block_zync_multi("z", [(d.arb, 1, False, None), (other, 1, False, None)], False),
    lambda d, other: d.a.mk_flow_block_zync_multi("z", [(d.arb, 1, False, Design().c)], False),
    lambda d, other: d.a.mk_flow_block_pip("p", other),
])
def test_identifiers_of_another_model_are_refused(d, call):
    other = Design().arb
    before = next_id(d.a)
    with pytest.raises(ValueError, match="belongs to another model"):
        call(d, other)
    assert d.leaves() == (0, 0)
    assert next_id(d.a) > before  # (the other designs consume ids too)


@pytest.mark.parametrize("binds, name, reason", [
    (5, "binds", "'int' object is not a sequence of (CcpIdent, int or None, bool, HcpIdent or None) tuples"),
    ("abc", "binds", "'str' object is not a sequence of (CcpIdent, int or None, bool, HcpIdent or None) tuples"),
    ("two", "binds[1]", "'tuple' object is not a 4-tuple (CcpIdent, int or None, bool, HcpIdent or None)"),
    ("list", "binds[0]", "'list' object is not a 4-tuple (CcpIdent, int or None, bool, HcpIdent or None)"),
    ("hcp", "binds[0]", "'_velora.HcpIdent' object is not an instance of 'CcpIdent'"),
    ("pri", "binds[0]", "'str' object cannot be interpreted as an integer"),
    ("ack", "binds[0]", "'int' object is not an instance of 'bool'"),
    ("cond", "binds[0]", "'_velora.CcpIdent' object is not an instance of 'HcpIdent'"),
])
def test_malformed_binds_name_the_item(d, binds, name, reason):
    value = {
        "two": lambda: [(d.arb, 1, False, None), (d.arb, 1)],
        "list": lambda: [[d.arb, 1, False, None]],
        "hcp": lambda: [(d.c, 1, False, None)],
        "pri": lambda: [(d.arb, "1", False, None)],
        "ack": lambda: [(d.arb, 1, 1, None)],
        "cond": lambda: [(d.arb, 1, False, d.arb)],
    }.get(binds, lambda: binds)()
    with pytest.raises(TypeError) as e:
        d.a.mk_flow_block_zync_multi("z", value, False)
    assert str(e.value) == f"argument '{name}': {reason}"
    assert d.leaves() == (0, 0)


def test_bind_priority_out_of_range(d):
    with pytest.raises(OverflowError, match="out of range integral type conversion attempted"):
        d.a.mk_flow_block_zync_multi("z", [(d.arb, 1 << 40, False, None)], False)
    with pytest.raises(OverflowError, match="out of range integral type conversion attempted"):
        d.a.mk_flow_block_pip("p", d.arb, 1 << 31)


@pytest.mark.parametrize("method, call", [
    ("mk_flow_block_zync", lambda d: d.a.mk_flow_block_zync("z", d.arb)),
    ("mk_flow_block_zync_multi", lambda d: d.a.mk_flow_block_zync_multi("z", [(d.arb, 1, False, None)], False)),
    ("mk_flow_block_pip", lambda d: d.a.mk_flow_block_pip("p", d.arb)),
])
def test_a_built_arbiter_takes_no_more_blocks(d, method, call):
    d.build()
    d.a.track_module_at_flow_init(d.top)
    refused(d.a, lambda: call(d), ValueError, f"{method}: arbiter 'arb' has already been built")


@pytest.mark.parametrize("call", [
    lambda d, name: d.a.mk_flow_block_pip(name, d.arb),
    lambda d, name: d.a.mk_flow_block_zync(name, d.arb),
    lambda d, name: d.a.mk_flow_block_zync_multi(name, [(d.arb, 1, False, None), (d.arb2, 1, True, None)], True),
])
def test_a_name_beyond_the_limit_adds_no_leaf(d, call):
    before = next_id(d.a)
    with pytest.raises(BaseException) as e:
        call(d, "n" * 257)
    assert fatal(e) == f'name exceeds MAX_NAME_LEN (256): "{"n" * 257}"'
    assert next_id(d.a) == before + 1
    assert d.leaves() == (0, 0)


# ---------------------------------------------------------------- element rules and check texts

def test_zync_takes_assignments_and_zero_cycle_blocks(d):
    with d.block(d.a.mk_flow_block_seq("outer")):
        with d.block(d.a.mk_flow_block_zync("z", d.arb)):
            d.a.gen_basic_assign(d.x, 1)
            with d.block(d.a.mk_flow_block_zif("zi", d.c)):
                d.a.gen_basic_assign(d.x, 2)
            with d.block(d.a.mk_flow_block_zelse("ze")):
                d.a.gen_basic_assign(d.x, 3)
    d.build()


@pytest.mark.parametrize("holder, first_body, message", [
    ("zync", False, "zync block accepts only basic-flow sub-blocks; use a direct asm node or a basic-flow block"),
    ("pip", True, "pipeline block already has a body sub-block"),
])
def test_refused_timed_sub_blocks(d, holder, first_body, message):
    d.a.initialize_flow_block(getattr(d.a, f"mk_flow_block_{holder}")("b", d.arb))
    if first_body:
        d.seq(1)
    inner = d.a.mk_flow_block_seq("inner")
    d.a.initialize_flow_block(inner)
    d.a.gen_basic_assign(d.x, 2)
    with pytest.raises(BaseException) as e:
        d.a.finalize_flow_block(inner)
    assert fatal(e) == message


def test_pipeline_refuses_direct_assignments(d):
    d.a.initialize_flow_block(d.a.mk_flow_block_pip("p", d.arb))
    with pytest.raises(BaseException) as e:
        d.a.gen_basic_assign(d.x, 1)
    assert fatal(e) == "pipeline block does not accept direct asm nodes; use a sub-block"


def test_pipeline_refuses_a_zero_cycle_body(d):
    p = d.a.mk_flow_block_pip("p", d.arb)
    d.a.initialize_flow_block(p)
    with d.block(d.a.mk_flow_block_zif("z", d.c)):
        d.a.gen_basic_assign(d.x, 1)
    message = "pipeline block cannot hold a zero-cycle block (ZERO_COND_IF) as its body; wrap it in a seq block"
    with pytest.raises(ValueError) as e:
        d.a.check_flow_block_prefinalize(p)
    assert str(e.value) == message
    with pytest.raises(ValueError) as e:
        d.a.finalize_flow_block(p)
    assert str(e.value) == message


@pytest.mark.parametrize("kind, message", [
    ("zync", "zync block must hold at least one basic node or basic-flow sub-block"),
    ("pip", "pipeline block must have exactly one body sub-block"),
])
def test_check_texts_of_empty_blocks(d, kind, message):
    b = getattr(d.a, f"mk_flow_block_{kind}")("b", d.arb)
    d.a.initialize_flow_block(b)
    refused(d.a, lambda: d.a.check_flow_block_prefinalize(b), ValueError, message)


def test_pipeline_whose_body_is_followed_by_an_open_chain_counts_two_bodies(d):
    p = d.a.mk_flow_block_pip("p", d.arb)
    d.a.initialize_flow_block(p)
    d.seq(1)
    with d.block(d.a.mk_flow_block_cif("h", d.c)):
        d.seq(2)
    with pytest.raises(ValueError) as e:
        d.a.check_flow_block_prefinalize(p)
    assert str(e.value) == "pipeline block must have exactly one body sub-block"


# ---------------------------------------------------------------- build_flow

def pipeline(d, arb, name="p", **kw):
    with d.block(d.a.mk_flow_block_pip(name, arb, **kw)):
        d.seq(1, 2)


@pytest.mark.parametrize("first", ["pipeline", "arb_set_master_ack", "arb_lock_master_ack"])
def test_an_arbiter_serves_one_master_acknowledge(d, first):
    if first == "pipeline":
        pipeline(d, d.arb, "first")
    elif first == "arb_set_master_ack":
        d.a.arb_set_master_ack(d.arb, d.c)
    else:
        d.a.arb_lock_master_ack(d.arb)
    pipeline(d, d.arb)
    d.a.untrack_module_at_flow_init(d.top)
    with pytest.raises(ValueError) as e:
        d.a.build_flow()
    assert str(e.value) == "Arb::set_master_ack_src: master ack already set"


ALL_MODE_WARNING = ("[velora][warn] zync block 'z': All-mode grant is AND over (ack & cond); the target may "
                    "activate when not all conditions are satisfied\n")


@pytest.mark.parametrize("binds, match_all, warned", [
    (2, True, True), (3, True, True), (1, True, False), (2, False, False), (1, False, False),
])
def test_all_mode_with_several_binds_warns_once_per_build(d, capsys, binds, match_all, warned):
    arbs = [d.arb, d.arb2, d.arb]
    with d.block(d.a.mk_flow_block_seq("s")):
        with d.block(d.a.mk_flow_block_zync_multi("z", [(arbs[i], None, False, d.c) for i in range(binds)],
                                                  match_all)):
            d.a.gen_basic_assign(d.x, 1)
    capsys.readouterr()
    d.build()
    captured = capsys.readouterr()
    assert captured.err == (ALL_MODE_WARNING if warned else "")


def test_pipeline_in_a_sub_module_sets_the_master_acknowledge_of_a_top_arbiter(tmp_path):
    """Regression: the arbiter was built with its module, before the module
    below it compiled the pipeline that sets its master acknowledge."""
    a = _velora.ModelArena()
    top = a.mk_module("top")
    a.track_module_at_com_init(top)
    arb = a.mk_arb("arb", ACK_ONE)
    a.arb_add_leaf(arb, 1)
    x = a.mk_reg("x", 8)
    sub = a.mk_module("sub")
    a.track_module_at_com_init(sub)
    a.untrack_module_at_com_init(sub)
    a.untrack_module_at_com_init(top)
    a.set_top_module(top)
    a.track_module_at_flow_init(sub)
    with_pipeline = a.mk_flow_block_pip("p", arb)
    a.initialize_flow_block(with_pipeline)
    s = a.mk_flow_block_seq("s")
    a.initialize_flow_block(s)
    a.gen_basic_assign(x, 1)
    a.finalize_flow_block(s)
    a.finalize_flow_block(with_pipeline)
    a.untrack_module_at_flow_init(sub)
    a.build_flow()
    files = emit(a, tmp_path / "out")
    top_text = next(f for f in files if f.name == "top.v").read_text()
    sub_text = next(f for f in files if f.name != "top.v").read_text()
    # Both leaves are acknowledged through the master acknowledge (the
    # pipeline's entrance, routed up from the sub-module), in the arbiter's
    # own module.
    gated = re.findall(r"assign EXPR_arb_ack_mack_\d+ = \w+ & IO_WIRE_IO_OUT_EXPR_pseudo_init_expr_\d+_\d+;",
                       top_text)
    assert len(gated) == 2, top_text
    assert "assign EXPR_arb" not in sub_text
