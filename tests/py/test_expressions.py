"""Expression methods and combinational generators: literal sizing, widths,
generated names, warnings, results and the refusal of bad requests."""
import re
import warnings

import pytest

import _velora
from _velora import LogicOp as Op, Slice
from design_tools import design, next_id, refused, text_of  # noqa: F401 - design is a fixture

# ---------------------------------------------------------------- helpers


def decl(text, kind, name):
    """The declaration lines of components of `kind` given `name`."""
    return re.findall(rf"^(?:wire|reg ) *(?:\[\d+:0\])? +{kind}_{name}_\d+(?: = \S+)?;$", text, re.M)


def const(text, name):
    """(width, literal) of each constant given `name`, in file order."""
    return [(m.group(1) or "0", m.group(2))
            for m in re.finditer(rf"^wire +(?:\[(\d+):0\])? +VAL_{name}_\d+ = (\S+);$", text, re.M)]


def assigns(text):
    """name -> right-hand side of each continuous assignment."""
    return dict(re.findall(r"^assign (\S+) = (.*);$", text, re.M))


# ---------------------------------------------------------------- mk_expression

@pytest.mark.parametrize("a_width, a_slice, expected_width", [(8, None, 8), (8, Slice(2, 6), 4), (8, Slice(), 8)])
def test_literal_operand_takes_the_whole_width_of_the_signal(design, tmp_path, a_width, a_slice, expected_width):
    a, top = design
    x = a.mk_wire("w", a_width)
    e = a.mk_expression("x", int(Op.ArithPlus), x, 1, a_slice)
    assert e.hw_type == "EXPR"
    assert a.get_hw_bit_sz(e) == expected_width
    # the constant stays as wide as the whole signal
    assert const(text_of(a, top, tmp_path), "x_c") == [("7", "8'h1")]


def test_literal_on_the_left_of_a_comparison(design, tmp_path):
    a, top = design
    y = a.mk_wire("y", 4)
    e = a.mk_expression("q", int(Op.RelationEq), 3, y)
    assert a.get_hw_bit_sz(e) == 1
    text = text_of(a, top, tmp_path)
    assert const(text, "q_c") == [("3", "4'h3")]
    assert re.search(rf"^assign EXPR_q_{e.global_id} = VAL_q_c_\d+ == WIRE_y_\d+;$", text, re.M)


@pytest.mark.parametrize("value, width, literal", [
    (-1, 8, "8'hff"), (-5, 4, "4'hb"), (300, 8, "8'h2c"), (2**70 + 5, 72, "72'h400000000000000005"),
    (-1, 1, "1'b1"),
])
def test_literals_are_reduced_to_the_width(design, tmp_path, value, width, literal):
    a, top = design
    a.mk_expression("k", int(Op.BitwiseAnd), a.mk_wire("s", width), value)
    assert const(text_of(a, top, tmp_path), "k_c")[0][1] == literal


@pytest.mark.parametrize("op, width", [
    (Op.BitwiseAnd, 6), (Op.BitwiseOr, 6), (Op.BitwiseXor, 6), (Op.BitwiseShl, 6), (Op.BitwiseShr, 6),
    (Op.LogicalAnd, 1), (Op.LogicalOr, 1), (Op.RelationEq, 1), (Op.RelationNeq, 1), (Op.RelationLe, 1),
    (Op.RelationLeq, 1), (Op.RelationGe, 1), (Op.RelationGeq, 1), (Op.RelationSlt, 1), (Op.RelationSgt, 1),
    (Op.ArithPlus, 6), (Op.ArithMinus, 6), (Op.ArithMul, 6), (Op.ArithDiv, 6), (Op.ArithDivr, 6),
])
def test_binary_result_width(design, op, width):
    a, _ = design
    # A is 6 bits, B 10: the width follows A
    e = a.mk_expression("e", int(op), a.mk_wire("a", 6), a.mk_wire("b", 10))
    assert a.get_hw_bit_sz(e) == width


@pytest.mark.parametrize("op", [3, 8, 22, 23, 24, 25])
def test_non_binary_operators_are_refused(design, op):
    a, _ = design
    x = a.mk_wire("x", 4)
    name = Op(op).name
    refused(a, lambda: a.mk_expression("e", op, x, x), ValueError,
            f"{name} is not a binary expression op (use mk_expression_single / mk_extend_bit / the assign path)")


