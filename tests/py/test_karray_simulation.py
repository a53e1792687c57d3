"""Karrays judged in simulation: reads, writes, reductions and copies are
compared, vector by vector, with a Python model of the array."""
import itertools
import warnings

import pytest

from _velora import LogicOp as Op, Slice
from karray_tools import REDUCE, REG, WIRE, cus, dyn, static
from vector_sim import VectorDesign, rng_for
from verilog_tools import needs_iverilog

pytestmark = needs_iverilog


def dyn_pick(size, value):
    """The element a dynamic index `value` selects in a dimension of `size`
    elements, or None beyond it (a read gives 0, a write writes nothing)."""
    return value if value < size else None


@pytest.mark.parametrize("size, value, element", [
    (5, 4, 4), (5, 5, None), (5, 7, None), (3, 3, None), (4, 2, 2), (1, 1, None), (6, 6, None), (6, 5, 5),
])
def test_index_model(size, value, element):
    # the model's own spot checks; they read the element a value's low bits
    # led to before an index beyond the dimension read 0
    assert dyn_pick(size, value) == element


def sequence(a, name, steps):
    """A sequential block whose states run `steps` (callables) in order."""
    s = a.mk_flow_block_seq(name)
    a.initialize_flow_block(s)
    for step in steps:
        step()
    assert a.check_flow_block_prefinalize(s) is None
    a.finalize_flow_block(s)


def run_marked_sequence(d, steps, tmp_path, vectors):
    """Adds a marker register set by a first state, then the sequence of
    `steps`; returns the samples and the vector index in which the first
    step's state is active (the first sample that shows the marker)."""
    a = d.arena
    marker = d.probe("marker", a.mk_reg("marker", 1))
    a.set_reg_reset(marker, a.mk_val("marker_init", 1, 0))
    d.end_components()
    a.track_module_at_flow_init(d.top)
    sequence(a, "main", [lambda: a.gen_basic_assign(marker, 1), *steps])
    a.untrack_module_at_flow_init(d.top)
    samples = d.run(tmp_path, vectors)
    first = next(i for i, s in enumerate(samples) if s["marker"] == 1)
    assert len(samples) - first > len(steps) + 2, "the sequence must run inside the vectors"
    return samples, first


def test_register_array_static_dynamic_and_enable_writes_read_back_dynamically(tmp_path):
    d = VectorDesign()
    a = d.arena
    din, widx, ridx = d.input("din", 8), d.input("widx", 2), d.input("ridx", 2)
    ens = [d.input(f"en{i}", 1) for i in range(4)]
    k = a.mk_karray("k", [4], [("v", 8), ("tag", 4)], REG)
    a.karray_reset_field(k, "v", 0)
    a.karray_reset_field(k, "tag", a.mk_val("tag0", 4, 3))
    d.probe("rv", a.karray_read_field_hcp(k, [dyn(ridx)], [None], "v"))
    d.probe("rt", a.karray_read_field_hcp(k, [dyn(ridx)], [None], "tag"))
    five = a.mk_val("five", 4, 5)
    steps = [
        lambda: a.karray_assign_hcps(k, [static(2)], [("v", din), ("tag", five)], True),
        lambda: a.karray_assign_hcps(k, [dyn(widx)], [("v", din)], True),
        lambda: a.karray_assign_hcps(k, [cus(ens)], [("v", din), ("tag", din)], True),
        lambda: a.karray_assign_hcps(k, [dyn(widx)], [("tag", 9)], True),
        lambda: a.karray_assign_hcps(k, [cus(ens)], [("v", 200)], True),
    ]
    rng = rng_for("karray-reg-writes")
    vectors = d.random_vectors(40, rng)
    samples, first = run_marked_sequence(d, steps, tmp_path, vectors)

    v, tag = [0] * 4, [3] * 4
    for t, (vec, got) in enumerate(zip(vectors, samples)):
        assert got["rv"] == v[vec["ridx"]] and got["rt"] == tag[vec["ridx"]], (t, vec, got, v, tag)
        step = t - first
        enabled = [i for i in range(4) if vec[f"en{i}"]]
        if step == 0:
            v[2], tag[2] = vec["din"], 5
        elif step == 1:
            v[vec["widx"]] = vec["din"]
        elif step == 2:
            for i in enabled:
                v[i], tag[i] = vec["din"], vec["din"] & 0xF
        elif step == 3:
            tag[vec["widx"]] = 9
        elif step == 4:
            for i in enabled:
                v[i] = 200


