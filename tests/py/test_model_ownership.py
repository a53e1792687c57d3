"""Identifiers belong to the model that made them: every method refuses an
identifier of another arena, or of a model handed over to a backend, before
it changes anything in either model."""
import re

import pytest

import _velora


class Design:
    """A model with a top module, a register, a wire, a constant, a memory
    block and a sequence, described up to the flow stage (in a new arena, or
    in the fresh model `arena` was left with)."""

    def __init__(self, arena=None):
        a = self.arena = arena if arena is not None else _velora.ModelArena()
        self.top = a.mk_module("top")
        a.track_module_at_com_init(self.top)
        self.reg = a.mk_reg("r", 8)
        self.wire = a.mk_wire("w", 8)
        self.val = a.mk_val("v", 8, 3)
        self.mem = a.mk_mem_blk("m", 8, 4)
        self.idx = a.mk_wire("i", 4)
        a.untrack_module_at_com_init(self.top)
        a.set_top_module(self.top)
        a.track_module_at_flow_init(self.top)
        self.seq = a.mk_flow_block_seq("s")


def handed_over():
    """A design whose model now belongs to a backend, the design made in the
    fresh model left in its arena, and the backend."""
    d = Design()
    backend = _velora.BackendVerilog(d.arena)
    return Design(d.arena), d, backend


# (method, arguments built from (own design, foreign design), the foreign
# identifier the message names)
CALLS = [
    ("set_top_module", lambda o, f: (f.top,), "top"),
    ("track_module_at_com_init", lambda o, f: (f.top,), "top"),
    ("track_module_at_flow_init", lambda o, f: (f.top,), "top"),
    ("untrack_module_at_com_init", lambda o, f: (f.top,), "top"),
    ("untrack_module_at_flow_init", lambda o, f: (f.top,), "top"),
    ("module_verilog_name", lambda o, f: (f.top,), "top"),
    ("mark_as_io", lambda o, f: (f.reg, True, "p"), "reg"),
    ("is_marked_as_io", lambda o, f: (f.reg,), "reg"),
    ("get_hw_bit_sz", lambda o, f: (f.reg,), "reg"),
    ("hcp_verilog_name", lambda o, f: (f.reg,), "reg"),
    ("set_reg_reset", lambda o, f: (f.reg, o.val), "reg"),
    ("set_reg_reset", lambda o, f: (o.reg, f.val), "val"),
    ("set_wire_default", lambda o, f: (f.wire, o.val), "wire"),
    ("set_wire_default", lambda o, f: (o.wire, f.val), "val"),
    ("gen_basic_assign", lambda o, f: (f.reg, o.wire), "reg"),
    ("gen_basic_assign", lambda o, f: (o.reg, f.wire), "wire"),
    ("gen_basic_assign", lambda o, f: (o.reg, f.wire, _velora.Slice(0, 8)), "wire"),
    ("gen_basic_assign", lambda o, f: (f.reg, 5), "reg"),
    ("initialize_flow_block", lambda o, f: (f.seq,), "seq"),
    ("check_flow_block_prefinalize", lambda o, f: (f.seq,), "seq"),
    ("finalize_flow_block", lambda o, f: (f.seq,), "seq"),
    ("mk_expression", lambda o, f: ("e", 17, f.wire, o.wire), "wire"),
    ("mk_expression", lambda o, f: ("e", 17, o.wire, f.wire), "wire"),
    ("mk_expression", lambda o, f: ("e", 17, 3, f.wire), "wire"),
    ("mk_expression_single", lambda o, f: ("e", 3, f.wire), "wire"),
    ("mk_extend_bit", lambda o, f: ("e", f.wire, 12), "wire"),
    ("gen_mux", lambda o, f: ("m", f.wire, _velora.Slice(0, 1), o.wire, o.wire), "wire"),
    ("gen_mux", lambda o, f: ("m", o.wire, _velora.Slice(0, 1), f.wire, 1), "wire"),
    ("gen_mux", lambda o, f: ("m", o.wire, _velora.Slice(0, 1), 1, f.wire), "wire"),
    ("gen_mux", lambda o, f: ("m", o.wire, _velora.Slice(0, 1), o.wire, f.wire), "wire"),
    ("gen_any_of", lambda o, f: ("o", [(o.wire, _velora.Slice())] * 4 + [(f.wire, _velora.Slice())]), "wire"),
    ("gen_any_of", lambda o, f: ("o", [(f.wire, _velora.Slice())]), "wire"),
    ("gen_sum_cnt", lambda o, f: ("s", [(o.wire, _velora.Slice())] * 4 + [(f.wire, _velora.Slice())]), "wire"),
    ("gen_rotate_left", lambda o, f: ("r", f.wire, _velora.Slice(), 1), "wire"),
    ("gen_rotate_right", lambda o, f: ("r", f.wire, _velora.Slice(), 1), "wire"),
]