@pytest.mark.parametrize("method", ["mk_expression", "mk_expression_single"])
@pytest.mark.parametrize("op", [26, 200, 2**32 - 1])
def test_operator_index_out_of_range(design, method, op):
    a, _ = design
    x = a.mk_wire("x", 4)
    args = (x, x) if method == "mk_expression" else (x,)
    refused(a, lambda: getattr(a, method)("e", op, *args), ValueError, f"LogicOp index out of range: {op}")


@pytest.mark.parametrize("op, exc", [(-1, OverflowError), (2**32, OverflowError), ("1", TypeError), (1.0, TypeError)])
def test_operator_argument_must_be_a_32_bit_unsigned_int(design, op, exc):
    a, _ = design
    x = a.mk_wire("x", 4)
    with pytest.raises(exc):
        a.mk_expression("e", op, x, x)


def test_two_literals_are_refused(design):
    a, _ = design
    refused(a, lambda: a.mk_expression("e", int(Op.ArithPlus), 1, 2), ValueError,
            "expression needs at least one signal operand, not two ints")


def test_operand_of_another_type(design):
    a, top = design
    with pytest.raises(TypeError) as e:
        a.mk_expression("e", 0, a.mk_wire("x", 4), "1")
    assert str(e.value).startswith("argument 'b': ")
    assert "PyOperand::Ident" in str(e.value) and "PyOperand::Int" in str(e.value)
    with pytest.raises(TypeError, match="argument 'a': "):
        a.mk_expression_single("e", 3, 5)
    with pytest.raises(TypeError, match="argument 'a': "):
        a.mk_extend_bit("e", top, 4)


@pytest.mark.parametrize("op, width", [(Op.BitwiseInvr, 3), (Op.LogicalNot, 1)])
def test_unary_width(design, op, width):
    a, _ = design
    e = a.mk_expression_single("e", int(op), a.mk_wire("x", 8), Slice(2, 5))
    assert a.get_hw_bit_sz(e) == width


@pytest.mark.parametrize("op", [0, 17, 22, 23, 24, 25])
def test_non_unary_operators_are_refused(design, op):
    a, _ = design
    x = a.mk_wire("x", 4)
    refused(a, lambda: a.mk_expression_single("e", op, x), ValueError,
            f"{Op(op).name} is not a unary expression op (use mk_expression / the assign path)")


def test_extend_bit_width_and_text(design, tmp_path):
    a, top = design
    x = a.mk_wire("x", 8)
    e = a.mk_extend_bit("e", x, 12, Slice(0, 4))
    f = a.mk_extend_bit("f", x, 3)
    assert a.get_hw_bit_sz(e) == 12 and a.get_hw_bit_sz(f) == 3
    rhs = assigns(text_of(a, top, tmp_path))
    assert rhs[f"EXPR_e_{e.global_id}"] == f"{{{{8{{1'b0}}}}, WIRE_x_{x.global_id}[3:0]}}"


@pytest.mark.parametrize("c", [0, -1, -2**31])
def test_extend_bit_below_one_bit_is_refused(design, c):
    # Regression: c <= 0 used to make a signal of width 0 or less.
    a, _ = design
    x = a.mk_wire("x", 8)
    refused(a, lambda: a.mk_extend_bit("e", x, c), ValueError, f"extend_bit needs a width >= 1, got {c}")


@pytest.mark.parametrize("call, message", [
    (lambda a, s: a.mk_extend_bit("e", s["x"], 65537), "extend_bit needs a width of at most 65536, got 65537"),
    (lambda a, s: a.gen_mux("m", s["c"], Slice(), 3, s["x"], width=65537),
     "mux needs a width of at most 65536, got 65537"),
    (lambda a, s: a.gen_mux("m", s["c"], Slice(), 3, 4, width=2**31 - 1),
     "mux needs a width of at most 65536, got 2147483647"),
    (lambda a, s: a.gen_sum_cnt("s", [(s["x"], Slice())], 65537), "sum_cnt needs a width of at most 65536, got 65537"),
    (lambda a, s: a.gen_sum_cnt("s", [(s["w"], Slice()), (s["w"], Slice())]),
     "sum_cnt result width 65537 does not fit a signal (at most 65536 bits)"),
])
def test_results_wider_than_the_widest_signal_are_refused(design, call, message):
    # Regression: results wider than 65536 bits were made and written with
    # constants that Verilator rejects.
    a, _ = design
    signals = {"x": a.mk_wire("x", 8), "w": a.mk_wire("w", 65536), "c": a.mk_wire("c", 1)}
    refused(a, lambda: call(a, signals), ValueError, message)


