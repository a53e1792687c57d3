"""Arbiters from Python: creation, leaves, hold, reset and master
acknowledge, the signals handed out, and the refusals."""
import re

import pytest

import _velora
from conftest import fatal
from verilog_tools import emit

ACK_ONE, ACK_ALL, NOT_ACK = (int(p) for p in _velora.ArbSamePriPolicy)
REQ, ACK = int(_velora.ArbLockedChannel.Req), int(_velora.ArbLockedChannel.Ack)


@pytest.fixture
def arb_arena():
    """An arena whose top module is tracked at the component stage and holds
    an arbiter "a" (AckOne), a 1-bit wire "c1" and an 8-bit wire "c8"."""
    a = _velora.ModelArena()
    top = a.mk_module("top")
    a.track_module_at_com_init(top)
    arb = a.mk_arb("a", ACK_ONE)
    return a, top, arb, a.mk_wire("c1", 1), a.mk_wire("c8", 8)


def next_id(a):
    """The global id the next identifier receives (consumes one)."""
    return a.mk_module("probe").global_id


def emitted_text(a, top, tmp_path):
    """Builds and emits the design; returns all files' text."""
    a.untrack_module_at_com_init(top)
    a.set_top_module(top)
    a.build_flow()
    return "\n".join(p.read_text() for p in emit(a, tmp_path / "out"))


def assigns(text):
    """name -> right-hand side of every continuous assignment."""
    return dict(re.findall(r"assign (\w+) = (.*);", text))


# ---------------------------------------------------------------- creation


@pytest.mark.parametrize("policy", [ACK_ONE, ACK_ALL, NOT_ACK, _velora.ArbSamePriPolicy.NotAck])
def test_mk_arb_makes_an_arbiter_with_its_master_request_wire(module_arena, policy):
    a, _ = module_arena
    arb = a.mk_arb("arb", policy)
    assert arb.ccp_type == "ARB"
    assert repr(arb) == f"CcpIdent(global_id={arb.global_id}, ccp_type=ARB)"
    mreq = a.arb_get_master_req_wire(arb)
    assert (mreq.hw_type, a.get_hw_bit_sz(mreq)) == ("WIRE", 1)
    assert a.hcp_verilog_name(mreq) == f"WIRE_arb_MREQ_{mreq.global_id}"
    assert a.arb_leaf_count(arb) == 0


@pytest.mark.parametrize("policy, error, message", [
    (3, ValueError, "ArbSamePriPolicy index out of range: 3"),
    (2**32 - 1, ValueError, "ArbSamePriPolicy index out of range: 4294967295"),
    (2**32, OverflowError, "out of range integral type conversion attempted"),
    (-1, OverflowError, "out of range integral type conversion attempted"),
])
def test_mk_arb_refuses_a_policy_out_of_range_and_makes_nothing(module_arena, policy, error, message):
    a, _ = module_arena
    before = next_id(a)
    with pytest.raises(error) as e:
        a.mk_arb("arb", policy)
    assert str(e.value) == message
    assert next_id(a) == before + 1


def test_mk_arb_outside_any_module_is_fatal_and_the_arena_goes_on(arena):
    with pytest.raises(BaseException) as e:
        arena.mk_arb("arb", ACK_ONE)
    assert fatal(e) == "module trace stack is empty"
    top = arena.mk_module("top")
    arena.track_module_at_com_init(top)
    assert arena.arb_leaf_count(arena.mk_arb("arb", ACK_ONE)) == 0


def test_arguments_by_keyword(module_arena):
    a, _ = module_arena
    arb = a.mk_arb(name="k", policy=NOT_ACK)
    assert a.arb_add_leaf(arb_i=arb, priority=3) == 0
    assert a.arb_add_leaf_locked(arb_i=arb, priority=3, channel=ACK) == 1
    c = a.mk_wire("c", 1)
    a.arb_set_hold(arb_i=arb, cond_i=c, cond_slice=None)
    a.arb_set_reset(arb_i=arb, cond_i=c)
    a.arb_set_master_ack(arb_i=arb, src_i=c, src_slice=_velora.Slice())
    assert a.arb_leaf_count(arb_i=arb) == 2
    assert a.arb_get_leaf_req_wire(arb_i=arb, idx=1).hw_type == "WIRE"
    assert a.arb_get_leaf_ack_wire(arb_i=arb, idx=0).hw_type == "WIRE"
    assert a.arb_get_master_req_wire(arb_i=arb).hw_type == "WIRE"


