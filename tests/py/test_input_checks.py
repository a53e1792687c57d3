"""Inputs refused at the call because the design they describe could not be
written soundly: names with a NUL, module names that are no file names,
slices beyond their signal, kinds that cannot work where they are given, and
the exceptions of a user's own __index__."""
import pytest

import _velora
from design_tools import design, next_id  # noqa: F401 - `design` is a fixture
from verilog_tools import EXPRESSION_VERILATOR_WARNINGS, emit, iverilog_check, lint, needs_iverilog, slang_check


# ---------------------------------------------------------------- NUL in names

@pytest.mark.parametrize("make", [
    lambda a, r: a.mk_module("a\0b"),
    lambda a, r: a.mk_reg("a\0b", 8),
    lambda a, r: a.mk_wire("a\0b", 8),
    lambda a, r: a.mk_val("a\0b", 8, 1),
    lambda a, r: a.mk_mem_blk("a\0b", 8, 2),
    lambda a, r: a.mk_flow_block_seq("a\0b"),
    lambda a, r: a.mark_as_io(r, False, "a\0b"),
])
def test_names_with_a_nul_are_refused(design, make):
    # Regression: a NUL cut the name short in the Verilog text and in file
    # names.
    a, _ = design
    r = a.mk_reg("r", 8)
    with pytest.raises(ValueError) as e:
        make(a, r)
    assert str(e.value) == 'name contains a NUL character: "a\\0b"'
    assert a.is_marked_as_io(r) is False


# ---------------------------------------------------------------- module names as file names

@pytest.mark.parametrize("name", ["a/b", "../up", "/"])
def test_module_names_with_a_path_separator_are_refused(arena, name):
    # Regression: a "/" in a module name wrote its file outside output_dir.
    with pytest.raises(ValueError) as e:
        arena.mk_module(name)
    assert str(e.value) == f"module name '{name}' holds a '/', which a file name cannot"


def test_module_names_that_give_too_long_a_file_name_are_refused(arena):
    # Every byte of "ü" is written _xHH_ in the file name: 600 bytes.
    name = "ü" * 60
    with pytest.raises(ValueError) as e:
        arena.mk_module(name)
    text = str(e.value)
    assert text.startswith(f"module name '{name}' gives a file name of ")
    assert ", more than 255: 'MODULE__xC3__xBC_" in text and text.endswith(".v'")


def test_a_refused_module_is_not_part_of_the_model(arena, tmp_path):
    top = arena.mk_module("top")
    arena.track_module_at_com_init(top)
    with pytest.raises(ValueError):
        arena.mk_module("x/y")
    arena.untrack_module_at_com_init(top)
    arena.set_top_module(top)
    arena.build_flow()
    assert [p.name for p in emit(arena, tmp_path)] == ["top.v"]


# ---------------------------------------------------------------- slices

@pytest.mark.parametrize("src_slice, des_slice, message", [
    (_velora.Slice(0, 9), None, "slice Slice {{ start: 0, stop: 9 }} does not fit signal '{src}' of width 8"),
    (_velora.Slice(7, 2**31 - 1), None,
     "slice Slice {{ start: 7, stop: 2147483647 }} does not fit signal '{src}' of width 8"),
    (None, _velora.Slice(4, 12), "slice Slice {{ start: 4, stop: 12 }} does not fit signal '{des}' of width 8"),
    (_velora.Slice(0, 4), _velora.Slice(8, 12),
     "slice Slice {{ start: 8, stop: 12 }} does not fit signal '{des}' of width 8"),
])
def test_slices_beyond_their_signal_are_refused(design, src_slice, des_slice, message):
    # Regression: written as out-of-range part-selects; a huge one made the
    # simulator abort.
    a, _ = design
    src, des = a.mk_wire("src", 8), a.mk_reg("des", 8)
    names = {"src": f"WIRE_src_{src.global_id}", "des": f"REG_des_{des.global_id}"}
    with pytest.raises(ValueError) as e:
        a.gen_basic_assign(des, src, src_slice, des_slice)
    assert str(e.value) == message.format(**names)