@pytest.mark.parametrize("call, message", [
    (lambda a, x: a.mk_expression("e", 17, x, x, Slice(4, 9)),
     "slice Slice {{ start: 4, stop: 9 }} does not fit signal '{x}' of width 8"),
    (lambda a, x: a.mk_expression("e", 17, x, x, None, Slice(0, 100)),
     "slice Slice {{ start: 0, stop: 100 }} does not fit signal '{x}' of width 8"),
    # a literal's slice applies to its constant, as wide as the other operand
    (lambda a, x: a.mk_expression("e", 17, 3, x, Slice(8, 9)),
     "slice Slice {{ start: 8, stop: 9 }} does not fit signal 'e_c' of width 8"),
    (lambda a, x: a.mk_expression("e", 17, x, 3, None, Slice(2, 10)),
     "slice Slice {{ start: 2, stop: 10 }} does not fit signal 'e_c' of width 8"),
    (lambda a, x: a.mk_expression_single("e", 3, x, Slice(7, 9)),
     "slice Slice {{ start: 7, stop: 9 }} does not fit signal '{x}' of width 8"),
    (lambda a, x: a.mk_extend_bit("e", x, 12, Slice(0, 9)),
     "slice Slice {{ start: 0, stop: 9 }} does not fit signal '{x}' of width 8"),
    (lambda a, x: a.gen_mux("m", a.mk_wire("c", 1), Slice(), x, x, Slice(1, 9)),
     "slice Slice {{ start: 1, stop: 9 }} does not fit signal '{x}' of width 8"),
    (lambda a, x: a.gen_mux("m", a.mk_wire("c", 1), Slice(), 1, x, None, Slice(0, 9), 4),
     "slice Slice {{ start: 0, stop: 9 }} does not fit signal '{x}' of width 8"),
    (lambda a, x: a.gen_any_of("o", [(x, Slice()), (x, Slice(3, 12))]),
     "slice Slice {{ start: 3, stop: 12 }} does not fit signal '{x}' of width 8"),
    (lambda a, x: a.gen_any_of("o", [(x, Slice(8, 9))]),
     "slice Slice {{ start: 8, stop: 9 }} does not fit signal '{x}' of width 8"),
    (lambda a, x: a.gen_sum_cnt("s", [(x, Slice(0, 1)), (x, Slice(0, 1)), (x, Slice(5, 10))]),
     "slice Slice {{ start: 5, stop: 10 }} does not fit signal '{x}' of width 8"),
    (lambda a, x: a.gen_rotate_left("r", x, Slice(4, 10), 1),
     "slice Slice {{ start: 4, stop: 10 }} does not fit signal '{x}' of width 8"),
    (lambda a, x: a.gen_rotate_right("r", x, Slice(4, 10), 1, 2),
     "slice Slice {{ start: 4, stop: 10 }} does not fit signal '{x}' of width 8"),
])
def test_slices_beyond_their_signal_are_refused(design, call, message):
    # Regression: such slices reached the Verilog text as out-of-range selects.
    a, _ = design
    x = a.mk_wire("x", 8)
    before = next_id(a)
    with pytest.raises(ValueError) as e:
        call(a, x)
    assert str(e.value) == message.format(x=a.hcp_verilog_name(x))
    # at most the condition wire made by the call's own arguments
    assert next_id(a) - before <= 2


def test_invalid_slices_select_the_whole_signal(design, tmp_path):
    a, top = design
    x, y = a.mk_wire("x", 8), a.mk_wire("y", 8)
    e = a.mk_expression("e", int(Op.ArithPlus), x, y, Slice(5, 3), Slice())
    assert a.get_hw_bit_sz(e) == 8
    rhs = assigns(text_of(a, top, tmp_path))
    assert rhs[f"EXPR_e_{e.global_id}"] == f"WIRE_x_{x.global_id} + WIRE_y_{y.global_id}"


# ---------------------------------------------------------------- gen_mux

def test_mux_width_comes_from_the_signal_branch(design, tmp_path):
    a, top = design
    c, y = a.mk_wire("c", 1), a.mk_wire("y", 3)
    m = a.gen_mux("m", c, Slice(), 5, y)
    assert m.hw_type == "WIRE" and a.get_hw_bit_sz(m) == 3
    assert const(text_of(a, top, tmp_path), "m_c") == [("2", "3'h5")]


