"""Expressions and combinational generators judged in simulation: every
output is compared, vector by vector, with a Python model of the same
function."""
import warnings

import pytest

import _velora
from _velora import LogicOp as Op, Slice
from vector_sim import VectorDesign, mask, rng_for, signed
from verilog_tools import needs_iverilog

pytestmark = needs_iverilog

VECTORS = 160
SKIP = object()

# ---------------------------------------------------------------- operators

LOGICAL = {Op.LogicalAnd, Op.LogicalOr}
RELATIONAL = {Op.RelationEq, Op.RelationNeq, Op.RelationLe, Op.RelationLeq, Op.RelationGe, Op.RelationGeq,
              Op.RelationSlt, Op.RelationSgt}
BINARY = [Op.BitwiseAnd, Op.BitwiseOr, Op.BitwiseXor, Op.BitwiseShl, Op.BitwiseShr, Op.LogicalAnd, Op.LogicalOr,
          Op.RelationEq, Op.RelationNeq, Op.RelationLe, Op.RelationLeq, Op.RelationGe, Op.RelationGeq,
          Op.RelationSlt, Op.RelationSgt, Op.ArithPlus, Op.ArithMinus, Op.ArithMul, Op.ArithDiv, Op.ArithDivr]


def icarus_divides_right(op, dividend, divisor):
    """Icarus Verilog 11 gives 0 for a dividend of 2**65 or more divided by 1
    (its own fault): those samples are not judged."""
    return not (op == Op.ArithDiv and divisor == 1 and dividend >= 2**65)


def binary_model(op, a, wa, b, wb):
    """What the expression computes: None where Verilog gives x."""
    width = 1 if op in LOGICAL | RELATIONAL else wa
    if not icarus_divides_right(op, a, b):
        return SKIP
    if op in (Op.ArithDiv, Op.ArithDivr) and b == 0:
        return None
    value = {
        Op.BitwiseAnd: lambda: a & b,
        Op.BitwiseOr: lambda: a | b,
        Op.BitwiseXor: lambda: a ^ b,
        Op.BitwiseShl: lambda: a << b if b < width else 0,
        Op.BitwiseShr: lambda: a >> b if b < wa else 0,
        Op.LogicalAnd: lambda: int(a != 0 and b != 0),
        Op.LogicalOr: lambda: int(a != 0 or b != 0),
        Op.RelationEq: lambda: int(a == b),
        Op.RelationNeq: lambda: int(a != b),
        Op.RelationLe: lambda: int(a < b),
        Op.RelationLeq: lambda: int(a <= b),
        Op.RelationGe: lambda: int(a > b),
        Op.RelationGeq: lambda: int(a >= b),
        Op.RelationSlt: lambda: int(signed(a, wa) < signed(b, wb)),
        Op.RelationSgt: lambda: int(signed(a, wa) > signed(b, wb)),
        Op.ArithPlus: lambda: a + b,
        Op.ArithMinus: lambda: a - b,
        Op.ArithMul: lambda: a * b,
        Op.ArithDiv: lambda: a // b,
        Op.ArithDivr: lambda: a % b,
    }[op]()
    return value & mask(width)


def corner_vectors(wa, wb):
    out = []
    for a in (0, 1, mask(wa), 1 << (wa - 1)):
        for b in (0, 1, mask(wb), 1 << (wb - 1), min(a, mask(wb))):
            out.append({"a": a, "b": b})
    return out


