"""Dynamic counters: creation, the add chain, commits and the readers."""
import re

import pytest

import _velora
from _velora import Slice
from design_tools import design, next_id, refused, text_of  # noqa: F401 - design is a fixture


def name(a, ident):
    return a.hcp_verilog_name(ident)


@pytest.mark.parametrize("width", [0, -1, -2**31])
def test_counter_width_must_be_at_least_one(design, width):
    a, _ = design
    refused(a, lambda: a.mk_dyn_counter("c", width), ValueError, f"counter width must be >= 1, got {width}")


@pytest.mark.parametrize("width", [65537, 2**31 - 1])
def test_counter_wider_than_the_widest_signal_is_refused(design, width):
    # Regression: its register was made as wide, and written with constants
    # that Verilator rejects.
    a, _ = design
    refused(a, lambda: a.mk_dyn_counter("c", width), ValueError,
            f"DynCounter::new: width must be at most 65536, got {width}")


def test_counter_of_one_bit(design):
    a, _ = design
    c = a.mk_dyn_counter("c", 1)
    assert c.ccp_type == "DCNT"
    reg = a.dyn_counter_get_reg(c)
    assert reg.hw_type == "REG" and a.get_hw_bit_sz(reg) == 1
    assert name(a, reg) == f"REG_c_CNT_{reg.global_id}"
    assert reg.global_id == c.global_id + 1


def test_running_value_follows_the_chain(design):
    a, _ = design
    c = a.mk_dyn_counter("c", 8)
    reg = a.dyn_counter_get_reg(c)
    assert a.dyn_counter_get_now(c).global_id == reg.global_id
    x = a.mk_wire("x", 8)
    s = a.dyn_counter_add(c, x)
    assert s.hw_type == "EXPR" and a.get_hw_bit_sz(s) == 8
    assert a.dyn_counter_get_now(c).global_id == s.global_id
    a.dyn_counter_update(c)
    assert a.dyn_counter_get_now(c).global_id == reg.global_id
    assert a.dyn_counter_get_reg(c).global_id == reg.global_id


def test_chain_names_and_commit(design, tmp_path):
    a, top = design
    c = a.mk_dyn_counter("c", 8)
    x, y, e = a.mk_wire("a", 8), a.mk_wire("b", 8), a.mk_wire("e", 1)
    add0 = a.dyn_counter_add(c, x)
    st1 = a.dyn_counter_add(c, y, None, e)
    assert name(a, add0) == f"EXPR_c_ADD0_{add0.global_id}"
    assert name(a, st1) == f"WIRE_c_ST1_{st1.global_id}"
    assert a.get_hw_bit_sz(st1) == 8
    a.dyn_counter_update(c)
    add2 = a.dyn_counter_add(c, x)
    assert name(a, add2) == f"EXPR_c_ADD2_{add2.global_id}"
    a.dyn_counter_update(c)
    text = text_of(a, top, tmp_path)
    reg = f"REG_c_CNT_{c.global_id + 1}"
    (add1,) = re.findall(r"^assign (EXPR_c_ADD1_\d+) = (.*);$", text, re.M)
    assert add1[1] == f"EXPR_c_ADD0_{add0.global_id} + WIRE_b_{y.global_id}"
    assert re.search(rf"^assign EXPR_c_ADD0_{add0.global_id} = {reg} \+ WIRE_a_{x.global_id};$", text, re.M)
    assert re.search(rf"^assign EXPR_c_ADD2_{add2.global_id} = {reg} \+ WIRE_a_{x.global_id};$", text, re.M)
    st = f"WIRE_c_ST1_{st1.global_id}"
    assert (f"    if (WIRE_e_{e.global_id}) begin\n        {st}[7:0] <= {add1[0]}[7:0];\n"
            f"    end else begin\n        {st}[7:0] <= EXPR_c_ADD0_{add0.global_id}[7:0];\n    end\n") in text
    # both commits are register assignments of the top module
    assert f"    {reg}[7:0] <= {st}[7:0];\n" in text
    assert f"    {reg}[7:0] <= EXPR_c_ADD2_{add2.global_id}[7:0];\n" in text


def test_commit_needs_an_add(design):
    a, _ = design
    c = a.mk_dyn_counter("c", 4)
    message = "DynCounter update: nothing to commit — call add() first"
    refused(a, lambda: a.dyn_counter_update(c), ValueError, message)
    a.dyn_counter_add(c, a.mk_wire("x", 4))
    a.dyn_counter_update(c)
    refused(a, lambda: a.dyn_counter_update(c), ValueError, message)


@pytest.mark.parametrize("en_width, en_slice, message", [
    (2, None, "cond must be 1-bit, got 2 (slice the cond variable down to one bit)"),
    (2, Slice(), "cond must be 1-bit, got 2 (slice the cond variable down to one bit)"),
    (2, Slice(1, 3), "cond slice Slice { start: 1, stop: 3 } does not fit cond variable of width 2"),
    (8, Slice(0, 4), "cond must be 1-bit, got 4 (slice the cond variable down to one bit)"),
])
def test_enable_must_be_one_bit(design, en_width, en_slice, message):
    a, _ = design
    c = a.mk_dyn_counter("c", 4)
    x, e = a.mk_wire("x", 4), a.mk_wire("e", en_width)
    refused(a, lambda: a.dyn_counter_add(c, x, None, e, en_slice), ValueError, message)
    assert a.dyn_counter_get_now(c).global_id == c.global_id + 1  # still the register