@pytest.mark.parametrize("call", [
    lambda a, arb, w: a.arb_add_leaf(w, 1),
    lambda a, arb, w: a.arb_leaf_count(w),
    lambda a, arb, w: a.arb_set_hold(arb, 1),
    lambda a, arb, w: a.arb_set_master_ack(arb, w, (0, 1)),
    lambda a, arb, w: a.arb_add_leaf(arb, "1"),
    lambda a, arb, w: a.arb_get_leaf_req_wire(arb, 0.0),
])
def test_arguments_of_the_wrong_python_type_are_refused(arb_arena, call):
    a, _, arb, c1, _ = arb_arena
    with pytest.raises(TypeError) as e:
        call(a, arb, c1)
    assert str(e.value).startswith("argument '")


# ---------------------------------------------------------------- leaves


def test_leaves_are_numbered_in_creation_order(arb_arena):
    a, _, arb, _, _ = arb_arena
    assert [a.arb_add_leaf(arb, 1), a.arb_add_leaf(arb, 1)] == [0, 1]
    assert a.arb_leaf_count(arb) == 2
    assert a.arb_add_leaf_locked(arb, 7, REQ) == 2
    assert a.arb_add_leaf_locked(arb, -7, _velora.ArbLockedChannel.Ack) == 3
    assert a.arb_leaf_count(arb) == 4


@pytest.mark.parametrize("locked, req_kind, ack_kind", [
    (None, "WIRE", "WIRE"),
    (REQ, "VAL", "WIRE"),
    (ACK, "WIRE", "VAL"),
])
def test_leaf_signals_by_leaf_kind(arb_arena, tmp_path, locked, req_kind, ack_kind):
    a, top, arb, _, _ = arb_arena
    a.arb_add_leaf(arb, 0)
    idx = a.arb_add_leaf(arb, 2) if locked is None else a.arb_add_leaf_locked(arb, 2, locked)
    req, ack = a.arb_get_leaf_req_wire(arb, idx), a.arb_get_leaf_ack_wire(arb, idx)
    assert (req.hw_type, ack.hw_type) == (req_kind, ack_kind)
    assert (a.get_hw_bit_sz(req), a.get_hw_bit_sz(ack)) == (1, 1)
    assert a.hcp_verilog_name(req) == f"{req_kind}_a_REQ1_{req.global_id}"
    assert a.hcp_verilog_name(ack) == f"{ack_kind}_a_ACK1_{ack.global_id}"
    text = emitted_text(a, top, tmp_path)
    for sig in (req, ack):
        if sig.hw_type == "VAL":  # the locked signal is the constant 1
            assert re.search(rf"wire\s+VAL_a_(REQ|ACK)1_{sig.global_id} = 1'b1;", text)


@pytest.mark.parametrize("channel", [2, 2**32 - 1])
def test_a_channel_out_of_range_is_refused_and_adds_no_leaf(arb_arena, channel):
    a, _, arb, _, _ = arb_arena
    a.arb_add_leaf(arb, 1)
    before = next_id(a)
    with pytest.raises(ValueError) as e:
        a.arb_add_leaf_locked(arb, 1, channel)
    assert str(e.value) == f"ArbLockedChannel index out of range: {channel}"
    assert a.arb_leaf_count(arb) == 1
    assert next_id(a) == before + 1


@pytest.mark.parametrize("priority", [2**31, -(2**31) - 1])
def test_priorities_are_32_bit(arb_arena, priority):
    a, _, arb, _, _ = arb_arena
    with pytest.raises(OverflowError) as e:
        a.arb_add_leaf(arb, priority)
    assert str(e.value) == "out of range integral type conversion attempted"
    assert a.arb_add_leaf(arb, 2**31 - 1) == 0
    assert a.arb_add_leaf(arb, -(2**31)) == 1


@pytest.mark.parametrize("getter", ["arb_get_leaf_ack_wire", "arb_get_leaf_req_wire"])
@pytest.mark.parametrize("count, idx", [(0, 0), (1, 1), (2, 2), (2, 10**12)])
def test_a_leaf_index_at_or_beyond_the_count_is_an_index_error(arb_arena, getter, count, idx):
    a, _, arb, _, _ = arb_arena
    for _ in range(count):
        a.arb_add_leaf(arb, 1)
    with pytest.raises(IndexError) as e:
        getattr(a, getter)(arb, idx)
    leaves = "leaf" if count == 1 else "leaves"
    assert str(e.value) == f"{getter}: leaf index {idx} is out of range for an arbiter with {count} {leaves}"
    assert a.arb_leaf_count(arb) == count
    if count:
        assert getattr(a, getter)(arb, count - 1).hw_type == "WIRE"