def test_two_dimensional_wire_array_read_with_dynamic_indices_in_both_dimensions(tmp_path):
    d = VectorDesign()
    a = d.arena
    a.set_top_module(d.top)  # loose assignments belong to the top module
    x, r, c = d.input("x", 4), d.input("r", 2), d.input("c", 3)
    k = a.mk_karray("g", [3, 5], [("v", 4)], WIRE)
    model = {}
    for i in range(3):
        for j in range(5):
            if (i, j) == (1, 3):
                a.karray_assign_hcps(k, [static(i), static(j)], [(None, x)], False)
            else:
                model[(i, j)] = (i * 5 + j + 1) & 0xF
                a.karray_assign_hcps(k, [static(i), static(j)], [("v", model[(i, j)])], False)
    d.probe("out", a.karray_read_field_hcp(k, [dyn(r), dyn(c)], [None, None], "v"))
    d.end_components()
    rng = rng_for("karray-2d")
    every_index = [{"x": 7, "r": i, "c": j} for i in range(4) for j in range(8)]
    vectors = d.random_vectors(20, rng, extra=every_index)
    samples = d.run(tmp_path, vectors, top_module_set=True)
    for vec, got in zip(vectors, samples):
        i, j = dyn_pick(3, vec["r"]), dyn_pick(5, vec["c"])
        if i is None or j is None:
            want = 0  # changed with the rule: was the element the low bits led to
        else:
            want = vec["x"] if (i, j) == (1, 3) else model[(i, j)]
        assert got["out"] == want, (vec, got)


@pytest.mark.parametrize("shape, widths", [
    ((5,), (4,)),      # an index wider than the dimension needs: 5 to 15 are beyond it
    ((6,), (3,)),      # as wide as it needs: 6 and 7 are beyond it
    ((3, 5), (2, 3)),  # two dimensions, each with values beyond it
])
def test_dynamic_indices_beyond_the_dimension_read_0_and_write_nothing(tmp_path, shape, widths):
    """Regression: a dynamic read with an index beyond its dimension returned
    the element the index's low bits led to, while a write with the same
    index wrote nothing. Now the read gives 0 in every field."""
    d = VectorDesign()
    a = d.arena
    din, din4 = d.input("din", 8), d.input("din4", 4)
    w = [d.input(f"w{i}", width) for i, width in enumerate(widths)]
    r = [d.input(f"r{i}", width) for i, width in enumerate(widths)]
    k = a.mk_karray("k", list(shape), [("v", 8), ("t", 4)], REG)
    a.karray_reset_field(k, "v", 0)
    a.karray_reset_field(k, "t", a.mk_val("t0", 4, 9))
    d.probe("rv", a.karray_read_field_hcp(k, [dyn(x) for x in r], [None] * len(r), "v"))
    d.probe("rt", a.karray_read_field_hcp(k, [dyn(x) for x in r], [None] * len(r), "t"))
    if len(shape) == 2:  # a fixed index beside a dynamic one
        d.probe("rmix", a.karray_read_field_hcp(k, [static(2), dyn(r[1])], [None, None], "v"))
    write = [lambda: a.karray_assign_hcps(k, [dyn(x) for x in w], [("v", din), ("t", din4)], True)]
    rng = rng_for("karray-beyond", shape)
    beyond = [{"din": 0xA5, "din4": 3, **{f"w{i}": (1 << width) - 1 for i, width in enumerate(widths)},
               **{f"r{i}": 0 for i in range(len(widths))}}]
    vectors = d.random_vectors(80, rng, extra=beyond)
    samples, first = run_marked_sequence(d, write * 12, tmp_path, vectors)

    v = {c: 0 for c in itertools.product(*map(range, shape))}
    t = dict.fromkeys(v, 9)
    for step, (vec, got) in enumerate(zip(vectors, samples)):
        at = tuple(dyn_pick(size, vec[f"r{i}"]) for i, size in enumerate(shape))
        want = (v[at], t[at]) if None not in at else (0, 0)
        assert (got["rv"], got["rt"]) == want, (step, vec, got)
        if len(shape) == 2:
            j = dyn_pick(shape[1], vec["r1"])
            assert got["rmix"] == (v[(2, j)] if j is not None else 0), (step, vec, got)
        if 0 <= step - first < 12:
            to = tuple(dyn_pick(size, vec[f"w{i}"]) for i, size in enumerate(shape))
            if None not in to:
                v[to], t[to] = vec["din"], vec["din4"]