def test_addend_slice_beyond_the_signal_is_refused(design):
    # Regression: the slice used to reach the Verilog text as an out-of-range select.
    a, _ = design
    c = a.mk_dyn_counter("c", 4)
    x = a.mk_wire("x", 8)
    refused(a, lambda: a.dyn_counter_add(c, x, Slice(6, 10)), ValueError,
            f"slice Slice {{ start: 6, stop: 10 }} does not fit signal 'WIRE_x_{x.global_id}' of width 8")


def test_sliced_addend_and_enable(design, tmp_path):
    a, top = design
    c = a.mk_dyn_counter("c", 8)
    x, e = a.mk_wire("x", 8), a.mk_wire("e", 4)
    a.dyn_counter_add(c, x, Slice(2, 5), e, Slice(3, 4))
    # a slice covering the whole signal uses the signal itself
    a.dyn_counter_add(c, x, Slice(0, 8))
    a.dyn_counter_update(c)
    text = text_of(a, top, tmp_path)
    assert re.search(rf"^assign EXPR_c_addend_CONDSLICE_\d+ = WIRE_x_{x.global_id}\[4:2\];$", text, re.M)
    assert re.search(rf"^assign EXPR_c_en_CONDSLICE_\d+ = WIRE_e_{e.global_id}\[3:3\];$", text, re.M)
    assert len(re.findall(r"^assign EXPR_c_addend_CONDSLICE_", text, re.M)) == 1


def test_addend_wider_than_the_counter_is_added_as_it_is(design):
    a, _ = design
    c = a.mk_dyn_counter("c", 4)
    s = a.dyn_counter_add(c, a.mk_wire("x", 12))
    assert a.get_hw_bit_sz(s) == 4


def test_counter_of_another_model_is_refused(design):
    a, _ = design
    b = _velora.ModelArena()
    m = b.mk_module("m")
    b.track_module_at_com_init(m)
    c = b.mk_dyn_counter("c", 4)
    x = a.mk_wire("x", 4)
    for call in (lambda: a.dyn_counter_add(c, x), lambda: a.dyn_counter_update(c),
                 lambda: a.dyn_counter_get_now(c), lambda: a.dyn_counter_get_reg(c)):
        with pytest.raises(ValueError) as e:
            call()
        assert re.fullmatch(r"identifier DCNT_c_\d+ belongs to another model", str(e.value))


@pytest.mark.parametrize("which", ["addend", "enable"])
def test_addend_or_enable_of_another_model_is_refused(design, which):
    a, _ = design
    b = _velora.ModelArena()
    m = b.mk_module("m")
    b.track_module_at_com_init(m)
    foreign = b.mk_wire("f", 1)
    c = a.mk_dyn_counter("c", 4)
    x, e = a.mk_wire("x", 4), a.mk_wire("e", 1)
    args = (c, foreign) if which == "addend" else (c, x, None, foreign)
    refused(a, lambda: a.dyn_counter_add(*args), ValueError,
            f"identifier WIRE_f_{foreign.global_id} belongs to another model")
    # the chain is untouched: the next add is still number 0
    assert a.hcp_verilog_name(a.dyn_counter_add(c, x, None, e)).startswith("WIRE_c_ST0_")


@pytest.mark.parametrize("method, args", [
    ("dyn_counter_add", lambda x: (x,)), ("dyn_counter_update", lambda x: ()),
    ("dyn_counter_get_now", lambda x: ()), ("dyn_counter_get_reg", lambda x: ()),
])
def test_arbiter_identifier_is_refused_by_counter_methods(design, method, args):
    a, _ = design
    arb = a.mk_arb("arb", 0)
    x = a.mk_wire("x", 4)
    refused(a, lambda: getattr(a, method)(arb, *args(x)), TypeError,
            f"{method}: expected a DCNT identifier, got ARB")
    assert a.arb_leaf_count(arb) == 0


@pytest.mark.parametrize("method, args", [
    ("arb_add_leaf", (1,)), ("arb_leaf_count", ()), ("arb_get_master_req_wire", ()), ("arb_lock_master_ack", ()),
])
def test_counter_identifier_is_refused_by_arbiter_methods(design, method, args):
    a, _ = design
    c = a.mk_dyn_counter("c", 4)
    refused(a, lambda: getattr(a, method)(c, *args), TypeError, f"{method}: expected an ARB identifier, got DCNT")
    # the counter is intact
    assert a.hcp_verilog_name(a.dyn_counter_add(c, a.mk_wire("x", 4))).startswith("EXPR_c_ADD0_")


def test_argument_types(design):
    a, top = design
    c = a.mk_dyn_counter("c", 4)
    x = a.mk_wire("x", 4)
    with pytest.raises(TypeError, match="argument 'cnt_i': "):
        a.dyn_counter_add(x, x)
    with pytest.raises(TypeError, match="argument 'addend_i': "):
        a.dyn_counter_add(c, 3)
    with pytest.raises(TypeError, match="argument 'enable_i': "):
        a.dyn_counter_add(c, x, None, 1)
    with pytest.raises(OverflowError, match="out of range integral type conversion attempted"):
        a.mk_dyn_counter("c", 2**31)