def test_a_literal_into_a_slice_beyond_its_destination_makes_no_constant(design):
    a, _ = design
    des = a.mk_reg("des", 8)
    before = next_id(a)
    with pytest.raises(ValueError, match="does not fit signal"):
        a.gen_basic_assign(des, 3, des_slice=_velora.Slice(6, 10))
    assert next_id(a) == before + 1  # only the probe took an id


@pytest.mark.parametrize("s", [_velora.Slice(), _velora.Slice(5, 3), _velora.Slice(-1, 4), _velora.Slice(4, 4)])
def test_invalid_slices_still_mean_the_whole_signal(design, s):
    a, _ = design
    src, des = a.mk_wire("src", 8), a.mk_reg("des", 8)
    a.gen_basic_assign(des, src, s, s)


def test_a_slice_up_to_the_last_bit_fits(design):
    a, _ = design
    src, des = a.mk_wire("src", 8), a.mk_reg("des", 8)
    a.gen_basic_assign(des, src, _velora.Slice(4, 8), _velora.Slice(0, 4))


# ---------------------------------------------------------------- kinds

def memory(a, read=True):
    blk = a.mk_mem_blk("m", 8, 2)
    idx = a.mk_wire("idx", 2)
    return blk, idx, a.mk_mem_ele("e", blk, idx, 8, read)


def test_a_memory_element_needs_a_memory_block(design):
    # Regression: a register as master was written as a bit select of it.
    a, _ = design
    r, idx = a.mk_reg("r", 8), a.mk_wire("idx", 2)
    with pytest.raises(TypeError, match="^make_mem_ele: expected a MEM_BLOCK identifier, got REG$"):
        a.mk_mem_ele("e", r, idx, 8, True)


def test_a_memory_block_cannot_be_a_port(design):
    # Regression: refused only when emit routed it.
    a, _ = design
    blk, _, _ = memory(a)
    with pytest.raises(TypeError, match="^mark_as_io: expected a REG, WIRE, VAL, EXPR or MEM_BLOCK_INDEXER "
                                        "identifier, got MEM_BLOCK$"):
        a.mark_as_io(blk, False, "m")
    assert a.is_marked_as_io(blk) is False


@pytest.mark.parametrize("make, kind", [
    (lambda a: a.mk_val("v", 8, 1), "VAL"),
    (lambda a: memory(a, read=True)[2], "read MEM_BLOCK_INDEXER"),
])
def test_components_that_ignore_assignments_cannot_be_input_ports(design, make, kind):
    # Their value never comes from their assignments: an input port would
    # drive nothing.
    a, _ = design
    h = make(a)
    with pytest.raises(TypeError) as e:
        a.mark_as_io(h, True, "p")
    assert str(e.value) == (f"mark_as_io: {a.hcp_verilog_name(h)} is a {kind} and cannot be an input port (an "
                            "input port drives a REG, a WIRE or a write MEM_BLOCK_INDEXER)")
    assert a.is_marked_as_io(h) is False
    a.mark_as_io(h, False, "p")  # as an output it works


@pytest.mark.parametrize("use", [
    lambda a, r, w, blk: a.gen_basic_assign(r, w),
    lambda a, r, w, blk: a.set_reg_reset(r, w),
    lambda a, r, w, blk: a.mk_mem_ele("e2", blk, w, 8, True),
    lambda a, r, w, blk: a.mark_as_io(w, False, "w"),
    lambda a, r, w, blk: a.mk_expression("x", _velora.LogicOp.BitwiseAnd, w, r),
    lambda a, r, w, blk: a.mk_expression_single("x", _velora.LogicOp.BitwiseInvr, w),
    lambda a, r, w, blk: a.mk_extend_bit("x", w, 12),
    lambda a, r, w, blk: a.gen_mux("x", r, _velora.Slice(0, 1), w, 3),
    lambda a, r, w, blk: a.gen_any_of("x", [(w, _velora.Slice()), (r, _velora.Slice())]),
    lambda a, r, w, blk: a.gen_sum_cnt("x", [(w, _velora.Slice())]),
    lambda a, r, w, blk: a.gen_rotate_left("x", w, _velora.Slice(), 1),
])
def test_a_write_memory_element_cannot_be_read(design, use):
    # It is written as a write into its memory and declares no net of its
    # own: reading it (in an assignment, a reset, an index, a port, an
    # expression or a generator) named a signal that no file declares.
    a, _ = design
    blk, _, wr = memory(a, read=False)
    r = a.mk_reg("r", 8)
    with pytest.raises(TypeError) as e:
        use(a, r, wr, blk)
    assert f"{a.hcp_verilog_name(wr)} is a write MEM_BLOCK_INDEXER and cannot be read" in str(e.value)