def argmax_fn(a, counter):
    """A selection function that keeps the larger value (the left one on a
    tie) and tracks the index of the kept element as an extra field "idx"."""
    def select(left, left_path, right, right_path, level):
        lf, rf = dict(left), dict(right)
        counter.append((left_path, right_path, level))
        pick = a.mk_expression(f"ge{len(counter)}", int(Op.RelationGeq), lf["v"], rf["v"])
        left_idx = lf.get("idx", left_path[0])
        right_idx = rf.get("idx", right_path[0])
        idx = a.gen_mux(f"idx{len(counter)}", pick, Slice(), left_idx, right_idx, None, None, 3)
        return pick, [("idx", idx)]
    return select


def test_reduction_to_the_maximum_and_its_index_through_a_selection_function(tmp_path):
    d = VectorDesign()
    a = d.arena
    a.set_top_module(d.top)
    xs = [d.input(f"x{i}", 8) for i in range(6)]
    src = a.mk_karray("src", [6], [("v", 8)], WIRE)
    for i, x in enumerate(xs):
        a.karray_assign_hcps(src, [static(i)], [("v", x)], False)
    calls = []
    d.probe("max", a.karray_read_field_hcp(src, [REDUCE], [argmax_fn(a, calls)], "v"))
    # pairs from the front at every level; the extras keep every candidate alike
    assert [(lp, rp, lvl) for lp, rp, lvl in calls] == [
        ([0], [1], 0), ([2], [3], 0), ([4], [5], 0), ([0, 1], [2, 3], 1), ([0, 1, 2, 3], [4, 5], 2)]
    dst = a.mk_karray("dst", [1], [("v", 8), ("idx", 3)], WIRE)
    a.karray_assign_k2k(dst, [static(0)], src, [REDUCE], [argmax_fn(a, calls)], False)
    d.probe("kmax", a.karray_element_hcp(dst, [0], "v"))
    d.probe("kidx", a.karray_element_hcp(dst, [0], "idx"))
    d.end_components()
    rng = rng_for("karray-argmax")
    ties = [{f"x{i}": v for i, v in enumerate(vals)} for vals in
            ([5, 5, 5, 5, 5, 5], [0, 9, 3, 9, 1, 2], [1, 2, 3, 4, 5, 255], [255, 0, 0, 0, 0, 255])]
    vectors = d.random_vectors(60, rng, extra=ties)
    samples = d.run(tmp_path, vectors, top_module_set=True)
    for vec, got in zip(vectors, samples):
        values = [vec[f"x{i}"] for i in range(6)]
        top = max(values)
        assert got["max"] == top and got["kmax"] == top, (vec, got)
        assert got["kidx"] == values.index(top), (vec, got)


