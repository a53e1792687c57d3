"""Awkward names through the whole flow: every name the front end may give
(spaces, backslashes, non-ASCII, controls, quotes, comment marks, keywords of
Verilog and SystemVerilog, names like generated ones, empty names) must give
Verilog that iverilog compiles, Verilator lints and slang elaborates, with
declarations and uses that agree."""
import re

import pytest

import _velora
from verilog_tools import (ALLOWED_VERILATOR_WARNINGS, compile_and_run, emit, identifier_chars, iverilog_check,
                           lint, slang_check)

INJECTION = 'x(); initial $display("INJECTED"); endmodule\nmodule y'

AWKWARD_NAMES = [
    "a b",
    "x\\y",
    "\\",
    "ünï",
    "日本",
    "line\nbreak",
    "tab\there",
    "\x01\x7f",
    "\u00a0",
    'quo"te',
    "it's",
    "*/",
    "/*",
    "//",
    "`define",
    "`",
    "module",
    "endmodule",
    "always",
    "logic",
    "interface",
    "begin",
    "wire",
    "",
    "1st",
    "$display",
    "a$b",
    "a.b",
    "a[0]",
    "a;b",
    "(",
    "#",
    "*p",
    "a,b",
    INJECTION,
    "WIRE_clk_1",
    "MODULE_top_0",
    "IO_OUT_x",
    "CLK",
    "a" * 100,
]


# A name the front end chose may be a C++ keyword ("module", "delete"): legal
# Verilog, which Verilator only reports because it renames such symbols in
# the C++ it generates.
USER_NAME_WARNINGS = {**ALLOWED_VERILATOR_WARNINGS, "SYMRSVDWORD": "a chosen name that is a C++ keyword"}


def written_as(name):
    """The rule of the backend, restated: a simple identifier that is no
    keyword is kept; otherwise bytes outside printable ASCII and the backquote
    become _xHH_, and what is still no simple identifier (or is a keyword) is
    escaped."""
    keywords = {"module", "endmodule", "always", "logic", "interface", "begin", "wire"}

    def plain(s):
        return re.fullmatch(r"[A-Za-z_][A-Za-z0-9_$]*", s) is not None and s not in keywords

    if plain(name):
        return name
    chars = "".join(c if 0x20 < ord(c) < 0x7F and c not in "`#*" else "".join(f"_x{b:02X}_" for b in c.encode())
                    for c in name) or "_"
    return chars if plain(chars) else "\\" + chars + " "


def file_stem(global_name):
    """The stem of a module's file: bytes outside letters, digits, '.', '_'
    and '-' written as _xHH_."""
    return "".join(c if re.fullmatch(r"[A-Za-z0-9._-]", c) else "".join(f"_x{b:02X}_" for b in c.encode())
                   for c in global_name)


def module_name_allowed(name):
    return "/" not in name


def build(name):
    """A design that uses `name` everywhere a name can be given: the top
    module, a sub-module, registers, a wire, a memory, a sequence block and
    two design ports. The sub-module's register is read by the top module,
    so routing carries it through ports named after it."""
    a = _velora.ModelArena()
    top = a.mk_module(name if module_name_allowed(name) else "top")
    a.track_module_at_com_init(top)
    a.set_top_module(top)
    sub = a.mk_module(name if module_name_allowed(name) else "sub")
    a.track_module_at_com_init(sub)
    inner = a.mk_reg(name, 8)
    a.set_reg_reset(inner, a.mk_val(name, 8, 5))
    a.untrack_module_at_com_init(sub)
    outer = a.mk_reg(name, 8)
    w = a.mk_wire(name, 8)
    mem = a.mk_mem_blk(name, 8, 2)
    idx = a.mk_reg(name, 2)
    rd = a.mk_mem_ele(name, mem, idx, 8, True)
    wr = a.mk_mem_ele(name, mem, idx, 8, False)
    a.mark_as_io(outer, False, name)
    a.mark_as_io(w, True, name + "_in")
    a.gen_basic_assign(wr, w)
    a.untrack_module_at_com_init(top)
    a.track_module_at_flow_init(top)
    s = a.mk_flow_block_seq(name)
    a.initialize_flow_block(s)
    a.gen_basic_assign(outer, inner)
    a.gen_basic_assign(outer, rd)
    a.gen_basic_assign(idx, 1)
    a.check_flow_block_prefinalize(s)
    a.finalize_flow_block(s)
    a.untrack_module_at_flow_init(top)
    a.build_flow()
    return a, top, sub, [inner, outer, w, mem, idx, rd]


@pytest.mark.parametrize("name", AWKWARD_NAMES, ids=[repr(n)[:24] for n in AWKWARD_NAMES])
def test_awkward_names_give_verilog_that_every_tool_accepts(tmp_path, name):
    # Regression: names were written as given, so that iverilog, Verilator
    # and slang rejected the files.
    a, top, sub, components = build(name)
    top_name = a.module_verilog_name(top)
    sub_name = a.module_verilog_name(sub)
    names = [a.hcp_verilog_name(h) for h in components]
    if module_name_allowed(name):
        assert top_name == written_as(f"MODULE_{name}_{top.global_id}")
    for h, written in zip(components, names):
        assert written == written_as(f"{h.hw_type}_{name}_{h.global_id}")
    files = emit(a, tmp_path / "out")
    texts = {f.name: f.read_text(encoding="ascii") for f in files}  # the text is plain ASCII
    top_text = texts["top.v"]
    # Declarations and uses agree: each name appears in the written form.
    assert f"module {top_name}(\n" in top_text
    assert f"{sub_name}  {sub_name} (\n" in top_text
    for written in names[1:]:
        assert written in top_text
    assert f"output reg  [7:0] {written_as(name)}" in top_text
    assert f"input wire [7:0] {written_as(name + '_in')}" in top_text
    # Every file is named after its module, in portable file name characters.
    sub_given = name if module_name_allowed(name) else "sub"
    assert sorted(texts) == sorted(["top.v", file_stem(f"MODULE_{sub_given}_{sub.global_id}") + ".v"])
    chars = identifier_chars(top_name)
    iverilog_check(files, tmp_path, top=chars)
    lint(files, top=chars, allowed=USER_NAME_WARNINGS)
    slang_check(files, top=top_name)