@pytest.mark.parametrize("wa, wb", [(1, 1), (4, 4), (8, 3), (5, 9), (16, 16), (70, 66)])
def test_every_operator_matches_its_model(tmp_path, wa, wb):
    d = VectorDesign()
    a, b = d.input("a", wa), d.input("b", wb)
    checks = {}  # output -> function of the vector
    lo = 1 if wa > 1 else 0  # a_slice [lo, wa) of a
    for op in BINARY:
        name = f"o_{op.name}"
        d.probe(name, d.arena.mk_expression(name, int(op), a, b))
        checks[name] = lambda v, op=op: binary_model(op, v["a"], wa, v["b"], wb)
        # a sliced left operand: the width follows the slice
        name = f"s_{op.name}"
        d.probe(name, d.arena.mk_expression(name, int(op), a, b, Slice(lo, wa)))
        checks[name] = lambda v, op=op: binary_model(op, v["a"] >> lo, wa - lo, v["b"], wb)
        # literals take the whole width of the other operand
        name = f"l_{op.name}"
        d.probe(name, d.arena.mk_expression(name, int(op), a, 3))
        checks[name] = lambda v, op=op: binary_model(op, v["a"], wa, 3 & mask(wa), wa)
        name = f"r_{op.name}"
        d.probe(name, d.arena.mk_expression(name, int(op), -2, b))
        checks[name] = lambda v, op=op: binary_model(op, -2 & mask(wb), wb, v["b"], wb)
    d.probe("o_invr", d.arena.mk_expression_single("o_invr", int(Op.BitwiseInvr), a))
    checks["o_invr"] = lambda v: ~v["a"] & mask(wa)
    d.probe("o_not", d.arena.mk_expression_single("o_not", int(Op.LogicalNot), b))
    checks["o_not"] = lambda v: int(v["b"] == 0)
    d.probe("s_invr", d.arena.mk_expression_single("s_invr", int(Op.BitwiseInvr), a, Slice(lo, wa)))
    checks["s_invr"] = lambda v: ~(v["a"] >> lo) & mask(wa - lo)
    for c in sorted({1, max(1, wa - 1), wa + 3}):
        name = f"ext_{c}"
        d.probe(name, d.arena.mk_extend_bit(name, a, c, Slice(lo, wa)))
        checks[name] = lambda v, c=c: (v["a"] >> lo) & mask(c)
    d.end_components()
    vectors = d.random_vectors(VECTORS, rng_for("ops", wa, wb), extra=corner_vectors(wa, wb))
    samples = d.run(tmp_path, vectors)
    for v, got in zip(vectors, samples):
        for name, model in checks.items():
            expected = model(v)
            if expected is not SKIP:
                assert got[name] == expected, (name, v)


# ---------------------------------------------------------------- multiplexers

def mux_cases(d, c, x, y):
    """(name, made mux, model of the vector): int branches, sliced conditions,
    narrower and wider branches, explicit widths."""
    a = d.arena
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        return [
            ("m_plain", a.gen_mux("m_plain", c, Slice(0, 1), x, y), lambda v: v["x"] if v["c"] & 1 else v["y"]),
            ("m_hi", a.gen_mux("m_hi", c, Slice(2, 3), x, y), lambda v: v["x"] if v["c"] >> 2 & 1 else v["y"]),
            # the literal is sized by the 4-bit false branch
            ("m_int_t", a.gen_mux("m_int_t", c, Slice(1, 2), 200, y),
             lambda v: 200 & 15 if v["c"] >> 1 & 1 else v["y"]),
            ("m_int_f", a.gen_mux("m_int_f", c, Slice(1, 2), y, -1), lambda v: v["y"] if v["c"] >> 1 & 1 else 15),
            ("m_ints", a.gen_mux("m_ints", c, Slice(0, 1), 5, 10, width=4), lambda v: 5 if v["c"] & 1 else 10),
            ("m_narrow_t", a.gen_mux("m_narrow_t", c, Slice(0, 1), y, x),
             lambda v: v["y"] if v["c"] & 1 else v["x"] & 15),
            ("m_wide", a.gen_mux("m_wide", c, Slice(0, 1), x, y, width=12),
             lambda v: v["x"] if v["c"] & 1 else v["y"]),
            ("m_slices", a.gen_mux("m_slices", c, Slice(2, 3), x, y, Slice(4, 8), Slice(1, 3)),
             lambda v: v["x"] >> 4 if v["c"] >> 2 & 1 else v["y"] >> 1 & 3),
            ("m_bit", a.gen_mux("m_bit", c, Slice(0, 1), x, y, width=1), lambda v: (v["x"] if v["c"] & 1 else v["y"]) & 1),
        ]


def check_muxes(d, cases, tmp_path, vectors):
    for v, got in zip(vectors, d.run(tmp_path, vectors)):
        for name, _, model in cases:
            assert got[name] == model(v), (name, v)


@pytest.mark.parametrize("stage", ["components", "flow blocks"])
def test_multiplexers_made_outside_any_block_are_combinational(tmp_path, stage):
    # Regression: a multiplexer used to leave a zero-cycle if block on the
    # flow-block stack, so the second one made while components are described
    # failed fatally.
    d = VectorDesign()
    c, x, y = d.input("c", 3), d.input("x", 8), d.input("y", 4)
    if stage == "flow blocks":
        d.end_components()
        d.arena.track_module_at_flow_init(d.top)
    cases = mux_cases(d, c, x, y)
    for name, ident, _ in cases:
        d.probe(name, ident)
    if stage == "flow blocks":
        d.arena.untrack_module_at_flow_init(d.top)
    else:
        d.end_components()
    check_muxes(d, cases, tmp_path, d.random_vectors(VECTORS, rng_for("mux", stage)))