def test_a_negative_leaf_index_is_an_overflow_error(arb_arena):
    a, _, arb, _, _ = arb_arena
    a.arb_add_leaf(arb, 1)
    with pytest.raises(OverflowError):
        a.arb_get_leaf_req_wire(arb, -1)


# ---------------------------------------------------------------- hold, reset, master ack

SETTERS = ["arb_set_hold", "arb_set_reset", "arb_set_master_ack"]
SECOND_SET = {
    "arb_set_hold": "Arb::set_user_hold: user hold already set",
    "arb_set_reset": "Arb::set_user_reset: user reset already set",
    "arb_set_master_ack": "Arb::set_master_ack_src: master ack already set",
}
SLICE_NAME = {"arb_set_hold": "hold", "arb_set_reset": "reset", "arb_set_master_ack": "mack"}


@pytest.mark.parametrize("setter", SETTERS)
@pytest.mark.parametrize("wire, cut, message", [
    ("c8", None, "cond must be 1-bit, got 8 (slice the cond variable down to one bit)"),
    ("c8", _velora.Slice(), "cond must be 1-bit, got 8 (slice the cond variable down to one bit)"),
    ("c8", _velora.Slice(2, 4), "cond must be 1-bit, got 2 (slice the cond variable down to one bit)"),
    ("c8", _velora.Slice(7, 9), "cond slice Slice { start: 7, stop: 9 } does not fit cond variable of width 8"),
    ("c1", _velora.Slice(1, 2), "cond slice Slice { start: 1, stop: 2 } does not fit cond variable of width 1"),
])
def test_a_condition_that_is_not_one_bit_is_refused(arb_arena, setter, wire, cut, message):
    a, _, arb, c1, c8 = arb_arena
    before = next_id(a)
    with pytest.raises(ValueError) as e:
        getattr(a, setter)(arb, {"c1": c1, "c8": c8}[wire], cut)
    assert str(e.value) == message
    assert next_id(a) == before + 1
    getattr(a, setter)(arb, c1)  # nothing was stored


@pytest.mark.parametrize("setter", SETTERS)
@pytest.mark.parametrize("wire, cut, slices", [
    ("c1", None, False),
    ("c1", _velora.Slice(), False),
    ("c1", _velora.Slice(0, 1), False),  # the whole signal
    ("c8", _velora.Slice(3, 4), True),
    ("c8", _velora.Slice(7, 8), True),
])
def test_a_one_bit_condition_is_stored_through_a_slice_expression_when_narrower(
        arb_arena, tmp_path, setter, wire, cut, slices):
    a, top, arb, c1, c8 = arb_arena
    before = next_id(a)
    getattr(a, setter)(arb, {"c1": c1, "c8": c8}[wire], cut)
    assert next_id(a) == before + 1 + int(slices)
    text = emitted_text(a, top, tmp_path)
    made = assigns(text)
    names = [n for n in made if n.startswith(f"EXPR_a_{SLICE_NAME[setter]}_CONDSLICE_")]
    if not slices:
        assert names == []
        return
    assert len(names) == 1
    assert made[names[0]] == f"WIRE_c8_{c8.global_id}[{cut.start}:{cut.start}]"


@pytest.mark.parametrize("setter", SETTERS)
def test_a_value_is_set_once(arb_arena, setter):
    a, _, arb, c1, c8 = arb_arena
    getattr(a, setter)(arb, c1)
    before = next_id(a)
    for cond, cut in ((c1, None), (c8, _velora.Slice(0, 1))):
        with pytest.raises(ValueError) as e:
            getattr(a, setter)(arb, cond, cut)
        assert str(e.value) == SECOND_SET[setter]
    # The refused sets made nothing, not even a slice expression.
    assert next_id(a) == before + 1


def test_hold_reset_and_master_ack_are_independent(arb_arena):
    a, _, arb, c1, _ = arb_arena
    for setter in SETTERS:
        getattr(a, setter)(arb, c1)
    with pytest.raises(ValueError):
        a.arb_set_hold(arb, c1)