def test_names_keep_what_the_front_end_gave(tmp_path):
    # The identifiers keep their names as given; only the text spells them.
    a, top, sub, components = build("a b")
    reg = components[0]
    assert a.hcp_verilog_name(reg) == f"REG_a_x20_b_{reg.global_id}"
    assert a.module_verilog_name(sub) == f"MODULE_a_x20_b_{sub.global_id}"
    assert repr(reg) == f"HcpIdent(global_id={reg.global_id}, hw_type=REG)"


@pytest.mark.parametrize("name", ["r", "count_12", "a$b", "_x", "Module", "CLK"])
def test_legal_names_are_written_as_they_are(module_arena, name):
    a, top = module_arena
    assert a.hcp_verilog_name(a.mk_reg(name, 4)).startswith(f"REG_{name}_")
    m = a.mk_module(name)
    assert a.module_verilog_name(m) == f"MODULE_{name}_{m.global_id}"


def test_an_injection_attempt_in_a_module_name_runs_nothing(tmp_path):
    # Regression: a top module named like this compiled and printed INJECTED
    # in simulation.
    a = _velora.ModelArena()
    top = a.mk_module(INJECTION)
    a.track_module_at_com_init(top)
    r = a.mk_reg("r", 8)
    a.set_reg_reset(r, a.mk_val("r0", 8, 42))
    a.mark_as_io(r, False, INJECTION)
    a.untrack_module_at_com_init(top)
    a.set_top_module(top)
    a.build_flow()
    top_name = a.module_verilog_name(top)
    port = written_as(INJECTION)
    assert top_name.startswith("\\MODULE_x();_x20_initial_x20_$display(\"INJECTED\");")
    files = emit(a, tmp_path / "out")
    text = files[0].read_text()
    assert "INJECTED" in text and "$display(\"INJECTED\")" in text  # inside the escaped names only
    assert len(re.findall(r"^module ", text, flags=re.M)) == 1
    assert len(re.findall(r"^endmodule", text, flags=re.M)) == 1
    testbench = f"""
module tb;
  reg clk = 0, mrst = 0;
  wire [7:0] q;
  {top_name} dut(.clk(clk), .mrst(mrst), .{port}(q));
  always #5 clk = ~clk;
  initial begin
    #1 mrst = 1;
    @(posedge clk); #1;
    $display("q=%0d", q);
    $finish;
  end
endmodule
"""
    out = compile_and_run(files, testbench, tmp_path)
    assert out == ["q=42"]


def build_complex(name):
    """A design that gives `name` to an arbiter bound to a zync block, an
    arbiter bound to a pipeline stage, a Karray read by a dynamic index, its
    field, a dynamic counter and the blocks."""
    a = _velora.ModelArena()
    top = a.mk_module(name if module_name_allowed(name) else "top")
    a.track_module_at_com_init(top)
    a.set_top_module(top)
    zync_arb = a.mk_arb(name, int(_velora.ArbSamePriPolicy.AckOne))
    pip_arb = a.mk_arb(name, int(_velora.ArbSamePriPolicy.AckOne))
    x, idx, c = a.mk_reg(name, 8), a.mk_reg(name, 1), a.mk_wire(name, 1)
    a.mark_as_io(c, True, name + "_c")
    k = a.mk_karray(name, [2], [(name, 8)], int(_velora.HwComponentType.REG))
    a.mark_as_io(a.karray_read_field_hcp(k, [("dyn", [], [idx])], [None], name), False, name + "_rd")
    a.dyn_counter_add(a.mk_dyn_counter(name, 4), x, _velora.Slice(0, 4), c)
    a.untrack_module_at_com_init(top)
    a.track_module_at_flow_init(top)

    def block(b, *body):
        a.initialize_flow_block(b)
        for step in body:
            step()
        a.check_flow_block_prefinalize(b)
        a.finalize_flow_block(b)

    block(a.mk_flow_block_seq(name),
          lambda: a.gen_basic_assign(x, 1),
          lambda: block(a.mk_flow_block_zync_multi(name, [(zync_arb, None, False, c)], True),
                        lambda: a.gen_basic_assign(x, 2)),
          lambda: a.gen_basic_assign(idx, 1))
    block(a.mk_flow_block_pip(name, pip_arb, 1, True, False),
          lambda: block(a.mk_flow_block_seq(name), lambda: a.gen_basic_assign(x, 3)))
    a.finalize_flow_procedure()
    a.untrack_module_at_flow_init(top)
    a.build_flow()
    return a, top


@pytest.mark.parametrize("name", AWKWARD_NAMES, ids=[repr(n)[:24] for n in AWKWARD_NAMES])
def test_awkward_names_of_complex_components_and_arbitrated_blocks(tmp_path, name):
    # The generated names of complex components and arbitrated blocks are
    # made from the names given to them.
    a, top = build_complex(name)
    top_name = a.module_verilog_name(top)
    files = emit(a, tmp_path / "out")
    chars = identifier_chars(top_name)
    iverilog_check(files, tmp_path, top=chars)
    lint(files, top=chars, allowed={**USER_NAME_WARNINGS, "UNDRIVEN": "the array elements the design never writes"})
    slang_check(files, top=top_name)
