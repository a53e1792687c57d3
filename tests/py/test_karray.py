"""Karrays: creation, introspection, selectors, writes, reads, reductions,
copies and resets, their messages and warnings, and the refusal of bad
requests (a refused call leaves the model as it was)."""
import math
import re
import warnings

import pytest

import _velora
from _velora import LogicOp as Op, Slice
from design_tools import design, next_id, refused, text_of  # noqa: F401 - design is a fixture
from karray_tools import REDUCE, REG, WIRE, cus, dyn, static
from verilog_tools import emit


def name(a, ident):
    return a.hcp_verilog_name(ident)


def karray(a, shape=(2, 3), fields=(("a", 8), ("b", 1)), backing=REG, label="k"):
    return a.mk_karray(label, list(shape), list(fields), backing)


NARROWER = "assignment source ({} bits) is narrower than destination '{}' ({} bits); zero-extended (unsigned) to fit"
WIDER = "assignment source ({} bits) is wider than destination '{}' ({} bits); MSBs dropped to fit"


def warned(call):
    """Runs `call`; returns the texts of the warnings it issued."""
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        call()
    assert all(w.category is UserWarning for w in caught)
    return [str(w.message) for w in caught]


def flow_text(a, top, tmp_path):
    """Ends the flow stage of `top`, builds and returns the emitted Verilog."""
    a.finalize_flow_procedure()
    a.untrack_module_at_flow_init(top)
    a.build_flow()
    (f,) = emit(a, tmp_path / "out")
    return f.read_text()


def pick_left(a):
    """A selection function whose select is a new constant 1."""
    def fn(left, left_path, right, right_path, level):
        return a.mk_val("one", 1, 1), []
    return fn


# ---------------------------------------------------------------- creation