@pytest.mark.parametrize("first, second, message", [
    ("lock", "lock", "Arb::set_master_ack_locked: master ack already set"),
    ("set", "lock", "Arb::set_master_ack_locked: master ack already set"),
    ("lock", "set", "Arb::set_master_ack_src: master ack already set"),
])
def test_master_ack_is_set_or_locked_once(arb_arena, tmp_path, first, second, message):
    a, top, arb, c1, _ = arb_arena
    c2 = a.mk_wire("c2", 1)
    a.arb_add_leaf(arb, 1)
    do = {"lock": lambda: a.arb_lock_master_ack(arb), "set": lambda: a.arb_set_master_ack(arb, c1)}
    do[first]()
    before = next_id(a)
    with pytest.raises(ValueError) as e:
        {"lock": lambda: a.arb_lock_master_ack(arb), "set": lambda: a.arb_set_master_ack(arb, c2)}[second]()
    assert str(e.value) == message
    assert next_id(a) == before + 1
    # The first master acknowledge is the one the acknowledge reads.
    made = assigns(emitted_text(a, top, tmp_path))
    mack = [rhs for n, rhs in made.items() if n.startswith("EXPR_arb_ack_mack_")]
    assert len(mack) == 1
    if first == "set":
        assert f"WIRE_c1_{c1.global_id}" in mack[0] and "WIRE_c2_" not in mack[0]
    else:
        assert re.search(r"VAL_a_MACK_\d+", mack[0])


def test_locked_master_ack_is_the_constant_one(arb_arena, tmp_path):
    a, top, arb, _, _ = arb_arena
    a.arb_lock_master_ack(arb)
    text = emitted_text(a, top, tmp_path)
    assert re.search(r"wire\s+VAL_a_MACK_\d+ = 1'b1;", text)


# ---------------------------------------------------------------- generated logic


def test_generated_names_and_structure_of_the_three_leaf_example(arb_arena, tmp_path):
    """Priorities 1, 5, 5 under AckOne with a master ack: ack0 = req0 & mack &
    ~(req1 | req2); ack1 = req1 & mack; ack2 = req2 & mack & ~req1."""
    a, top, arb, c1, _ = arb_arena
    for p in (1, 5, 5):
        a.arb_add_leaf(arb, p)
    a.arb_set_master_ack(arb, c1)
    req = [f"WIRE_a_REQ{i}_{a.arb_get_leaf_req_wire(arb, i).global_id}" for i in range(3)]
    ack = [f"WIRE_a_ACK{i}_{a.arb_get_leaf_ack_wire(arb, i).global_id}" for i in range(3)]
    mreq = a.hcp_verilog_name(a.arb_get_master_req_wire(arb))
    text = emitted_text(a, top, tmp_path)
    made = assigns(text)

    def expand(name):
        """The expression tree behind a generated name, without its ids."""
        rhs = made.get(name)
        if rhs is None:
            return re.sub(r"_\d+$", "", name)
        rhs = re.sub(r"\b(EXPR_\w+)", lambda m: "(" + expand(m.group(1)) + ")", rhs)
        return re.sub(r"\b((WIRE|VAL)_\w+?)_\d+\b", r"\1", rhs)

    def driver(wire):
        """The source of the wire's last (highest-priority) assignment."""
        return re.findall(rf"\n\s*{wire} <= (\w+);", text)[-1]

    def strip(s):
        return re.sub(r"\s+", "", s)

    want = {
        ack[0]: "(WIRE_a_REQ0 & WIRE_c1) & (~(WIRE_a_REQ1 | WIRE_a_REQ2))",
        ack[1]: "WIRE_a_REQ1 & WIRE_c1",
        ack[2]: "(WIRE_a_REQ2 & WIRE_c1) & (~WIRE_a_REQ1)",
        mreq: "(WIRE_a_REQ0 | WIRE_a_REQ1) | WIRE_a_REQ2",
    }
    for wire, tree in want.items():
        src = driver(wire)
        assert strip(expand(src)) == strip(tree), (wire, expand(src))
    names = {re.sub(r"_\d+$", "", n) for n in made}
    assert {"EXPR_node_logic_expr", "EXPR_arb_ack_mack", "EXPR_arb_hi_inv", "EXPR_arb_ack_hi",
            "EXPR_arb_same_inv", "EXPR_arb_ack_same"} <= names
    assert all(r.startswith("WIRE_a_") for r in req)


def test_an_arbiter_is_built_in_the_module_that_owns_it(tmp_path):
    a = _velora.ModelArena()
    top = a.mk_module("top")
    a.track_module_at_com_init(top)
    sub = a.mk_module("sub")
    a.track_module_at_com_init(sub)
    arb = a.mk_arb("s", NOT_ACK)
    a.arb_add_leaf(arb, 1)
    a.arb_add_leaf(arb, 1)
    a.untrack_module_at_com_init(sub)
    a.untrack_module_at_com_init(top)
    a.set_top_module(top)
    a.build_flow()
    files = emit(a, tmp_path / "out")
    by_name = {p.stem: p.read_text() for p in files}
    assert sorted(by_name) == sorted(["top", f"MODULE_sub_{sub.global_id}"])
    assert "EXPR_arb_same_inv_" in by_name[f"MODULE_sub_{sub.global_id}"]
    assert "EXPR_arb_" not in by_name["top"]