@pytest.mark.parametrize("use", [
    lambda a, r, blk: a.gen_basic_assign(r, blk),
    lambda a, r, blk: a.set_reg_reset(r, blk),
    lambda a, r, blk: a.mk_mem_ele("e2", blk, blk, 8, True),
])
def test_a_memory_block_cannot_be_read_as_a_signal(design, use):
    a, _ = design
    blk, _, _ = memory(a)
    r = a.mk_reg("r", 8)
    with pytest.raises(TypeError) as e:
        use(a, r, blk)
    assert f"{a.hcp_verilog_name(blk)} is a MEM_BLOCK and cannot be read as a signal" in str(e.value)


def test_a_read_memory_element_cannot_be_assigned(design):
    # Its text is the continuous read of its memory: the assignment was
    # silently dropped.
    a, _ = design
    _, _, rd = memory(a, read=True)
    with pytest.raises(TypeError) as e:
        a.gen_basic_assign(rd, 5)
    assert str(e.value) == (f"gen_basic_assign: {a.hcp_verilog_name(rd)} is a read MEM_BLOCK_INDEXER and cannot be "
                            "assigned (assign the memory through a write MEM_BLOCK_INDEXER)")


def test_a_memory_is_accessed_from_its_own_module_only(design):
    # Regression: an element in another module named a memory that its file
    # does not declare.
    a, top = design
    blk = a.mk_mem_blk("m", 8, 2)
    sub = a.mk_module("sub")
    a.track_module_at_com_init(sub)
    idx = a.mk_wire("idx", 2)
    with pytest.raises(ValueError) as e:
        a.mk_mem_ele("e", blk, idx, 8, True)
    assert str(e.value) == (f"make_mem_ele: memory block MEM_BLOCK_m_{blk.global_id} belongs to module "
                            f"MODULE_top_{top.global_id}, not to the current module MODULE_sub_{sub.global_id}")


@needs_iverilog
def test_a_memory_index_from_another_module_is_routed(tmp_path):
    # Regression: the index signal was not gathered by routing, so the
    # element read a signal of another module directly.
    a = _velora.ModelArena()
    top = a.mk_module("top")
    a.track_module_at_com_init(top)
    idx = a.mk_reg("idx", 2)
    a.set_reg_reset(idx, a.mk_val("idx0", 2, 1))
    sub = a.mk_module("sub")
    a.track_module_at_com_init(sub)
    blk = a.mk_mem_blk("m", 8, 2)
    rd = a.mk_mem_ele("rd", blk, idx, 8, True)
    wr = a.mk_mem_ele("wr", blk, idx, 8, False)
    a.untrack_module_at_com_init(sub)
    a.mark_as_io(rd, False, "q")
    a.set_top_module(top)
    a.gen_basic_assign(wr, 7)
    a.untrack_module_at_com_init(top)
    a.build_flow()
    top_name, idx_name = a.module_verilog_name(top), a.hcp_verilog_name(idx)
    files = emit(a, tmp_path / "out")
    iverilog_check(files, tmp_path, top=top_name)
    lint(files, top=top_name)
    sub_text = next(f for f in files if f.name != "top.v").read_text()
    assert f"[{idx_name}]" not in sub_text
    assert f"MEM_BLOCK_m_{blk.global_id}[IO_WIRE_IO_IN_REG_idx_{idx.global_id}_" in sub_text