@pytest.mark.parametrize("size", [1, 2, 3, 5, 7])
def test_an_argmax_that_adds_an_index_field_reduces_every_size(tmp_path, size):
    """Regression: over an odd number of elements the candidate without a
    partner lacked the index field the function adds to merged pairs, and the
    read failed with "candidates disagree on field 'idx'"; over one element
    the function was never asked and the copy skipped the index."""
    d = VectorDesign()
    a = d.arena
    a.set_top_module(d.top)
    xs = [d.input(f"x{i}", 8) for i in range(size)]
    src = a.mk_karray("src", [size], [("v", 8)], WIRE)
    for i, x in enumerate(xs):
        a.karray_assign_hcps(src, [static(i)], [("v", x)], False)
    calls = []
    d.probe("max", a.karray_read_field_hcp(src, [REDUCE], [argmax_fn(a, calls)], "v"))
    dst = a.mk_karray("dst", [1], [("v", 8), ("idx", 3)], WIRE)
    with warnings.catch_warnings(record=True) as seen:
        warnings.simplefilter("always")
        a.karray_assign_k2k(dst, [static(0)], src, [REDUCE], [argmax_fn(a, calls)], False)
    assert [str(w.message) for w in seen] == []  # the index reaches the copy
    d.probe("kmax", a.karray_element_hcp(dst, [0], "v"))
    d.probe("kidx", a.karray_element_hcp(dst, [0], "idx"))
    d.end_components()
    rng = rng_for(f"karray-argmax-{size}")
    ties = [{f"x{i}": v for i in range(size)} for v in (0, 7, 255)]
    last_max = [{f"x{i}": 200 if i == size - 1 else i for i in range(size)}]
    vectors = d.random_vectors(40, rng, extra=ties + last_max)
    samples = d.run(tmp_path, vectors, top_module_set=True)
    for vec, got in zip(vectors, samples):
        values = [vec[f"x{i}"] for i in range(size)]
        top = max(values)
        assert (got["max"], got["kmax"], got["kidx"]) == (top, top, values.index(top)), (vec, got)


def test_array_to_array_copies_paired_by_name_and_width(tmp_path):
    d = VectorDesign()
    a = d.arena
    din, widx, ridx, oidx = d.input("din", 8), d.input("widx", 2), d.input("ridx", 2), d.input("oidx", 2)
    src = a.mk_karray("src", [4], [("v", 8), ("w", 4)], REG)
    dst = a.mk_karray("dst", [4], [("w", 8), ("v", 8)], REG)
    for arr in (src, dst):
        for field, _ in a.karray_fields(arr):
            a.karray_reset_field(arr, field, 0)
    d.probe("dv", a.karray_read_field_hcp(dst, [dyn(oidx)], [None], "v"))
    d.probe("dw", a.karray_read_field_hcp(dst, [dyn(oidx)], [None], "w"))
    d.probe("sv", a.karray_read_field_hcp(src, [dyn(oidx)], [None], "v"))
    d.probe("sw", a.karray_read_field_hcp(src, [dyn(oidx)], [None], "w"))

    def k2k(*args):
        with warnings.catch_warnings(record=True) as seen:
            warnings.simplefilter("always")
            a.karray_assign_k2k(*args)
        return [str(w.message) for w in seen]

    skipped = []
    steps = [
        lambda: a.karray_assign_hcps(src, [dyn(widx)], [("v", din), ("w", din)], True),
        lambda: a.karray_assign_hcps(src, [dyn(widx)], [("v", din), ("w", din)], True),
        lambda: skipped.extend(k2k(dst, [dyn(widx)], src, [dyn(ridx)], [None], True)),
        lambda: skipped.extend(k2k(dst, [static(3)], src, [static(0)], [None], True)),
        lambda: k2k(src, [dyn(widx)], src, [dyn(ridx)], [None], True),
    ]
    rng = rng_for("karray-k2k")
    vectors = d.random_vectors(40, rng)
    samples, first = run_marked_sequence(d, steps, tmp_path, vectors)
    # w is 4 bits in the source and 8 in the destination: never copied
    assert skipped == ['karray-to-karray assign: skipped destination fields with no name+width match: ["w"]'] * 2

    s = {"v": [0] * 4, "w": [0] * 4}
    t_ = {"v": [0] * 4, "w": [0] * 4}
    for t, (vec, got) in enumerate(zip(vectors, samples)):
        o = vec["oidx"]
        assert (got["sv"], got["sw"], got["dv"], got["dw"]) == (s["v"][o], s["w"][o], t_["v"][o], t_["w"][o]), \
            (t, vec, got, s, t_)
        step = t - first
        if step in (0, 1):
            s["v"][vec["widx"]], s["w"][vec["widx"]] = vec["din"], vec["din"] & 0xF
        elif step == 2:
            t_["v"][vec["widx"]] = s["v"][vec["ridx"]]
        elif step == 3:
            t_["v"][3] = s["v"][0]
        elif step == 4:
            s["v"][vec["widx"]], s["w"][vec["widx"]] = s["v"][vec["ridx"]], s["w"][vec["ridx"]]