def test_mux_width_from_a_sliced_true_branch(design):
    a, _ = design
    c, x, y = a.mk_wire("c", 1), a.mk_wire("x", 8), a.mk_wire("y", 8)
    assert a.get_hw_bit_sz(a.gen_mux("m", c, Slice(), x, y, Slice(2, 7), Slice(0, 5))) == 5
    # an invalid slice selects the whole signal
    assert a.get_hw_bit_sz(a.gen_mux("m", c, Slice(), x, y, Slice(6, 2))) == 8


def test_mux_of_two_literals_needs_a_width(design, tmp_path):
    a, top = design
    c = a.mk_wire("c", 1)
    refused(a, lambda: a.gen_mux("m", c, Slice(), 1, 2), TypeError,
            "cannot infer a width from int operands alone — pass width=<bits> (an int literal is sized by whatever "
            "it is used with)")
    m = a.gen_mux("m", c, Slice(), 1, 2, width=4)
    assert a.get_hw_bit_sz(m) == 4
    text = text_of(a, top, tmp_path)
    assert const(text, "m_c") == [("3", "4'h1"), ("3", "4'h2")]
    assert decl(text, "WIRE", "m")


@pytest.mark.parametrize("width", [0, -1, -2**31])
def test_mux_width_below_one_is_refused_before_anything_is_made(design, width):
    # Regression: the literal branches' constants used to be made first
    # (width -1 then failed fatally, width 0 left a 0-bit constant behind).
    a, _ = design
    c, x = a.mk_wire("c", 1), a.mk_wire("x", 4)
    refused(a, lambda: a.gen_mux("m", c, Slice(), 3, x, width=width), ValueError,
            f"mux needs a width >= 1, got {width}")
    refused(a, lambda: a.gen_mux("m", c, Slice(), 3, 4, width=width), ValueError,
            f"mux needs a width >= 1, got {width}")


@pytest.mark.parametrize("cond_width, cond_slice, message", [
    (2, Slice(), "cond must be 1-bit, got 2 (slice the cond variable down to one bit)"),
    (2, Slice(2, 3), "cond slice Slice { start: 2, stop: 3 } does not fit cond variable of width 2"),
    (8, Slice(7, 9), "cond slice Slice { start: 7, stop: 9 } does not fit cond variable of width 8"),
    (8, Slice(0, 2), "cond must be 1-bit, got 2 (slice the cond variable down to one bit)"),
    # a slice whose start is not below its stop checks the whole condition
    (2, Slice(1, 1), "cond must be 1-bit, got 2 (slice the cond variable down to one bit)"),
    (2, Slice(3, 2), "cond must be 1-bit, got 2 (slice the cond variable down to one bit)"),
])
def test_mux_condition_must_be_one_bit(design, cond_width, cond_slice, message):
    a, _ = design
    c, x = a.mk_wire("c", cond_width), a.mk_wire("x", 4)
    refused(a, lambda: a.gen_mux("m", c, cond_slice, 7, x), ValueError, message)


def test_mux_sliced_condition_is_named_after_the_if_block(design, tmp_path):
    a, top = design
    c, x, y = a.mk_wire("c", 4), a.mk_wire("x", 2), a.mk_wire("y", 2)
    m = a.gen_mux("sel", c, Slice(3, 4), x, y)
    a.gen_mux("whole", a.mk_wire("c1", 1), Slice(0, 1), x, y)
    text = text_of(a, top, tmp_path)
    (cond,) = re.findall(r"^assign (EXPR_sel_zif_CONDSLICE_\d+) = (\S+);$", text, re.M)
    assert cond[1] == f"WIRE_c_{c.global_id}[3:3]"
    # a slice covering the whole condition uses the condition itself
    assert "whole_zif_CONDSLICE" not in text
    # one combinational block drives the wire: the default, then the choice
    w, xs, ys = f"WIRE_sel_{m.global_id}", f"WIRE_x_{x.global_id}", f"WIRE_y_{y.global_id}"
    expected = (f"always @(*) begin\n"
                f"    {w}[1:0] <= VAL_{w}_DEFAULT_ZERO_\\d+[1:0];\n"
                f"    if ({cond[0]}) begin\n"
                f"        {w}[1:0] <= {xs}[1:0];\n"
                f"    end else begin\n"
                f"        {w}[1:0] <= {ys}[1:0];\n"
                f"    end\n"
                f"end\n")
    assert re.search(re.escape(expected).replace(re.escape("\\d+"), r"\d+"), text)