# ---------------------------------------------------------------- widths

def test_the_widest_signals_give_verilog_that_every_tool_accepts(tmp_path):
    # Wider components are refused at creation: their constants (resets,
    # defaults) were rejected by Verilator.
    a = _velora.ModelArena()
    top = a.mk_module("top")
    a.set_top_module(top)
    a.track_module_at_com_init(top)
    r, i = a.mk_reg("r", 65536), a.mk_wire("i", 65536)
    a.set_reg_reset(r, a.mk_val_vv("r0", 65536, [1, 2**64 - 1]))
    a.mark_as_io(r, False, "o")
    a.mark_as_io(i, True, "i")
    a.gen_basic_assign(r, i)
    a.gen_basic_assign(a.mk_reg("n", 65536), a.mk_extend_bit("e", a.mk_wire("b", 2), 65536, _velora.Slice(0, 1)))
    a.untrack_module_at_com_init(top)
    a.build_flow()
    top_name = a.module_verilog_name(top)
    files = emit(a, tmp_path / "out")
    iverilog_check(files, tmp_path, top=top_name)
    lint(files, top=top_name, allowed={**EXPRESSION_VERILATOR_WARNINGS,
                                       "WIDTHCONCAT": "the replication of 65535 bits the design asks for"})
    slang_check(files, top=top_name)


# ---------------------------------------------------------------- a user's __index__

class Interrupting:
    def __index__(self):
        raise KeyboardInterrupt


class Broken:
    def __index__(self):
        raise ArithmeticError("my own failure")


class IntOnly:
    def __int__(self):
        raise AssertionError("__int__ is not a conversion to an index")


@pytest.mark.parametrize("call", [
    lambda a, v: a.mk_reg("r", v),
    lambda a, v: a.mk_val("v", 8, v),
    lambda a, v: a.mk_val_vv("v", 8, [v]),
    lambda a, v: a.set_asm_pri_to_manual(v),
    lambda a, v: _velora.Slice(v, 3),
    lambda a, v: _velora.Slice(0, stop=v),
])
@pytest.mark.parametrize("value, raised", [(Interrupting(), KeyboardInterrupt), (Broken(), ArithmeticError)])
def test_exceptions_of_a_users_index_propagate_unchanged(module_arena, call, value, raised):
    # Regression: they were turned into TypeError, Ctrl-C included.
    a, _ = module_arena
    with pytest.raises(raised) as e:
        call(a, value)
    assert type(e.value) is raised
    a.set_asm_pri_to_auto()


def test_an_object_without_index_is_a_type_error(module_arena):
    a, _ = module_arena
    with pytest.raises(TypeError, match="^argument 'bit_width': 'IntOnly' object cannot be interpreted as an "
                                        "integer$"):
        a.mk_reg("r", IntOnly())


def test_conditions_cannot_be_a_write_memory_element(design):
    a, top = design
    blk = a.mk_mem_blk("m", 1, 2)
    wr = a.mk_mem_ele("wr", blk, a.mk_wire("i", 2), 1, False)
    arb = a.mk_arb("arb", _velora.ArbSamePriPolicy.AckOne)
    a.arb_add_leaf(arb, 1)
    cnt = a.mk_dyn_counter("cnt", 4)
    for use in (lambda: a.arb_set_hold(arb, wr), lambda: a.arb_set_reset(arb, wr),
                lambda: a.arb_set_master_ack(arb, wr), lambda: a.dyn_counter_add(cnt, wr),
                lambda: a.dyn_counter_add(cnt, a.mk_reg("x", 4), None, wr)):
        with pytest.raises(TypeError, match=" is a write MEM_BLOCK_INDEXER and cannot be read"):
            use()
    a.untrack_module_at_com_init(top)
    a.track_module_at_flow_init(top)
    with pytest.raises(TypeError, match="^condition: .* is a write MEM_BLOCK_INDEXER and cannot be read"):
        a.mk_flow_block_cif("c", wr)