def test_multiplexer_inside_a_sequence_adds_no_state_and_holds_in_every_cycle(tmp_path):
    # Regression: inside a sequence the multiplexer's if block became an
    # extra state and its output was valid in that one cycle only.
    d = VectorDesign()
    a = d.arena
    c, x, y = d.input("c", 3), d.input("x", 8), d.input("y", 4)
    step = a.mk_wire("step", 4)
    d.probe("step", step)
    d.end_components()
    a.track_module_at_flow_init(d.top)
    s = a.mk_flow_block_seq("main")
    a.initialize_flow_block(s)
    a.gen_basic_assign(step, 1)
    cases = mux_cases(d, c, x, y)
    assert a.get_last_skeleton_flow_block_type() == int(_velora.FlowBlockType.Sequential)
    a.gen_basic_assign(step, 2)
    a.gen_basic_assign(step, 3)
    a.check_flow_block_prefinalize(s)
    a.finalize_flow_block(s)
    a.untrack_module_at_flow_init(d.top)
    for name, ident, _ in cases:
        d.probe(name, ident)
    vectors = d.random_vectors(24, rng_for("mux-seq"))
    samples = d.run(tmp_path, vectors)
    steps = [g["step"] for g in samples]
    first = steps.index(1)
    # three consecutive states, nothing in between
    assert steps[first:first + 3] == [1, 2, 3]
    assert steps.count(1) == steps.count(2) == steps.count(3) == 1
    for v, got in zip(vectors, samples):
        for name, _, model in cases:
            assert got[name] == model(v), (name, v)


# ---------------------------------------------------------------- reductions

TERM_WIDTHS = [1, 3, 1, 5, 2, 1, 8, 4, 1]
# a mix of whole signals, sub-ranges and single bits
TERM_SLICES = [Slice(), Slice(1, 3), Slice(0, 1), Slice(), Slice(1, 2), Slice(), Slice(2, 7), Slice(0, 4), Slice()]


def term_value(v, k):
    s = TERM_SLICES[k]
    value = v[f"t{k}"]
    if s.is_valid():
        value = (value >> s.start) & mask(s.stop - s.start)
    return value


@pytest.mark.parametrize("count", range(1, 10))
def test_any_of_and_sum_cnt_over_mixed_terms(tmp_path, count):
    d = VectorDesign()
    wires = [d.input(f"t{k}", TERM_WIDTHS[k]) for k in range(count)]
    terms = [(wires[k], TERM_SLICES[k]) for k in range(count)]
    any_of = d.arena.gen_any_of("any", terms)
    if count == 1:
        assert any_of is None
    else:
        d.probe("any", any_of)
        assert d.arena.get_hw_bit_sz(any_of) == 1
    d.probe("sum", d.arena.gen_sum_cnt("sum", terms))
    d.probe("sum3", d.arena.gen_sum_cnt("sum3", terms, 3))
    d.probe("sum20", d.arena.gen_sum_cnt("sum20", terms, 20))
    d.end_components()
    vectors = d.random_vectors(VECTORS, rng_for("reduce", count),
                               extra=[{f"t{k}": mask(TERM_WIDTHS[k]) for k in range(count)}])
    for v, got in zip(vectors, d.run(tmp_path, vectors)):
        values = [term_value(v, k) for k in range(count)]
        total = sum(values)
        if count > 1:
            assert got["any"] == int(any(values)), v
        # the inferred width holds the largest possible sum
        assert got["sum"] == total, v
        assert got["sum3"] == total & 7, v
        assert got["sum20"] == total, v


# ---------------------------------------------------------------- rotations

ROTATIONS = [  # (direction, slice, amount, width)
    ("left", Slice(), 1, None), ("left", Slice(), 7, None), ("left", Slice(), -1, None), ("left", Slice(), 11, None),
    ("left", Slice(), -13, None), ("left", Slice(), 2**63 - 1, None), ("left", Slice(), -2**63 + 1, None),
    ("right", Slice(), 1, None), ("right", Slice(), 7, None), ("right", Slice(), -3, None),
    ("right", Slice(), -2**63, None), ("right", Slice(), 2**63 - 1, None),
    ("left", Slice(2, 8), 1, None), ("right", Slice(2, 8), 5, None), ("left", Slice(2, 8), 4, 6),
    ("left", Slice(), 6, 4), ("right", Slice(), 1, 3), ("left", Slice(1, 2), 0, None),
]