@pytest.mark.parametrize("args, kwargs, reports", [
    # the false branch is narrower: zero-extended
    (("x8", "y4"), {}, [("narrower", 4, 8)]),
    # an explicit width narrower than both branches: both truncated, true first
    (("x8", "y4"), {"width": 2}, [("wider", 8, 2), ("wider", 4, 2)]),
    (("y4", "x8"), {"width": 6}, [("narrower", 4, 6), ("wider", 8, 6)]),
    (("x8", "x8"), {}, []),
])
def test_mux_reports_each_fitted_branch(design, args, kwargs, reports):
    a, _ = design
    sigs = {"x8": a.mk_wire("x", 8), "y4": a.mk_wire("y", 4)}
    c = a.mk_wire("c", 1)
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        m = a.gen_mux("m", c, Slice(), sigs[args[0]], sigs[args[1]], **kwargs)
    wire = a.hcp_verilog_name(m)
    expected = []
    for kind, s, d in reports:
        tail = "zero-extended (unsigned) to fit" if kind == "narrower" else "MSBs dropped to fit"
        expected.append(f"assignment source ({s} bits) is {kind} than destination '{wire}' ({d} bits); {tail}")
    assert [str(w.message) for w in caught] == expected
    assert all(w.category is UserWarning for w in caught)


def test_mux_warning_turned_into_an_error_comes_after_the_mux_is_made(design):
    a, _ = design
    c, x, y = a.mk_wire("c", 1), a.mk_wire("x", 8), a.mk_wire("y", 4)
    before = next_id(a)
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        with pytest.raises(UserWarning, match="narrower than destination 'WIRE_m_"):
            a.gen_mux("m", c, Slice(), x, y)
    assert next_id(a) > before + 1


def test_muxes_leave_the_flow_block_stack_as_they_found_it(design):
    # Regression: the multiplexer's zero-cycle if block stayed lazily closed
    # on the flow-block stack after the call.
    a, top = design
    c, x = a.mk_wire("c", 1), a.mk_wire("x", 4)
    for k in range(3):  # several at the component stage
        a.gen_mux(f"m{k}", c, Slice(), x, 0)
    a.untrack_module_at_com_init(top)
    a.track_module_at_flow_init(top)
    a.gen_mux("outside", c, Slice(), x, 1)  # no block open
    s = a.mk_flow_block_seq("main")
    a.initialize_flow_block(s)
    a.gen_mux("inside", c, Slice(), x, 2)
    assert a.get_last_skeleton_flow_block_type() == int(_velora.FlowBlockType.Sequential)
    a.gen_basic_assign(x, 3)
    a.check_flow_block_prefinalize(s)
    a.finalize_flow_block(s)
    a.untrack_module_at_flow_init(top)
    a.build_flow()


# ---------------------------------------------------------------- gen_any_of

def test_any_of_one_term_is_none_and_builds_nothing(design):
    a, _ = design
    x = a.mk_wire("x", 8)
    before = next_id(a)
    assert a.gen_any_of("o", [(x, Slice(2, 3))]) is None
    assert next_id(a) == before + 1


def test_any_of_no_term_is_the_constant_zero(design, tmp_path):
    a, top = design
    z = a.gen_any_of("none", [])
    assert z.hw_type == "VAL" and a.get_hw_bit_sz(z) == 1
    assert const(text_of(a, top, tmp_path), "none") == [("0", "1'b0")]


def test_any_of_five_terms_pairs_from_the_front(design, tmp_path):
    a, top = design
    w = [a.mk_wire(n, 1) for n in "abcde"]
    root = a.gen_any_of("o", [(x, Slice()) for x in w])
    assert a.get_hw_bit_sz(root) == 1
    rhs = assigns(text_of(a, top, tmp_path))
    nodes = {k: v for k, v in rhs.items() if k.startswith("EXPR_o_t_")}
    assert len(nodes) == 4
    names = [f"WIRE_{n}_{x.global_id}" for n, x in zip("abcde", w)]
    ab, cd, abcd, top_node = sorted(nodes, key=lambda k: int(k.rsplit("_", 1)[1]))
    assert nodes[ab] == f"{names[0]} || {names[1]}"
    assert nodes[cd] == f"{names[2]} || {names[3]}"
    assert nodes[abcd] == f"{ab} || {cd}"
    assert nodes[top_node] == f"{abcd} || {names[4]}"
    assert top_node == f"EXPR_o_t_{root.global_id}"