def global_name(design, attr):
    ident = getattr(design, attr)
    if attr == "top":
        return f"MODULE_top_{ident.global_id}"
    if attr == "seq":
        return f"SEQUENTIAL_s_{ident.global_id}"
    return f"{ident.hw_type}_{attr[0]}_{ident.global_id}"


def finish_and_emit(d, tmp_path):
    """The design can still be completed and written: nothing was left
    half-done by the refused call."""
    a = d.arena
    a.initialize_flow_block(d.seq)
    a.gen_basic_assign(d.reg, d.val)
    a.check_flow_block_prefinalize(d.seq)
    a.finalize_flow_block(d.seq)
    a.untrack_module_at_flow_init(d.top)
    a.build_flow()
    _velora.BackendVerilog(a).emit(str(tmp_path), "top")
    return (tmp_path / "top.v").read_text()


@pytest.mark.parametrize("method,build,named", CALLS, ids=[f"{c[0]}-{c[2]}-{i}" for i, c in enumerate(CALLS)])
@pytest.mark.parametrize("foreign_kind", ["other_arena", "handed_over"])
def test_foreign_identifiers_are_refused_before_anything_changes(method, build, named, foreign_kind, tmp_path):
    if foreign_kind == "other_arena":
        own, foreign = Design(), Design()
    else:
        own, foreign, _backend = handed_over()
    args = build(own, foreign)
    with pytest.raises(ValueError, match=f"^identifier {re.escape(global_name(foreign, named))} "
                                         "belongs to another model$"):
        getattr(own.arena, method)(*args)
    # Nothing was created: the next identifier follows the ones made before.
    before = own.arena.mk_flow_block_seq("probe").global_id
    after = own.arena.mk_flow_block_seq("probe").global_id
    assert after == before + 1
    text = finish_and_emit(own, tmp_path)
    assert f"REG_r_{own.reg.global_id}" in text


def test_mem_ele_refuses_a_foreign_master_or_index(module_arena):
    a, _ = module_arena
    other = Design()
    mem = a.mk_mem_blk("m", 8, 4)
    idx = a.mk_wire("i", 4)
    with pytest.raises(ValueError, match="belongs to another model"):
        a.mk_mem_ele("e", other.mem, idx, 8, True)
    with pytest.raises(ValueError, match="belongs to another model"):
        a.mk_mem_ele("e", mem, other.idx, 8, True)
    a.mk_mem_ele("e", mem, idx, 8, True)


def test_foreign_identifier_in_the_same_slot_is_not_taken_for_the_own_one():
    # Same shapes, so every foreign identifier has a valid slot here.
    a, b = Design(), Design()
    with pytest.raises(ValueError):
        b.arena.get_hw_bit_sz(a.reg)
    with pytest.raises(ValueError):
        b.arena.set_reg_reset(b.reg, a.wire)
    b.arena.set_reg_reset(b.reg, b.val)  # the refused call left the reset unset