def test_elements_are_made_first_in_flat_order_then_the_array(design):
    a, top = design
    first = next_id(a)
    k = karray(a)
    assert k.ccp_type == "KARRAY"
    assert k.global_id == first + 12
    for flat in range(6):
        for f, (field, width) in enumerate([("a", 8), ("b", 1)]):
            e = a.karray_element_hcp(k, [flat // 3, flat % 3], field)
            gid = first + flat * 2 + f
            assert (e.global_id, e.hw_type, a.get_hw_bit_sz(e)) == (gid, "REG", width)
            assert name(a, e) == f"REG_k_E{flat}_{field}_{gid}"
    # coordinates (1, 2) are flat element 5
    assert name(a, a.karray_element_hcp(k, [1, 2], "a")) == f"REG_k_E5_a_{first + 10}"


def test_wire_backed_elements_are_wires_with_their_default(design, tmp_path):
    a, top = design
    k = karray(a, (2,), [("v", 4)], WIRE)
    e = a.karray_element_hcp(k, [1], "v")
    assert e.hw_type == "WIRE"
    assert not a.karray_is_clocked(k) and a.karray_is_clocked(karray(a, label="r"))
    text = text_of(a, top, tmp_path)
    # nothing drives the element: its default zero does
    assert f"VAL_WIRE_k_E1_v_{e.global_id}_DEFAULT_ZERO_" in text


def test_introspection(design):
    a, _ = design
    k = karray(a, (4, 1, 2), [("x", 3), ("y", 70)])
    assert a.karray_shape(k) == [4, 1, 2]
    assert a.karray_fields(k) == [("x", 3), ("y", 70)]
    assert a.karray_is_clocked(k) is True


BAD_CREATIONS = [
    (dict(backing=8), ValueError, "Karray backing must be HwComponentType.REG / WIRE, got VAL"),
    (dict(backing=1), ValueError, "Karray backing must be HwComponentType.REG / WIRE, got SR_ST"),
    (dict(backing=13), ValueError, "HwComponentType index out of range: 13"),
    (dict(shape=()), ValueError, "Karray 'k': shape must have at least one dimension"),
    (dict(shape=(2, 0)), ValueError, "Karray 'k': every dimension must be positive"),
    (dict(shape=(-1, 2)), ValueError, "Karray 'k': every dimension must be positive"),
    (dict(fields=[("a", 0)]), ValueError, "KarrayType: field 'a' width must be positive, got 0"),
    (dict(fields=[("a", 8), ("b", -3)]), ValueError, "KarrayType: field 'b' width must be positive, got -3"),
    # fields wider than the widest signal (their constants were rejected by
    # Verilator)
    (dict(fields=[("a", 8), ("b", 65537)]), ValueError, "KarrayType: field 'b' width must be at most 65536, got 65537"),
    (dict(fields=[]), ValueError, "Karray 'k': element must have at least one field"),
    (dict(fields=[("a", 8), ("b", 1), ("a", 4)]), ValueError, "KarrayType: field 'a' is declared twice"),
    # more components than the limit, with the exact count (the product of
    # the shape used to wrap to 0 or to a count that exhausts memory)
    (dict(shape=(4096, 4096)), ValueError,
     "Karray 'k': 33554432 components (elements x fields) exceed the limit of 16777216"),
    (dict(shape=(2**23 + 1,), fields=[("a", 1), ("b", 1)]), ValueError,
     "Karray 'k': 16777218 components (elements x fields) exceed the limit of 16777216"),
    (dict(shape=(2**32, 2**32), fields=[("a", 1)]), ValueError,
     f"Karray 'k': {2**64} components (elements x fields) exceed the limit of 16777216"),
    (dict(shape=(2**63 - 1, 2**62, 3)), ValueError,
     f"Karray 'k': {(2**63 - 1) * 2**62 * 3 * 2} components (elements x fields) exceed the limit of 16777216"),
]


@pytest.mark.parametrize("change, exc, message", BAD_CREATIONS)
def test_bad_creations_are_refused_before_anything_is_made(design, change, exc, message):
    a, _ = design
    args = dict(shape=(2, 3), fields=[("a", 8), ("b", 1)], backing=REG)
    args.update(change)
    refused(a, lambda: a.mk_karray("k", list(args["shape"]), args["fields"], args["backing"]), exc, message)


@pytest.mark.parametrize("label, fields, too_long", [
    ("n" * 257, [("a", 1)], "n" * 257 + "_E1_a"),
    ("n" * 245, [("a", 1)], "n" * 245 + "_E1_a"),
    ("k", [("a", 1), ("f" * 246, 2)], "k_E1_" + "f" * 246),
])
def test_names_beyond_256_bytes_are_refused(design, label, fields, too_long):
    a, _ = design
    refused(a, lambda: a.mk_karray(label, [2], fields, WIRE), ValueError,
            f"Karray '{label}': generated name '{too_long}' would exceed 256 bytes")


def test_longest_names_that_fit_are_accepted(design):
    a, _ = design
    gid = next_id(a)
    digits = len(str(gid + 2))
    # "WIRE_" + name + "_E1_a" + "_" + id is exactly 256 bytes
    label = "n" * (256 - 5 - 5 - 1 - digits)
    k = a.mk_karray(label, [2], [("a", 1)], WIRE)
    # (the check counts the digits of the array's id, one above the element's)
    assert len(name(a, a.karray_element_hcp(k, [1], "a"))) == 256 - digits + len(str(gid + 1))


@pytest.mark.parametrize("args, exc, message", [
    (("k", 3, [("a", 1)], REG), TypeError, "argument 'shape': 'int' object is not a sequence of int"),
    (("k", ["2"], [("a", 1)], REG), TypeError, "argument 'shape': 'str' object cannot be interpreted as an integer"),
    (("k", [2], [("a", 1, 2)], REG), TypeError,
     "argument 'fields': item 0 is not a 2-tuple (str, int): got 'tuple' object"),
    (("k", [2], [(1, 1)], REG), TypeError,
     "argument 'fields': item 0 is not a 2-tuple (str, int): the name is 'int' object"),
    (("k", [2], [("a", 2**31)], REG), OverflowError, "out of range integral type conversion attempted"),
    (("k", [2**64], [("a", 1)], REG), OverflowError, "out of range integral type conversion attempted"),
    (("k", [2], [("a", 1)], -1), OverflowError, "out of range integral type conversion attempted"),
])
def test_argument_errors(design, args, exc, message):
    a, _ = design
    refused(a, lambda: a.mk_karray(*args), exc, message)


# ---------------------------------------------------------------- element lookup

@pytest.mark.parametrize("coord, field, message", [
    ([1], "a", "a Karray coordinate must name every dimension: got 1 for a 2-D Karray"),
    ([0, 0, 0], "a", "a Karray coordinate must name every dimension: got 3 for a 2-D Karray"),
    ([2, 0], "a", "index 2 out of bounds for dimension 0 of size 2"),
    ([0, 3], "a", "index 3 out of bounds for dimension 1 of size 3"),
    ([0, -1], "a", "index -1 out of bounds for dimension 1 of size 3"),
    ([0, 0], "zz", "Karray has no field 'zz' (fields: a, b)"),
])
def test_element_lookup_errors(design, coord, field, message):
    a, _ = design
    k = karray(a)
    with pytest.raises(ValueError) as e:
        a.karray_element_hcp(k, coord, field)
    assert str(e.value) == message


# ---------------------------------------------------------------- identifiers of another kind or model

def karray_calls(k, other, s):
    """(method name, call) for every Karray method given `k` as the array."""
    return [
        ("karray_shape", lambda a: a.karray_shape(k)),
        ("karray_fields", lambda a: a.karray_fields(k)),
        ("karray_is_clocked", lambda a: a.karray_is_clocked(k)),
        ("karray_element_hcp", lambda a: a.karray_element_hcp(k, [0], "a")),
        ("karray_reset_field", lambda a: a.karray_reset_field(k, "a", 1)),
        ("karray_assign_hcps", lambda a: a.karray_assign_hcps(k, [static(0)], [("a", 1)], True)),
        ("karray_assign_k2k", lambda a: a.karray_assign_k2k(k, [static(0)], other, [static(0)], [None], True)),
        ("karray_assign_k2k", lambda a: a.karray_assign_k2k(other, [static(0)], k, [static(0)], [None], True)),
        ("karray_read_field_hcp", lambda a: a.karray_read_field_hcp(k, [dyn(s)], [None], "a")),
    ]


@pytest.mark.parametrize("kind", ["ARB", "DCNT"])
@pytest.mark.parametrize("index", range(9))
def test_identifiers_of_another_complex_kind_are_refused(design, kind, index):
    a, _ = design
    ok = karray(a, (2,), [("a", 8)])
    foreign = a.mk_arb("x", 0) if kind == "ARB" else a.mk_dyn_counter("x", 4)
    op, call = karray_calls(foreign, ok, a.mk_wire("s", 1))[index]
    refused(a, lambda: call(a), TypeError, f"{op}: expected a KARRAY identifier, got {kind}")
    # and the other kinds' methods refuse an array
    with pytest.raises(TypeError, match="^arb_leaf_count: expected an ARB identifier, got KARRAY$"):
        a.arb_leaf_count(ok)
    with pytest.raises(TypeError, match="^dyn_counter_get_reg: expected a DCNT identifier, got KARRAY$"):
        a.dyn_counter_get_reg(ok)


@pytest.mark.parametrize("index", range(9))
def test_arrays_of_another_model_are_refused(design, index):
    a, _ = design
    b = _velora.ModelArena()
    m = b.mk_module("m")
    b.track_module_at_com_init(m)
    foreign = karray(b, (2,), [("a", 8)])
    ok = karray(a, (2,), [("a", 8)])
    _, call = karray_calls(foreign, ok, a.mk_wire("s", 1))[index]
    refused(a, lambda: call(a), ValueError, f"identifier KARRAY_k_{foreign.global_id} belongs to another model")


# ---------------------------------------------------------------- selectors

@pytest.mark.parametrize("entry, kind", [
    (("static", [], []), "static"), (("static", [1, 2], []), "static"), (("static", [1], ["S"]), "static"),
    (("dyn", [], ["S", "S"]), "dyn"), (("dyn", [], []), "dyn"), (("dyn", [0], ["S"]), "dyn"),
    (("cus", [], []), "cus"), (("cus", [1], ["S"]), "cus"),
    (("reduce", [0], []), "reduce"), (("reduce", [], ["S"]), "reduce"),
    (("Static", [0], []), "Static"), (("", [], []), ""),
])
def test_malformed_selectors_are_refused(design, entry, kind):
    a, _ = design
    k = karray(a, (2,), [("a", 8)])
    s = a.mk_wire("s", 1)
    kind_, numbers, signals = entry
    sel = [(kind_, numbers, [s if x == "S" else x for x in signals])]
    message = f"malformed Karray index selector of kind '{kind}'"
    refused(a, lambda: a.karray_read_field_hcp(k, sel, [pick_left(a)], "a"), ValueError, message)
    refused(a, lambda: a.karray_assign_hcps(k, sel, [("a", 1)], True), ValueError, message)


@pytest.mark.parametrize("sel, message", [
    (5, "argument 'sel': 'int' object is not a sequence of (kind, numbers, signals) tuples"),
    (["static"], "argument 'sel': item 0 is not a 3-tuple (kind, numbers, signals): got 'str' object"),
    ([("static", [0])], "argument 'sel': item 0 is not a 3-tuple (kind, numbers, signals): got 'tuple' object"),
    ([(0, [0], [])], "argument 'sel': item 0: the kind is 'int' object, not a str"),
    ([("static", 0, [])], "argument 'sel': 'int' object is not a sequence of int (selector numbers)"),
    ([("static", ["0"], [])], "argument 'sel': 'str' object cannot be interpreted as an integer"),
    ([("dyn", [], [3])], "argument 'sel': item 0: signal 0 is 'int' object, not an HcpIdent"),
])
def test_selector_structure_errors(design, sel, message):
    a, _ = design
    k = karray(a, (2,), [("a", 8)])
    refused(a, lambda: a.karray_read_field_hcp(k, sel, [None], "a"), TypeError, message)


@pytest.mark.parametrize("size, bits", [(1, 1), (2, 1), (3, 2), (4, 2), (5, 3), (8, 3), (9, 4)])
def test_index_signals_need_the_bits_that_address_the_dimension(design, size, bits):
    a, _ = design
    k = karray(a, (size,), [("a", 2)])
    if bits > 1:
        narrow = a.mk_wire("s", bits - 1)
        message = f"dynamic index for dim 0 needs >= {bits} bits to address {size} elements, got {bits - 1}"
        refused(a, lambda: a.karray_read_field_hcp(k, [dyn(narrow)], [None], "a"), ValueError, message)
        refused(a, lambda: a.karray_assign_hcps(k, [dyn(narrow)], [("a", 1)], True), ValueError, message)
    else:
        # A dimension of one element still needs one bit; a signal of none
        # cannot be made.
        refused(a, lambda: a.mk_wire("s", 0), ValueError, "bit_width must be positive, got 0")
    a.karray_read_field_hcp(k, [dyn(a.mk_wire("t", bits))], [None], "a")
    a.karray_assign_hcps(k, [dyn(a.mk_wire("u", bits))], [("a", 1)], True)


def selector_checks(a):
    s1, s2 = a.mk_wire("s1", 1), a.mk_wire("s2", 2)
    e1, e2 = a.mk_wire("e1", 1), a.mk_wire("e2", 2)
    return [
        ([static(0)], "a Karray selection must index every dimension: got 1 indices for a 2-D Karray"),
        ([static(0)] * 3, "a Karray selection must index every dimension: got 3 indices for a 2-D Karray"),
        ([static(2), static(0)], "index 2 out of bounds for dimension 0 of size 2"),
        ([static(0), static(3)], "index 3 out of bounds for dimension 1 of size 3"),
        ([static(-1), static(0)], "index -1 out of bounds for dimension 0 of size 2"),
        ([static(0), cus([e1, e1])], "custom write index for dimension 1 needs one enable bit per index (3), got 2"),
        ([static(0), cus([e1, e2, e1])],
         "custom write index for dimension 1 needs 1-bit enables, enable 1 is 2 bits wide"),
        # the index signal of dimension 1 is checked before any EQ of dimension 0 is made
        ([dyn(s1), dyn(s1)], "dynamic index for dim 1 needs >= 2 bits to address 3 elements, got 1"),
        ([dyn(s2), dyn(s1)], "dynamic index for dim 1 needs >= 2 bits to address 3 elements, got 1"),
    ]


@pytest.mark.parametrize("index", range(9))
def test_selector_checks_on_writes(design, index):
    a, _ = design
    k = karray(a)
    sel, message = selector_checks(a)[index]
    refused(a, lambda: a.karray_assign_hcps(k, sel, [("a", 1)], True), ValueError, message)


@pytest.mark.parametrize("index", range(5))
def test_selector_checks_on_reads(design, index):
    a, _ = design
    k = karray(a)
    sel, message = selector_checks(a)[index]
    refused(a, lambda: a.karray_read_field_hcp(k, sel, [None, None], "a"), ValueError, message)


# ---------------------------------------------------------------- writes

def write_refusals(a):
    s = a.mk_wire("s", 2)
    e = a.mk_wire("e", 1)
    reg, wire = karray(a, label="r"), karray(a, backing=WIRE, label="w")
    return [
        (wire, [static(0), static(0)], True, TypeError, "`|=` (clocked assign) requires a reg-backed Karray"),
        (reg, [static(0), static(0)], False, TypeError, "`*=` (combinational assign) requires a wire-backed Karray"),
        (wire, [static(0), dyn(s)], False, TypeError,
         "a dynamic (signal / custom-fn indexed) Karray write requires a reg-backed Karray; a wire cannot hold its "
         "non-selected elements"),
        (wire, [cus([e, e]), static(0)], False, TypeError,
         "a dynamic (signal / custom-fn indexed) Karray write requires a reg-backed Karray; a wire cannot hold its "
         "non-selected elements"),
        (reg, [dyn(s), REDUCE], True, TypeError,
         "a reduce (read-side custom) index cannot be a write destination; on the write side a custom fn is a "
         "per-index enable (fn(i) -> 1-bit)"),
    ]


@pytest.mark.parametrize("index", range(5))
def test_write_refusals(design, index):
    a, _ = design
    k, sel, clocked, exc, message = write_refusals(a)[index]
    one = a.mk_val("one", 1, 1)
    # int sources make no constant when the write is refused
    refused(a, lambda: a.karray_assign_hcps(k, sel, [("a", 7), ("b", one)], clocked), exc, message)


def test_source_checks(design):
    a, _ = design
    k = karray(a)
    refused(a, lambda: a.karray_assign_hcps(k, [static(0), static(0)], [(None, 3)], True), TypeError,
            "a bare scalar source can only drive a single-field Karray; use a {field_name: source} mapping")
    refused(a, lambda: a.karray_assign_hcps(k, [static(0), static(0)], [("zz", 3), ("yy", 1)], True), ValueError,
            "Karray assignment: no source matched any field")
    refused(a, lambda: a.karray_assign_hcps(k, [static(0), static(0)], [], True), ValueError,
            "Karray assignment: no source matched any field")
    with pytest.raises(TypeError, match=r"^argument 'sources': item 0 is not a 2-tuple"):
        a.karray_assign_hcps(k, [static(0), static(0)], ["a"], True)
    with pytest.raises(TypeError, match=r"^argument 'sources': item 0: the field is 'int' object, not a str or None"):
        a.karray_assign_hcps(k, [static(0), static(0)], [(1, 3)], True)


def test_bare_source_writes_a_single_field_array_with_a_constant_as_wide_as_the_field(design, tmp_path):
    a, top = design
    k = karray(a, (2,), [("v", 8)])
    a.karray_assign_hcps(k, [static(1)], [(None, 5)], True)
    text = text_of(a, top, tmp_path)
    (c,) = re.findall(r"^wire \[7:0\] +(VAL_kconst_c_\d+) = 8'h5;$", text, re.M)
    assert re.search(rf"^ +REG_k_E1_v_\d+\[7:0\] <= {c}\[7:0\];$", text, re.M)


def test_unmatched_sources_are_skipped_with_a_warning(design, tmp_path):
    a, top = design
    k = karray(a, (2,), [("a", 8), ("b", 4)])
    assert warned(lambda: a.karray_assign_hcps(k, [static(0)], [("a", 1), ("zz", 2), ("q", 3)], True)) == [
        'karray assign: skipped sources with no matching field: ["zz", "q"]']
    assert warned(lambda: a.karray_assign_hcps(k, [static(0)], [("a", 1)], True)) == []


@pytest.mark.parametrize("width, sources, message", [
    (8, [("a", 9), ("zz", 2)], 'karray assign: skipped sources with no matching field: ["zz"]'),
    (4, [("a", 300)], WIDER.format(9, "{array}.a", 4)),  # 300 is cut to 4 bits
])
def test_a_warning_filter_that_raises_ends_the_call_after_the_write(design, tmp_path, width, sources, message):
    a, top = design
    k = karray(a, (2,), [("a", width)])
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        with pytest.raises(UserWarning) as e:
            a.karray_assign_hcps(k, [static(1)], sources, True)
    assert str(e.value) == message.format(array=f"KARRAY_k_{k.global_id}")
    bits = rf"\[{width - 1}:0\]"
    assert re.search(rf"REG_k_E1_a_\d+{bits} <= VAL_kconst_c_\d+{bits};", text_of(a, top, tmp_path))


def test_static_and_dynamic_index_write_guards_every_element_with_its_equality(design, tmp_path):
    a, top = design
    k = karray(a)
    s = a.mk_wire("s", 2)
    x, y = a.mk_wire("x", 8), a.mk_wire("y", 1)
    a.karray_assign_hcps(k, [static(1), dyn(s)], [("a", x), ("b", y)], True)
    gs, gx, gy = name(a, s), name(a, x), name(a, y)
    text = text_of(a, top, tmp_path)
    for i in range(3):
        (c,) = re.findall(rf"^wire \[1:0\] +(VAL_{gs}_EQ{i}_C_\d+) = 2'h{i};$", text, re.M)
        (eq,) = re.findall(rf"^assign (EXPR_{gs}_EQ{i}_\d+) = {gs} == {c};$", text, re.M)
        for field, width, src in (("a", 8, gx), ("b", 1, gy)):
            # one clocked assignment per (element, field), guarded by its EQ
            bits = rf"\[{width - 1}:0\]" if width > 1 else ""  # one bit: no range
            assert re.search(rf"if \({eq}\) begin\n +REG_k_E{3 + i}_{field}_\d+{bits} <= {src}{bits};", text), \
                (i, field)
    assert len(re.findall(r"^assign EXPR_\S+_EQ\d_\d+ =", text, re.M)) == 3
    assert "_WE_" not in text


def test_two_dynamic_indices_combine_their_equalities(design, tmp_path):
    a, top = design
    k = karray(a, (2, 3), [("a", 8)])
    s, t = a.mk_wire("s", 1), a.mk_wire("t", 2)
    a.karray_assign_hcps(k, [dyn(s), dyn(t)], [("a", 3)], True)
    gs, gt = name(a, s), name(a, t)
    text = text_of(a, top, tmp_path)
    s_eqs = re.findall(rf"^assign (EXPR_{gs}_EQ\d_\d+) = ", text, re.M)
    t_eqs = re.findall(rf"^assign (EXPR_{gt}_EQ(\d)_\d+) = ", text, re.M)
    # the inner equalities are made again under every outer index
    assert len(s_eqs) == 2 and [i for _, i in t_eqs] == ["0", "1", "2"] * 2
    wes = re.findall(r"^assign (EXPR_(EXPR_\S+_EQ\d_\d+)_WE_\d+) = (\S+) & (\S+);$", text, re.M)
    assert len(wes) == 6
    for we, cond, left, right in wes:
        assert cond == right and left in s_eqs
    for flat in range(6):
        we = wes[flat][0]
        assert re.search(rf"if \({we}\) begin\n +REG_k_E{flat}_a_\d+\[7:0\] <=", text)


def test_enable_writes_guard_each_element_with_its_enable(design, tmp_path):
    a, top = design
    k = karray(a, (3,), [("a", 4)])
    ens = [a.mk_wire(f"en{i}", 1) for i in range(3)]
    a.karray_assign_hcps(k, [cus(ens)], [("a", 2)], True)
    names = [name(a, en) for en in ens]
    text = text_of(a, top, tmp_path)
    for i, en in enumerate(names):
        assert re.search(rf"if \({en}\) begin\n +REG_k_E{i}_a_\d+\[3:0\] <=", text)


def test_dynamic_writes_to_a_register_array_build_in_a_sequence(design, tmp_path):
    # Regression: the write enable was applied as the assignment's condition
    # before its clock was set, which stopped every dynamic or enable write
    # to a register array with a fatal error at build_flow.
    a, top = design
    k = karray(a, (4,), [("a", 8)])
    s = a.mk_wire("s", 2)
    ens = [a.mk_wire(f"en{i}", 1) for i in range(4)]
    a.untrack_module_at_com_init(top)
    a.track_module_at_flow_init(top)
    seq = a.mk_flow_block_seq("main")
    a.initialize_flow_block(seq)
    a.karray_assign_hcps(k, [dyn(s)], [("a", 1)], True)
    a.karray_assign_hcps(k, [cus(ens)], [("a", 2)], True)
    a.finalize_flow_block(seq)
    text = flow_text(a, top, tmp_path)
    # the enable sits inside the state's own condition, on the clock
    for i in range(4):
        assert re.search(rf"always @\(posedge WIRE_clk_\d+\) begin\n +if \(SR_ST_seq_state_\S+\) begin\n +"
                         rf"if \(EXPR_WIRE_s_\d+_EQ{i}_\d+\) begin\n +REG_k_E{i}_a_\d+\[7:0\] <=", text), i
        assert re.search(rf"if \(SR_ST_seq_state_\S+\) begin\n +if \(WIRE_en{i}_\d+\) begin\n +"
                         rf"REG_k_E{i}_a_\d+\[7:0\] <=", text), i


def test_loose_dynamic_write_builds(design, tmp_path):
    a, top = design
    k = karray(a, (4,), [("a", 8)])
    a.karray_assign_hcps(k, [dyn(a.mk_wire("s", 2))], [("a", 1)], True)
    text = text_of(a, top, tmp_path)
    assert len(re.findall(r"if \(EXPR_WIRE_s_\d+_EQ\d_\d+\) begin", text)) == 4


def resize_warning(a, k, field, src_bits, des_bits):
    """The warning of a plain assignment, for field `field` of `k`."""
    x = a.mk_wire("probe_x", src_bits)
    d = a.mk_wire("probe_d", des_bits)
    (text,) = warned(lambda: a.gen_basic_assign(d, x))
    return text.replace(f"'{name(a, d)}'", f"'KARRAY_k_{k.global_id}.{field}'")


def test_narrower_sources_are_extended_and_wider_ones_cut(design, tmp_path):
    # Changed with the rule that Karray writes report resized sources as a
    # plain assignment does (they were silent).
    a, top = design
    k = karray(a, (1,), [("a", 8), ("b", 2)])
    x = a.mk_wire("x", 3)
    assert warned(lambda: a.karray_assign_hcps(k, [static(0)], [("a", x), ("b", x)], True)) == [
        resize_warning(a, k, "a", 3, 8), resize_warning(a, k, "b", 3, 2)]
    gx = name(a, x)
    text = text_of(a, top, tmp_path)
    assert re.search(rf"REG_k_E0_a_\d+\[7:0\] <= EXPR_{gx}_ext_\d+\[7:0\];", text)
    assert re.search(rf"REG_k_E0_b_\d+\[1:0\] <= {gx}\[1:0\];", text)


# ---------------------------------------------------------------- resized sources

@pytest.mark.parametrize("source, warning", [
    # signals: as a plain assignment of the same signal to a 4-bit register
    (("wire", 9), (WIDER, 9)), (("wire", 2), (NARROWER, 2)), (("wire", 4), None),
    # ints: silent when the field holds them, as they are or in two's complement
    (300, (WIDER, 9)), (16, (WIDER, 5)), (-9, (WIDER, 5)), (-(2**70), (WIDER, 71)), (2**64, (WIDER, 65)),
    (15, None), (0, None), (-1, None), (-8, None), (8, None),
])
@pytest.mark.parametrize("sel", ["static", "dyn", "cus"])
def test_karray_writes_report_resized_sources_once_each(design, tmp_path, source, warning, sel):
    """Regression: Karray writes fitted a 9-bit wire or the int 300 to a 4-bit
    field silently, where a plain assignment of the same source warns; a write
    to many elements warns once per source."""
    a, top = design
    k = karray(a, (3,), [("v", 4), ("w", 8)])
    value = a.mk_wire("src", source[1]) if isinstance(source, tuple) else source
    selector = {"static": static(1), "dyn": dyn(a.mk_wire("s", 2)),
                "cus": cus(a.mk_wire(f"en{i}", 1) for i in range(3))}[sel]
    if isinstance(source, tuple):
        plain = a.mk_reg("plain", 4)
        assert warned(lambda: a.gen_basic_assign(plain, value)) == (
            [warning[0].format(warning[1], name(a, plain), 4)] if warning else [])
    expected = [warning[0].format(warning[1], f"KARRAY_k_{k.global_id}.v", 4)] if warning else []
    assert warned(lambda: a.karray_assign_hcps(k, [selector], [("v", value), ("w", 7)], True)) == expected
    text_of(a, top, tmp_path)


def test_resize_warnings_come_in_source_order_before_the_skipped_sources(design):
    a, _ = design
    k = karray(a, (2,), [("a", 4), ("b", 2)])
    x = a.mk_wire("x", 6)
    gk = f"KARRAY_k_{k.global_id}"
    assert warned(lambda: a.karray_assign_hcps(k, [static(0)], [("b", x), ("zz", 1), ("a", 300), ("a", x)],
                                               True)) == [
        WIDER.format(6, f"{gk}.b", 2), WIDER.format(9, f"{gk}.a", 4), WIDER.format(6, f"{gk}.a", 4),
        'karray assign: skipped sources with no matching field: ["zz"]']


# ---------------------------------------------------------------- reads

def test_static_read_is_the_element_itself(design):
    a, _ = design
    k = karray(a)
    before = next_id(a)
    r = a.karray_read_field_hcp(k, [static(1), static(2)], [None, None], "b")
    assert r.global_id == a.karray_element_hcp(k, [1, 2], "b").global_id
    assert next_id(a) == before + 1  # nothing made


def test_dynamic_read_over_five_elements_merges_by_levels(design, tmp_path):
    # Changed with the rule that an index beyond the dimension reads 0: the
    # tree's result passes through a guard (it was the result itself).
    a, top = design
    k = karray(a, (5,), [("a", 8), ("b", 1)])
    s = a.mk_wire("s", 3)
    r = a.karray_read_field_hcp(k, [dyn(s)], [None], "a")
    gk = f"KARRAY_k_{k.global_id}"
    gr = name(a, r)
    assert gr.startswith(f"WIRE_{gk}_F0_GUARD_")
    assert a.get_hw_bit_sz(r) == 8
    gs = name(a, s)
    text = text_of(a, top, tmp_path)
    merges = re.findall(rf"^reg +\[7:0\] +WIRE_{gk}_D0(L\dN\d)F0_DMUX_\d+;$", text, re.M)
    assert merges == ["L0N0", "L0N1", "L1N0", "L2N0"]
    for level in range(3):
        assert re.search(rf"^assign EXPR_{gs}_B{level}_\d+ = {gs}\[{level}:{level}\];$", text, re.M)
        assert re.search(rf"^assign EXPR_{gs}_B{level}_N_\d+ = ~EXPR_{gs}_B{level}_\d+;$", text, re.M)
    # element 4 rides to the last level unchanged
    (last,) = re.findall(rf"if \((EXPR_{gs}_B2_N_\d+)\) begin\n +WIRE_{gk}_D0L2N0F0_DMUX_\d+\[7:0\] <= "
                         rf"WIRE_{gk}_D0L1N0F0_DMUX_\d+\[7:0\];\n +end else begin\n +\S+\[7:0\] <= "
                         rf"REG_k_E4_a_\d+\[7:0\];", text)
    assert last
    # values 5 to 7 read the zero constant instead
    (c,) = re.findall(rf"^wire \[2:0\] +(VAL_{gs}_LT5_C_\d+) = 3'h5;$", text, re.M)
    (lt,) = re.findall(rf"^assign (EXPR_{gs}_LT5_\d+) = {gs} < {c};$", text, re.M)
    (zero,) = re.findall(rf"^wire \[7:0\] +(VAL_{gk}_F0_ZERO_\d+) = 8'h0;$", text, re.M)
    assert re.search(rf"if \({lt}\) begin\n +{gr}\[7:0\] <= WIRE_{gk}_D0L2N0F0_DMUX_\d+\[7:0\];\n +"
                     rf"end else begin\n +{gr}\[7:0\] <= {zero}\[7:0\];", text)


@pytest.mark.parametrize("shape, widths, guarded", [
    ((4,), (2,), False), ((8,), (3,), False), ((4,), (3,), True), ((5,), (3,), True), ((1,), (1,), True),
    ((2,), (70,), True), ((4, 3), (2, 2), True), ((3, 4), (2, 2), True), ((4, 4), (2, 2), False),
])
def test_a_dynamic_read_compares_only_indices_that_can_exceed_their_dimension(design, shape, widths, guarded):
    """An index signal that can name no element beyond its dimension (2^w
    elements for w bits) costs no comparison; each other is compared with the
    size, and the comparisons of two dimensions are ANDed."""
    a, _ = design
    k = karray(a, shape, [("a", 8), ("b", 1)])
    idx = [a.mk_wire(f"s{d}", w) for d, w in enumerate(widths)]
    before = next_id(a)
    r = a.karray_read_field_hcp(k, [dyn(s) for s in idx], [None] * len(idx), "b")
    made = next_id(a) - before - 1
    merges = sum(shape[d] - 1 for d in range(len(shape)) for _ in range(math.prod(shape[:d])))
    levels = sum(math.ceil(math.log2(shape[d])) for d in range(len(shape)) for _ in range(math.prod(shape[:d])))
    compared = sum(1 for size, w in zip(shape, widths) if size < 2**w)
    # a merge is a wire driven by a multiplexer of two events (4 ids), a level
    # of a fold two expressions; a comparison is an expression and its
    # constant, the guard a constant and a wire driven like a merge
    extra = (2 * compared + (compared - 1) + 5) if guarded else 0
    assert made == 4 * merges + 2 * levels + extra
    assert name(a, r).startswith(f"WIRE_KARRAY_k_{k.global_id}_F0_GUARD_" if guarded else
                                 f"WIRE_KARRAY_k_{k.global_id}_D0L")
    assert a.get_hw_bit_sz(r) == 1


def test_the_names_of_the_range_comparison_are_checked_before_anything_is_made(design):
    a, _ = design
    k = karray(a, (5,), [("a", 8)])
    s = a.mk_wire("s" * 240, 3)
    too_long = f"{name(a, s)}_LT5_C"
    refused(a, lambda: a.karray_read_field_hcp(k, [dyn(s)], [None], "a"), ValueError,
            f"Karray 'k': generated name '{too_long}' would exceed 256 bytes")


@pytest.mark.parametrize("sel, fns, field, message", [
    ([("cus", [], ["E", "E", "E"])], [None], "a",
     "a custom write-enable index cannot select a read; on the read side a custom fn is a reduce select "
     "(fn(a, b, level) -> pick-a)"),
    ([REDUCE], [None], "a", "Karray reduce: dimension 0 has no select fn"),
    ([REDUCE], [], "a", "Karray reduce: dimension 0 has no select fn"),
    ([REDUCE], None, "a", "Karray reduce: dimension 0 has no select fn"),
    ([static(0)], [None], "zz", "Karray has no field 'zz'"),
])
def test_read_refusals(design, sel, fns, field, message):
    a, _ = design
    k = karray(a, (3,), [("a", 8)])
    e = a.mk_wire("e", 1)
    sel = [(kind, numbers, [e if x == "E" else x for x in signals]) for kind, numbers, signals in sel]
    refused(a, lambda: a.karray_read_field_hcp(k, sel, fns, field), ValueError, message)


def test_reduce_functions_must_be_callable(design):
    a, _ = design
    k = karray(a, (3,), [("a", 8)])
    refused(a, lambda: a.karray_read_field_hcp(k, [REDUCE], [3], "a"), TypeError,
            "argument 'fns': item 0 is 'int' object, neither callable nor None")


def test_a_failing_dimension_walk_makes_nothing(design):
    # the reduce of dimension 1 has no function: refused before dimension 0
    # fans out
    a, _ = design
    k = karray(a, (4, 2), [("a", 8)])
    s = a.mk_wire("s", 2)
    refused(a, lambda: a.karray_read_field_hcp(k, [dyn(s), REDUCE], [None, None], "a"),
            ValueError, "Karray reduce: dimension 1 has no select fn")


def test_selection_function_arguments_and_order(design):
    a, _ = design
    k = karray(a, (2, 3), [("a", 8), ("b", 1)])
    seen = []

    def fn(left, left_path, right, right_path, level):
        seen.append(([(f, x.global_id) for f, x in left], left_path, [(f, x.global_id) for f, x in right],
                     right_path, level))
        return a.mk_val("one", 1, 1), []

    a.karray_read_field_hcp(k, [REDUCE, static(1)], [fn, None], "b")
    b0, b1 = (a.karray_element_hcp(k, [i, 1], "b").global_id for i in range(2))
    assert seen == [([("b", b0)], [0], [("b", b1)], [1], 0)]


def test_extras_replace_a_field_and_add_new_ones(design, tmp_path):
    a, top = design
    k = karray(a, (2,), [("a", 8)])
    other = a.mk_wire("other", 8)
    r = a.karray_read_field_hcp(k, [REDUCE], [lambda *args: (a.mk_val("one", 1, 1), [("a", other)])], "a")
    assert r.global_id == other.global_id
    # a new field reaches a copy as any field does
    dst = karray(a, (1,), [("a", 8), ("extra", 3)], WIRE, "dst")
    three = a.mk_val("three", 3, 5)
    assert warned(lambda: a.karray_assign_k2k(dst, [static(0)], k, [REDUCE],
                                              [lambda *args: (a.mk_val("one", 1, 1), [("extra", three)])],
                                              False)) == []
    g3 = name(a, three)
    text = text_of(a, top, tmp_path)
    assert re.search(rf"WIRE_dst_E0_extra_\d+\[2:0\] <= {g3}\[2:0\];", text)


def reduce_faults(a):
    narrow, wide = a.mk_wire("narrow", 4), a.mk_wire("wide", 2)
    count = []

    def adds_by_pairing(left, left_path, right, right_path, level):
        # a candidate paired with itself gets an extra of another width
        return a.mk_val("one", 1, 1), ([("extra", narrow if left_path != right_path else wide)] if level == 0 else [])

    def narrows_first_pair(left, left_path, right, right_path, level):
        return a.mk_val("one", 1, 1), ([("a", narrow)] if left_path == [0] else [])

    def names_by_call(left, left_path, right, right_path, level):
        count.append(1)
        return a.mk_val("one", 1, 1), [(f"e{len(count)}", narrow)]

    return [
        # 3 elements: the odd one gets the extra field as the function gives it
        # for that element alone (this test expected the odd one to lack it
        # before odd candidates were completed)
        ((3,), [REDUCE], [adds_by_pairing],
         "Karray read: dimension 0 level 1: candidates disagree on field 'extra' (4 bits on the left, 2 on the right)"),
        ((4,), [REDUCE], [narrows_first_pair],
         "Karray read: dimension 0 level 1: candidates disagree on field 'a' (4 bits on the left, 8 on the right)"),
        # the inner reductions give their outer candidates different extras
        ((2, 2), [REDUCE, REDUCE], [pick_left(a), names_by_call],
         "Karray read: dimension 0 level 0: candidates disagree on field 'e1' (the right candidate has 'e2' in "
         "its place)"),
        ((2,), [REDUCE], [lambda *args: (wide, [])], "Karray reduce: dimension 0 level 0: select must be 1-bit, got 2"),
    ]


@pytest.mark.parametrize("index", range(4))
def test_selection_extras_that_break_the_merge_are_refused(design, index):
    # Regression: extras that changed the fields of one candidate made a
    # later merge read past a field list or fail fatally.
    a, _ = design
    shape, sel, fns, message = reduce_faults(a)[index]
    k = karray(a, shape, [("a", 8)])
    with pytest.raises(ValueError) as e:
        a.karray_read_field_hcp(k, sel, fns, "a")
    assert str(e.value) == message
    assert a.karray_shape(k) == list(shape)  # the array is back


@pytest.mark.parametrize("result, got", [
    (None, "'NoneType' object"),
    ((1, []), "a select that is 'int' object"),
    (("S", None), "extras that are 'NoneType' object"),
    (("S", [("x", 3)]), "an extra that is 'tuple' object"),
    (("S", [(3, "S")]), "an extra that is 'tuple' object"),
    (("S", "ab"), "extras that are 'str' object"),
])
def test_selection_results_of_another_shape_are_type_errors(design, result, got):
    a, _ = design
    k = karray(a, (2,), [("a", 8)])
    one = a.mk_val("one", 1, 1)

    def fn(*args):
        if result is None:
            return None
        sel, extras = result
        sel = one if sel == "S" else sel
        if isinstance(extras, list):
            extras = [(n, one if v == "S" else v) for n, v in extras]
        return sel, extras

    with pytest.raises(TypeError) as e:
        a.karray_read_field_hcp(k, [REDUCE], [fn], "a")
    assert str(e.value) == ("Karray reduce: the select fn of dimension 0 must return (HcpIdent, [(str, HcpIdent), "
                            f"...]), got {got}")


def test_a_select_of_another_model_is_refused(design):
    a, _ = design
    b = _velora.ModelArena()
    m = b.mk_module("m")
    b.track_module_at_com_init(m)
    foreign = b.mk_wire("f", 1)
    k = karray(a, (2,), [("a", 8)])
    with pytest.raises(ValueError, match=rf"^identifier WIRE_f_{foreign.global_id} belongs to another model$"):
        a.karray_read_field_hcp(k, [REDUCE], [lambda *args: (foreign, [])], "a")


# ---------------------------------------------------------------- selection functions calling back

def test_a_selection_function_builds_its_select_with_expressions(design, tmp_path):
    a, top = design
    k = karray(a, (3,), [("v", 8)])

    def larger(left, left_path, right, right_path, level):
        lv, rv = dict(left)["v"], dict(right)["v"]
        return a.mk_expression(f"ge_{level}", int(Op.RelationGeq), lv, rv), []

    r = a.karray_read_field_hcp(k, [REDUCE], [larger], "v")
    assert a.get_hw_bit_sz(r) == 8
    text = text_of(a, top, tmp_path)
    assert re.search(r"^assign EXPR_ge_0_\d+ = REG_k_E0_v_\d+ >= REG_k_E1_v_\d+;$", text, re.M)
    assert re.search(r"^assign EXPR_ge_1_\d+ = WIRE_KARRAY_k_\d+_D0L0N0F0_DMUX_\d+ >= REG_k_E2_v_\d+;$", text, re.M)


def test_a_selection_function_that_raises_ends_the_read_with_its_exception(design, tmp_path):
    a, top = design
    k = karray(a, (4,), [("v", 8)])
    boom = KeyError("boom")
    calls = []

    def fn(*args):
        calls.append(args)
        if len(calls) == 2:
            raise boom
        return a.mk_val("one", 1, 1), []

    with pytest.raises(KeyError) as e:
        a.karray_read_field_hcp(k, [REDUCE], [fn], "v")
    assert e.value is boom
    # the array is back and the arena free: it can be read, written and built
    assert a.karray_shape(k) == [4]
    a.karray_assign_hcps(k, [static(0)], [("v", 1)], True)
    a.karray_read_field_hcp(k, [dyn(a.mk_wire("s", 2))], [None], "v")
    text_of(a, top, tmp_path)


def refused_callbacks(a, top, k, other):
    """(call, message) for what a selection function reading `k` may not do."""
    reading = "karray_read_field_hcp"
    rule = (f" cannot be called while a Karray selection function of {reading} runs; a selection function may "
            "call component, expression and Karray methods only")
    busy = f": Karray 'k' is being read or written by the running {reading}, so its selection function cannot use it"
    seq = a.mk_flow_block_seq("s")
    s = a.mk_wire("s", 2)
    return [
        (lambda: _velora.BackendVerilog(a), "BackendVerilog" + rule),
        (lambda: a.build_flow(), "build_flow" + rule),
        (lambda: a.initialize_flow_block(seq), "initialize_flow_block" + rule),
        (lambda: a.finalize_flow_block(seq), "finalize_flow_block" + rule),
        (lambda: a.finalize_flow_procedure(), "finalize_flow_procedure" + rule),
        (lambda: a.check_flow_block_prefinalize(seq), "check_flow_block_prefinalize" + rule),
        (lambda: a.mk_flow_block_seq("t"), "mk_flow_block_seq" + rule),
        (lambda: a.track_module_at_com_init(top), "track_module_at_com_init" + rule),
        (lambda: a.untrack_module_at_com_init(top), "untrack_module_at_com_init" + rule),
        (lambda: a.set_top_module(top), "set_top_module" + rule),
        (lambda: a.mk_module("m"), "mk_module" + rule),
        (lambda: a.set_asm_pri_to_manual(20), "set_asm_pri_to_manual" + rule),
        (lambda: a.mk_arb("arb", 0), "mk_arb" + rule),
        (lambda: a.mk_dyn_counter("c", 4), "mk_dyn_counter" + rule),
        (lambda: a.karray_shape(k), "karray_shape" + busy),
        (lambda: a.karray_fields(k), "karray_fields" + busy),
        (lambda: a.karray_is_clocked(k), "karray_is_clocked" + busy),
        (lambda: a.karray_element_hcp(k, [0], "v"), "karray_element_hcp" + busy),
        (lambda: a.karray_reset_field(k, "v", 0), "karray_reset_field" + busy),
        (lambda: a.karray_read_field_hcp(k, [dyn(s)], [None], "v"), "karray_read_field_hcp" + busy),
        (lambda: a.karray_assign_hcps(k, [static(0)], [("v", 1)], True), "karray_assign_hcps" + busy),
        (lambda: a.karray_assign_k2k(other, [static(0)], k, [static(0)], [None], True), "karray_assign_k2k" + busy),
        (lambda: a.karray_assign_k2k(k, [static(0)], other, [static(0)], [None], True), "karray_assign_k2k" + busy),
    ]


@pytest.mark.parametrize("index", range(23))
def test_a_selection_function_is_refused_what_would_break_the_read(design, tmp_path, index):
    a, top = design
    k = karray(a, (2,), [("v", 8)])
    other = karray(a, (2,), [("v", 8)], label="other")
    call, message = refused_callbacks(a, top, k, other)[index]
    seen = []

    def fn(*args):
        try:
            call()
        except RuntimeError as e:
            seen.append(str(e))
        return a.mk_val("one", 1, 1), []

    r = a.karray_read_field_hcp(k, [REDUCE], [fn], "v")
    assert seen == [message]
    assert name(a, r).startswith(f"WIRE_KARRAY_k_{k.global_id}_D0L0N0F0_DMUX_")
    # the arena kept its model and works as before
    assert a.karray_shape(k) == [2]
    assert "MODULE_top_" in text_of(a, top, tmp_path)


def test_a_copy_refuses_both_of_its_arrays(design):
    a, _ = design
    dst = karray(a, (2,), [("v", 8)], label="dst")
    src = karray(a, (2,), [("v", 8)], label="src")
    seen = []

    def fn(*args):
        for arr in (dst, src):
            try:
                a.karray_fields(arr)
            except RuntimeError as e:
                seen.append(str(e))
        return a.mk_val("one", 1, 1), []

    a.karray_assign_k2k(dst, [static(0)], src, [REDUCE], [fn], True)
    assert seen == [f"karray_fields: Karray '{n}' is being read or written by the running karray_assign_k2k, so its "
                    "selection function cannot use it" for n in ("dst", "src")]


def test_a_selection_function_may_use_components_expressions_and_other_arrays(design, tmp_path):
    a, top = design
    k = karray(a, (2,), [("v", 8)])
    other = karray(a, (3,), [("v", 8)], label="other")
    results = {}

    def inner(left, left_path, right, right_path, level):
        # an inner read's function may not touch the outer array either
        try:
            a.karray_shape(k)
        except RuntimeError as e:
            results["inner"] = str(e)
        return a.mk_expression("lt", int(Op.RelationLe), dict(left)["v"], dict(right)["v"]), []

    def fn(left, left_path, right, right_path, level):
        w = a.mk_wire("w", 8)
        a.gen_basic_assign(w, dict(left)["v"])
        results["width"] = a.get_hw_bit_sz(w)
        results["shape"] = a.karray_shape(other)
        results["pri"] = a.get_asm_pri_val()
        results["module"] = a.module_verilog_name(top)
        results["name"] = a.hcp_verilog_name(w)
        smallest = a.karray_read_field_hcp(other, [REDUCE], [inner], "v")
        any_set = a.gen_any_of("any", [(w, Slice(0, 1)), (smallest, Slice(0, 1))])
        extra = a.mk_karray("made_in_fn", [1], [("v", 1)], WIRE)
        results["made"] = a.karray_fields(extra)
        return a.mk_expression("pick", int(Op.RelationEq), any_set, 1), []

    a.karray_read_field_hcp(k, [REDUCE], [fn], "v")
    assert results["width"] == 8 and results["shape"] == [3] and results["made"] == [("v", 1)]
    assert results["pri"] == 10 and results["module"] == f"MODULE_top_{top.global_id}"
    assert results["inner"] == ("karray_shape: Karray 'k' is being read or written by the running "
                                "karray_read_field_hcp, so its selection function cannot use it")
    text_of(a, top, tmp_path)


def test_calls_back_from_inside_a_call_made_by_a_selection_function_are_refused(design):
    # a call admitted during a selection function is itself busy: its warning
    # hook and its argument conversion get "Already borrowed"
    a, _ = design
    k = karray(a, (2,), [("v", 8)])
    seen = []

    class Sneaky:
        def __index__(self):
            try:
                a.mk_wire("x", 1)
            except RuntimeError as e:
                seen.append(str(e))
            return 4

    def hook(message, category, filename, lineno, file=None, line=None):
        try:
            a.mk_wire("y", 1)
        except RuntimeError as e:
            seen.append(str(e))

    def fn(*args):
        w = a.mk_wire("w", Sneaky())
        with warnings.catch_warnings():
            warnings.simplefilter("always")
            warnings.showwarning = hook
            a.gen_basic_assign(w, a.mk_wire("narrow", 2))
        return a.mk_val("one", 1, 1), []

    a.karray_read_field_hcp(k, [REDUCE], [fn], "v")
    assert seen == ["Already borrowed", "Already borrowed"]


def test_a_warning_hook_during_a_read_gets_already_borrowed(design):
    # outside selection functions nothing changes: a hook calling back while
    # the array method warns is refused as before
    a, _ = design
    k = karray(a, (2,), [("v", 8)])
    seen = []

    def hook(message, category, filename, lineno, file=None, line=None):
        try:
            a.karray_shape(k)
        except RuntimeError as e:
            seen.append(str(e))

    with warnings.catch_warnings():
        warnings.simplefilter("always")
        warnings.showwarning = hook
        a.karray_assign_hcps(k, [static(0)], [("v", 1), ("zz", 2)], True)
    assert seen == ["Already borrowed"]


# ---------------------------------------------------------------- resets

def test_reset_with_an_int_makes_one_constant_as_wide_as_the_field(design, tmp_path):
    a, top = design
    k = karray(a, (3,), [("a", 8), ("b", 4)])
    a.karray_reset_field(k, "a", 300)
    a.karray_reset_field(k, "b", a.mk_val("b0", 4, 9))
    text = text_of(a, top, tmp_path)
    (c,) = re.findall(r"^wire \[7:0\] +(VAL_kconst_c_\d+) = 8'h2c;$", text, re.M)
    for i in range(3):
        assert re.search(rf"REG_k_E{i}_a_\d+\[7:0\] <= {c}\[7:0\];", text)
        assert re.search(rf"REG_k_E{i}_b_\d+\[3:0\] <= VAL_b0_\d+\[3:0\];", text)


@pytest.mark.parametrize("value", [5, "HCP"])
def test_reset_refusals(design, value):
    a, _ = design
    reg = karray(a, (2,), [("a", 8), ("b", 4)])
    wire = karray(a, (2,), [("a", 8)], WIRE, "w")
    v = a.mk_val("v", 8, 1) if value == "HCP" else value
    refused(a, lambda: a.karray_reset_field(wire, "a", v), TypeError,
            "reset(...) requires a reg-backed Karray (a wire has no state to reset; use default(...))")
    refused(a, lambda: a.karray_reset_field(reg, "zz", v), ValueError, "Karray has no field 'zz' (fields: a, b)")
    a.karray_reset_field(reg, "a", v)
    # a second reset fails without changing anything
    refused(a, lambda: a.karray_reset_field(reg, "a", v), ValueError, "reset_val is set already")


def test_reset_of_a_field_with_one_register_already_reset_changes_nothing(design):
    a, _ = design
    k = karray(a, (3,), [("a", 8)])
    zero = a.mk_val("zero", 8, 0)
    a.set_reg_reset(a.karray_element_hcp(k, [1], "a"), zero)
    refused(a, lambda: a.karray_reset_field(k, "a", zero), ValueError, "reset_val is set already")
    # the other registers are untouched
    a.set_reg_reset(a.karray_element_hcp(k, [0], "a"), zero)
    a.set_reg_reset(a.karray_element_hcp(k, [2], "a"), zero)


@pytest.mark.parametrize("width", [4, 9, 1])
def test_reset_values_of_another_width_are_refused(design, width, tmp_path):
    # Regression: a reset value of the wrong width was accepted and made
    # build_flow fail with a fatal error.
    a, top = design
    k = karray(a, (2,), [("a", 8)])
    v = a.mk_val("v", width, 1)
    refused(a, lambda: a.karray_reset_field(k, "a", v), ValueError,
            f"Karray reset: value for field 'a' must be 8 bits wide, got {width}")
    text_of(a, top, tmp_path)


# ---------------------------------------------------------------- copies

def test_copy_pairs_fields_by_name_and_width_and_warns_about_the_rest(design, tmp_path):
    a, top = design
    src = karray(a, (2,), [("a", 8), ("b", 4)], label="src")
    dst = karray(a, (2,), [("a", 8), ("b", 8)], label="dst")
    assert warned(lambda: a.karray_assign_k2k(dst, [static(1)], src, [static(0)], [None], True)) == [
        'karray-to-karray assign: skipped destination fields with no name+width match: ["b"]']
    text = text_of(a, top, tmp_path)
    assert re.search(r"REG_dst_E1_a_\d+\[7:0\] <= REG_src_E0_a_\d+\[7:0\];", text)
    assert not re.search(r"REG_dst_E1_b_\d+\[7:0\] <=", text)


def test_copy_refusals_come_before_the_read(design):
    a, _ = design
    s = a.mk_wire("s", 1)
    src = karray(a, (2,), [("a", 8), ("b", 4)], label="src")
    dst = karray(a, (2,), [("a", 4), ("b", 8)], label="dst")
    wdst = karray(a, (2,), [("a", 8)], WIRE, "wdst")
    refused(a, lambda: a.karray_assign_k2k(dst, [static(0)], src, [dyn(s)], [None], True), ValueError,
            "Karray assignment: no destination field matches a source field by name+width")
    refused(a, lambda: a.karray_assign_k2k(dst, [static(0)], src, [dyn(s)], [None], False), TypeError,
            "`*=` (combinational assign) requires a wire-backed Karray")
    refused(a, lambda: a.karray_assign_k2k(wdst, [dyn(s)], src, [dyn(s)], [None], False), TypeError,
            "a dynamic (signal / custom-fn indexed) Karray write requires a reg-backed Karray; a wire cannot hold "
            "its non-selected elements")
    refused(a, lambda: a.karray_assign_k2k(dst, [REDUCE], src, [dyn(s)], [None], True), TypeError,
            "a reduce (read-side custom) index cannot be a write destination; on the write side a custom fn is a "
            "per-index enable (fn(i) -> 1-bit)")
    refused(a, lambda: a.karray_assign_k2k(wdst, [static(0)], src, [cus([s, s])], [None], False), ValueError,
            "a custom write-enable index cannot select a read; on the read side a custom fn is a reduce select "
            "(fn(a, b, level) -> pick-a)")


def test_copy_with_a_reduction_whose_extras_match_nothing_fails_after_the_read(design):
    a, _ = design
    src = karray(a, (2,), [("a", 8)], label="src")
    dst = karray(a, (2,), [("b", 8)], label="dst")
    with pytest.raises(ValueError, match="^Karray assignment: no destination field matches a source field by "
                                         r"name\+width$"):
        a.karray_assign_k2k(dst, [static(0)], src, [REDUCE], [pick_left(a)], True)
    # with an extra named like the destination field, the copy goes through
    x = a.mk_wire("x", 8)
    a.karray_assign_k2k(dst, [static(0)], src, [REDUCE], [lambda *args: (a.mk_val("one", 1, 1), [("b", x)])], True)


def test_an_array_copied_onto_itself(design, tmp_path):
    a, top = design
    k = karray(a, (2,), [("a", 8)])
    assert warned(lambda: a.karray_assign_k2k(k, [static(1)], k, [static(0)], [None], True)) == []
    assert re.search(r"REG_k_E1_a_\d+\[7:0\] <= REG_k_E0_a_\d+\[7:0\];", text_of(a, top, tmp_path))


def test_dynamic_write_in_a_zero_cycle_branch_keeps_its_enable_inside_the_branch(design, tmp_path):
    a, top = design
    k = karray(a, (2,), [("a", 8)])
    s, c = a.mk_wire("s", 1), a.mk_wire("c", 1)
    a.untrack_module_at_com_init(top)
    a.track_module_at_flow_init(top)
    seq = a.mk_flow_block_seq("main")
    a.initialize_flow_block(seq)
    z = a.mk_flow_block_zif("z", c, Slice())
    a.initialize_flow_block(z)
    a.karray_assign_hcps(k, [dyn(s)], [("a", 3)], True)
    assert a.check_flow_block_prefinalize(z) is None
    a.finalize_flow_block(z)
    e = a.mk_flow_block_zelse("e")
    a.initialize_flow_block(e)
    a.karray_assign_hcps(k, [static(1)], [("a", 7)], True)
    assert a.check_flow_block_prefinalize(e) is None
    a.finalize_flow_block(e)
    a.finalize_flow_block(seq)
    text = flow_text(a, top, tmp_path)
    assert re.search(r"if \(WIRE_c_\d+\) begin\n +if \(EXPR_WIRE_s_\d+_EQ1_\d+\) begin\n +REG_k_E1_a_\d+\[7:0\] <= "
                     r"VAL_kconst_c_\d+\[7:0\];\n +end\n +end else begin\n +REG_k_E1_a_\d+\[7:0\] <= ", text)