@pytest.mark.parametrize("terms, reason", [
    (5, "'int' object is not a sequence of (HcpIdent, Slice) tuples"),
    ("ab", "'str' object is not a sequence of (HcpIdent, Slice) tuples"),
    (["x"], "item 0 is not a 2-tuple (HcpIdent, Slice): got 'str' object"),
    ([(1, 2)], "item 0 is not a 2-tuple (HcpIdent, Slice): got ('int' object, 'int' object)"),
])
def test_term_lists_of_another_shape(design, terms, reason):
    a, _ = design
    with pytest.raises(TypeError) as e:
        a.gen_any_of("o", terms)
    assert str(e.value) == f"argument 'terms': {reason}"
    with pytest.raises(TypeError, match="argument 'bits': "):
        a.gen_sum_cnt("s", terms)


def test_term_of_three_items_is_refused(design):
    a, _ = design
    x = a.mk_wire("x", 1)
    with pytest.raises(TypeError, match=r"item 1 is not a 2-tuple \(HcpIdent, Slice\)"):
        a.gen_any_of("o", [(x, Slice()), (x, Slice(), 1)])
    with pytest.raises(TypeError, match=r"got \('_velora.Slice' object, '_velora.HcpIdent' object\)"):
        a.gen_any_of("o", [(Slice(), x)])


# ---------------------------------------------------------------- gen_sum_cnt

@pytest.mark.parametrize("widths, width", [
    ([1, 1, 1], 2), ([1, 1, 1, 1], 3), ([4, 4], 5), ([200], 200), ([1], 1), ([3, 1, 7], 9), ([101, 1, 1], 103),
])
def test_sum_cnt_width(design, widths, width):
    a, _ = design
    s = a.gen_sum_cnt("s", [(a.mk_wire("t", w), Slice()) for w in widths])
    assert a.get_hw_bit_sz(s) == width


def test_sum_cnt_term_slices_decide_the_width(design):
    a, _ = design
    x = a.mk_wire("x", 8)
    assert a.get_hw_bit_sz(a.gen_sum_cnt("s", [(x, Slice(0, 1)), (x, Slice(3, 4)), (x, Slice(7, 8))])) == 2


def test_sum_cnt_of_one_term_is_its_extension(design, tmp_path):
    a, top = design
    x = a.mk_wire("x", 8)
    s = a.gen_sum_cnt("s", [(x, Slice(2, 5))])
    assert a.get_hw_bit_sz(s) == 3
    rhs = assigns(text_of(a, top, tmp_path))
    assert rhs[f"EXPR_s_ext_{s.global_id}"] == f"WIRE_x_{x.global_id}[4:2]"


def test_sum_cnt_given_width(design, tmp_path):
    a, top = design
    x, y = a.mk_wire("x", 4), a.mk_wire("y", 1)
    s = a.gen_sum_cnt("s", [(x, Slice()), (y, Slice())], 6)
    assert a.get_hw_bit_sz(s) == 6
    rhs = assigns(text_of(a, top, tmp_path))
    exts = sorted((k for k in rhs if k.startswith("EXPR_s_ext_")), key=lambda k: int(k.rsplit("_", 1)[1]))
    assert len(exts) == 2
    assert rhs[f"EXPR_s_t_{s.global_id}"] == f"{exts[0]}[5:0] + {exts[1]}[5:0]"


@pytest.mark.parametrize("width", [0, -3])
def test_sum_cnt_width_below_one_is_refused(design, width):
    a, _ = design
    x = a.mk_wire("x", 4)
    refused(a, lambda: a.gen_sum_cnt("s", [(x, Slice())], width), ValueError,
            f"sum_cnt needs a width >= 1, got {width}")


def test_sum_cnt_of_nothing_is_refused(design):
    a, _ = design
    refused(a, lambda: a.gen_sum_cnt("s", []), ValueError, "sum_cnt of no signals has no width — pass at least one")
    refused(a, lambda: a.gen_sum_cnt("s", [], 4), ValueError, "sum_cnt of no signals has no width — pass at least one")