def rotation_amount(direction, s, amount, width, sig_width):
    """(range start, range width, modulus, left rotation in [0, modulus))"""
    lo, hi = (s.start, s.stop) if s.is_valid() else (0, sig_width)
    m = width or hi - lo
    if direction == "right":
        # the negation wraps in 64 bits: -(-2**63) stays -2**63
        amount = (-amount + 2**63) % 2**64 - 2**63
    return lo, hi - lo, m, amount % m


def rotation_model(value, direction, s, amount, width, sig_width):
    lo, w, m, r = rotation_amount(direction, s, amount, width, sig_width)
    x = (value >> lo) & mask(w)
    return ((x << r) | (x >> (m - r))) & mask(w)


def test_rotations_left_and_right(tmp_path):
    d = VectorDesign()
    x = d.input("x", 8)
    cases = []
    for k, (direction, s, amount, width) in enumerate(ROTATIONS):
        maker = d.arena.gen_rotate_left if direction == "left" else d.arena.gen_rotate_right
        out = maker(f"rot{k}", x, s, amount, width)
        # a rotation by a multiple of the modulus builds nothing
        assert (out is None) == (rotation_amount(direction, s, amount, width, 8)[3] == 0)
        if out is None:
            continue
        d.probe(f"rot{k}", out)
        cases.append((f"rot{k}", direction, s, amount, width))
    assert len(cases) == len(ROTATIONS) - 2
    d.end_components()
    vectors = d.random_vectors(VECTORS, rng_for("rot"), extra=[{"x": 1}, {"x": 0x80}, {"x": 0xA5}])
    for v, got in zip(vectors, d.run(tmp_path, vectors)):
        for name, direction, s, amount, width in cases:
            assert got[name] == rotation_model(v["x"], direction, s, amount, width, 8), (name, v)


# ---------------------------------------------------------------- dynamic counter

COUNTER_STATES = 8


def test_dynamic_counter_adds_the_enabled_addends_in_one_state(tmp_path):
    """Each state of a sequence commits two enabled adds (x gated by en[0],
    y[6:2] by en[1]); a second top-level sequence, started together with it,
    marks the active state. The enables walk through every combination."""
    d = VectorDesign()
    a = d.arena
    x, y, en = d.input("x", 8), d.input("y", 8), d.input("en", 2)
    c = a.mk_dyn_counter("c", 8)
    reg = a.dyn_counter_get_reg(c)
    a.set_reg_reset(reg, a.mk_val("c0", 8, 0))
    act = a.mk_wire("act", 4)
    d.probe("cnt", reg)
    d.probe("act", act)
    d.end_components()
    a.track_module_at_flow_init(d.top)
    marker = a.mk_flow_block_seq("marker")
    a.initialize_flow_block(marker)
    for k in range(COUNTER_STATES):
        a.gen_basic_assign(act, k + 1)
    a.finalize_flow_block(marker)
    main = a.mk_flow_block_seq("main")
    a.initialize_flow_block(main)
    chain_ends = []
    for _ in range(COUNTER_STATES):
        a.dyn_counter_add(c, x, None, en, Slice(0, 1))
        chain_ends.append(a.dyn_counter_add(c, y, Slice(2, 7), en, Slice(1, 2)))
        a.dyn_counter_update(c)
    a.finalize_flow_block(main)
    a.untrack_module_at_flow_init(d.top)
    # the end of a chain is combinational: valid in every cycle
    d.probe("chain0", chain_ends[0])
    rng = rng_for("dcnt")
    vectors = [{"x": rng.getrandbits(8), "y": rng.getrandbits(8), "en": i % 4} for i in range(24)]
    samples = d.run(tmp_path, vectors)

    def step(v):
        return (v["x"] if v["en"] & 1 else 0) + ((v["y"] >> 2 & 31) if v["en"] & 2 else 0)

    active = [i for i, s in enumerate(samples) if s["act"]]
    assert [samples[i]["act"] for i in active] == list(range(1, COUNTER_STATES + 1))
    assert active == list(range(active[0], active[0] + COUNTER_STATES))
    assert {vectors[i]["en"] for i in active} == {0, 1, 2, 3}
    assert samples[0]["cnt"] == 0
    for i in range(len(samples) - 1):
        cnt, v = samples[i]["cnt"], vectors[i]
        assert samples[i]["chain0"] == (cnt + step(v)) & 255, i
        expected = (cnt + step(v)) & 255 if i in active else cnt
        assert samples[i + 1]["cnt"] == expected, (i, v)