def test_an_arbiter_is_not_changed_after_it_was_built(arb_arena):
    a, top, arb, c1, _ = arb_arena
    a.arb_add_leaf(arb, 1)
    a.untrack_module_at_com_init(top)
    a.set_top_module(top)
    a.build_flow()
    a.track_module_at_com_init(top)
    for call in (lambda: a.arb_add_leaf(arb, 1), lambda: a.arb_add_leaf_locked(arb, 1, REQ),
                 lambda: a.arb_set_hold(arb, c1), lambda: a.arb_set_reset(arb, c1),
                 lambda: a.arb_set_master_ack(arb, c1), lambda: a.arb_lock_master_ack(arb)):
        with pytest.raises(ValueError) as e:
            call()
        assert "has already been built" in str(e.value)
    assert a.arb_leaf_count(arb) == 1
    assert a.arb_get_leaf_ack_wire(arb, 0).hw_type == "WIRE"


# ---------------------------------------------------------------- identifiers of other models

ARB_CALLS = [
    ("arb_add_leaf", lambda a, arb, c: a.arb_add_leaf(arb, 1)),
    ("arb_add_leaf_locked", lambda a, arb, c: a.arb_add_leaf_locked(arb, 1, ACK)),
    ("arb_set_hold", lambda a, arb, c: a.arb_set_hold(arb, c)),
    ("arb_set_reset", lambda a, arb, c: a.arb_set_reset(arb, c)),
    ("arb_set_master_ack", lambda a, arb, c: a.arb_set_master_ack(arb, c)),
    ("arb_lock_master_ack", lambda a, arb, c: a.arb_lock_master_ack(arb)),
    ("arb_leaf_count", lambda a, arb, c: a.arb_leaf_count(arb)),
    ("arb_get_leaf_ack_wire", lambda a, arb, c: a.arb_get_leaf_ack_wire(arb, 0)),
    ("arb_get_leaf_req_wire", lambda a, arb, c: a.arb_get_leaf_req_wire(arb, 0)),
    ("arb_get_master_req_wire", lambda a, arb, c: a.arb_get_master_req_wire(arb)),
]


def two_arenas():
    out = []
    for _ in range(2):
        a = _velora.ModelArena()
        top = a.mk_module("top")
        a.track_module_at_com_init(top)
        arb = a.mk_arb("arb", ACK_ONE)
        a.arb_add_leaf(arb, 1)
        out.append((a, arb, a.mk_wire("c", 1)))
    return out


def arb_global_name(arb):
    return f"ARB_arb_{arb.global_id}"


@pytest.mark.parametrize("name, call", ARB_CALLS, ids=[n for n, _ in ARB_CALLS])
def test_an_arbiter_of_another_arena_is_refused(name, call):
    (a, arb_a, _), (b, arb_b, c_b) = two_arenas()
    with pytest.raises(ValueError) as e:
        call(b, arb_a, c_b)
    assert str(e.value) == f"identifier {arb_global_name(arb_a)} belongs to another model"
    assert (a.arb_leaf_count(arb_a), b.arb_leaf_count(arb_b)) == (1, 1)
    call(b, arb_b, c_b)  # both arenas go on


@pytest.mark.parametrize("setter", SETTERS)
def test_a_condition_of_another_arena_is_refused(setter):
    (a, _, c_a), (b, arb_b, c_b) = two_arenas()
    with pytest.raises(ValueError) as e:
        getattr(b, setter)(arb_b, c_a)
    assert str(e.value) == f"identifier WIRE_c_{c_a.global_id} belongs to another model"
    getattr(b, setter)(arb_b, c_b)  # nothing was stored


@pytest.mark.parametrize("name, call", ARB_CALLS, ids=[n for n, _ in ARB_CALLS])
def test_an_arbiter_of_a_handed_over_model_is_refused(name, call):
    (a, arb_a, c_a), _ = two_arenas()
    _velora.BackendVerilog(a)
    top = a.mk_module("top")
    a.track_module_at_com_init(top)
    fresh = a.mk_arb("arb", ACK_ONE)
    a.arb_add_leaf(fresh, 1)
    c = a.mk_wire("c", 1)
    with pytest.raises(ValueError) as e:
        call(a, arb_a, c)
    assert str(e.value) == f"identifier {arb_global_name(arb_a)} belongs to another model"
    call(a, fresh, c)