# ---------------------------------------------------------------- rotations

def rotation_text(a, top, tmp_path, name):
    text = text_of(a, top, tmp_path)
    return const(text, f"{name}_c"), {k: v for k, v in assigns(text).items() if k.startswith(f"EXPR_{name}_")}


def test_rotate_right_by_one_is_rotate_left_by_seven(design, tmp_path):
    a, top = design
    x = a.mk_wire("x", 8)
    r = a.gen_rotate_right("r", x, Slice(), 1)
    assert a.get_hw_bit_sz(r) == 8
    consts, rhs = rotation_text(a, top, tmp_path, "r")
    assert consts == [("7", "8'h7"), ("7", "8'h1")]
    shl, shr = sorted((k for k in rhs if k != f"EXPR_r_{r.global_id}"), key=lambda k: int(k.rsplit("_", 1)[1]))
    assert shl.startswith("EXPR_r_shl_") and shr.startswith("EXPR_r_shr_")
    assert re.fullmatch(rf"WIRE_x_{x.global_id}\[7:0\] << VAL_r_c_\d+", rhs[shl])
    assert rhs[f"EXPR_r_{r.global_id}"] == f"{shl} | {shr}"


@pytest.mark.parametrize("sig_width, s, amount, width, consts, out_width", [
    (8, Slice(), 11, None, ["8'h3", "8'h5"], 8),
    (8, Slice(), 6, 4, ["8'h2", "8'h2"], 8),
    (12, Slice(4, 10), -1, None, ["12'h5", "12'h1"], 6),
    (8, Slice(), 2**63 - 1, None, ["8'h7", "8'h1"], 8),
])
def test_rotation_constants(design, tmp_path, sig_width, s, amount, width, consts, out_width):
    a, top = design
    r = a.gen_rotate_left("r", a.mk_wire("x", sig_width), s, amount, width)
    assert a.get_hw_bit_sz(r) == out_width
    assert [lit for _, lit in rotation_text(a, top, tmp_path, "r")[0]] == consts


@pytest.mark.parametrize("method, amount, width", [
    ("gen_rotate_left", 0, None), ("gen_rotate_left", 8, None), ("gen_rotate_left", -8, None),
    ("gen_rotate_right", 16, None), ("gen_rotate_left", 12, 4), ("gen_rotate_right", -2**63, None),
])
def test_rotation_by_a_multiple_of_the_modulus_builds_nothing(design, method, amount, width):
    a, _ = design
    x = a.mk_wire("x", 8)
    before = next_id(a)
    assert getattr(a, method)("r", x, Slice(), amount, width) is None
    assert next_id(a) == before + 1


@pytest.mark.parametrize("method, label", [("gen_rotate_left", "rotate_left"), ("gen_rotate_right", "rotate_right")])
@pytest.mark.parametrize("s, width, message", [
    (Slice(), 0, "{} needs a width >= 1, got 0"),
    (Slice(), -4, "{} needs a width >= 1, got -4"),
    (Slice(), 9, "{} width 9 exceeds the signal's 8 bits — a rotate is only a rotate over bits that are there"),
    (Slice(2, 6), 5, "{} width 5 exceeds the signal's 4 bits — a rotate is only a rotate over bits that are there"),
])
def test_rotation_width_errors(design, method, label, s, width, message):
    a, _ = design
    x = a.mk_wire("x", 8)
    refused(a, lambda: getattr(a, method)("r", x, s, 1, width), ValueError, message.format(label))


@pytest.mark.parametrize("width", [0, -3])
def test_rotation_of_a_signal_without_bits_cannot_arise(design, width):
    # Regression: a 0-bit signal gave a modulus of 0 (a division by zero).
    # No signal without bits can be made any more: the wire is refused.
    a, _ = design
    with pytest.raises(ValueError, match=f"^bit_width must be positive, got {width}$"):
        a.mk_wire("x", width)


def test_rotation_amount_is_a_64_bit_int(design):
    a, _ = design
    x = a.mk_wire("x", 8)
    for amount in (2**63, -2**63 - 1):
        with pytest.raises(OverflowError, match="out of range integral type conversion attempted"):
            a.gen_rotate_left("r", x, Slice(), amount)
    with pytest.raises(TypeError, match="argument 'sig_slice': "):
        a.gen_rotate_left("r", x, None, 1)
