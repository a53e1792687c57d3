"""The designs of the golden corpus in tests/golden/: one folder per design
holding the Verilog files its emission writes, byte for byte.

The corpus covers every example of examples/ (its design only, not
simulated), the benchmark designs of bench/ at small sizes (built by the
benchmarks' own functions), one design per block family and per complex
component, one of every combinational operator with memories and
assignment priorities, and one of sub-modules reading each other's
signals. `DESIGNS` maps each name to a function returning its arena,
described and ready for `build_flow`.

Global ids, which are in every generated name, come from a counter of the
process: a design is built in a new interpreter (`build_fresh`) so that its
text does not depend on what ran before. The interpreter inherits the
environment, so that it loads the same extension (the sanitized one under
`make sanitize`).

Usage: python tests/py/golden_designs.py DESIGN OUTPUT_DIR   one design into OUTPUT_DIR
       python tests/py/golden_designs.py --list              the names of the designs
       python tests/py/golden_designs.py --regenerate DIR    every design into DIR/<design>/,
                                                             replacing DIR (make golden)
"""
import importlib
import shutil
import subprocess
import sys
import tempfile
from functools import partial
from pathlib import Path

import _velora
from _velora import ArbLockedChannel, ArbSamePriPolicy, LogicOp, ModelArena, Slice
from karray_tools import REDUCE, REG, WIRE, cus, dyn, static

ROOT = Path(__file__).resolve().parents[2]


def _import(folder, name):
    """Imports the module `name` of a folder of the repository (examples,
    bench) without leaving the folder on the path."""
    path = str(ROOT / folder)
    sys.path.insert(0, path)
    try:
        return importlib.import_module(name)
    finally:
        sys.path.remove(path)


gallery = _import("examples", "gallery")
block, forever, leaf, register, Ports = gallery.block, gallery.forever, gallery.leaf, gallery.register, gallery.Ports

DESIGNS = {}


def design(fn):
    """Adds `fn` to the corpus under its own name."""
    DESIGNS[fn.__name__] = fn
    return fn


# ---------------------------------------------------------------- examples and benchmarks

def _example(module):
    def describe():
        a = ModelArena()
        module.describe(a, Ports(a))
        return a
    return describe


for _path in sorted((ROOT / "examples").glob("*.py")):
    if _path.name != "gallery.py":
        DESIGNS[f"example_{_path.stem}"] = _example(_import("examples", _path.stem))


def _ready(made):
    """The arena of a benchmark design made with its top module still at the
    component stage, that stage ended."""
    a, top = made
    a.untrack_module_at_com_init(top)
    return a


def _benchmarks():
    """The designs of the benchmarks at small sizes, each made by its
    benchmark's own function."""
    b = {name: _import("bench", f"bench_{name}")
         for name in ("arbiter", "comb", "cond", "design", "karray", "loops", "routing", "scaling", "stages")}
    designs = {f"arbiter_{p.name.lower()}": partial(b["arbiter"].build, 8, p) for p in ArbSamePriPolicy}
    designs["comb_sum_cnt"] = lambda: _ready(b["comb"].sum_cnt_design(8))
    designs |= {f"cond_{kind}": partial(b["cond"].describe, kind, 5) for kind in ("zelif", "zstate")}
    designs["design"] = partial(b["design"].build, 3, 2, 4)
    designs["karray_reg1d"] = lambda: _ready(b["karray"].reg1d(5, b["karray"].Phases()))
    designs["karray_grid2d"] = lambda: _ready(b["karray"].grid2d(3, b["karray"].Phases()))
    designs["loops"] = partial(b["loops"].build, 3, 2)
    designs["routing_fanout"] = partial(b["routing"].build_fanout, 3)
    designs["routing_deep"] = partial(b["routing"].build_deep, 4)
    designs |= {f"scaling_{name}": partial(b["scaling"].BUILDERS[name], 4) for name in b["scaling"].DESIGNS}
    designs |= {f"stages_{shape}": partial(b["stages"].build, 3, shape == "ring") for shape in ("chain", "ring")}
    return designs


DESIGNS |= {f"bench_{name}": make for name, make in _benchmarks().items()}


# ---------------------------------------------------------------- one design per block family

def steps(a, name, *assignments):
    """A sequence of one step per (destination, source) assignment."""
    with block(a, a.mk_flow_block_seq(name)):
        for des, src in assignments:
            a.gen_basic_assign(des, src)


class Top:
    """A fresh arena whose top module is at its component stage, with the
    design's ports; `flow` moves the top module to its flow stage and
    `done` closes it."""

    def __init__(self):
        self.a = a = ModelArena()
        self.top = a.mk_module("top")
        a.set_top_module(self.top)
        a.track_module_at_com_init(self.top)
        self.ports = Ports(a)

    def regs(self, *names, width=8):
        """Registers reset to 0, each an output port of its name."""
        return [self.ports.output(n, register(self.a, n, width)) for n in names]

    def inputs(self, *names, width=1):
        return [self.ports.input(n, width) for n in names]

    def plus(self, name, reg, amount=1):
        """The expression reg + amount."""
        return self.a.mk_expression(name, LogicOp.ArithPlus, reg, amount)

    def flow(self):
        self.a.untrack_module_at_com_init(self.top)
        self.a.track_module_at_flow_init(self.top)
        return self.a

    def done(self):
        self.a.finalize_flow_procedure()
        self.a.untrack_module_at_flow_init(self.top)
        return self.a


@design
def flow_seq_par():
    """Sequences and parallel blocks: branches of fixed and of open
    durations under par_auto and par_no_sync, plain assignments directly in
    a parallel block."""
    t = Top()
    x, y, z = t.regs("x", "y", "z")
    (c,) = t.inputs("c")
    y_plus = t.plus("y_plus", y)
    a = t.flow()
    with block(a, a.mk_flow_block_seq("s")):
        a.gen_basic_assign(x, 1)
        with block(a, a.mk_flow_block_par_auto("fixed")):
            steps(a, "long", (x, 2), (x, 3))
            steps(a, "short", (y, 1))
        with block(a, a.mk_flow_block_par_auto("synced")):
            with block(a, a.mk_flow_block_cwhile("loop", c)):
                steps(a, "count", (y, y_plus))
            steps(a, "steps", (z, 1), (z, 2))
        with block(a, a.mk_flow_block_par_no_sync("unsynced")):
            steps(a, "two", (x, 5), (x, 6))
            with block(a, a.mk_flow_block_seq("wait_then")):
                leaf(a, a.mk_flow_block_scwait("until_c", c))
                a.gen_basic_assign(z, 3)
        with block(a, a.mk_flow_block_par_auto("one_step")):
            a.gen_basic_assign(z, 4)
            a.gen_basic_assign(y, 5)
        a.gen_basic_assign(x, 4)
    return t.done()


@design
def flow_cif_sif():
    """cif / cselif / cselse and sif chains, a condition on a slice, a chain
    closed by the next step and one handed over at the end of the
    procedure."""
    t = Top()
    x, y, z = t.regs("x", "y", "z")
    c, d = t.inputs("c", "d")
    a = t.flow()
    with block(a, a.mk_flow_block_seq("s")):
        with block(a, a.mk_flow_block_cif("if", c)):
            steps(a, "then", (x, 1))
        with block(a, a.mk_flow_block_cselif("elif", d)):
            steps(a, "elif_body", (x, 2), (y, 2))
        with block(a, a.mk_flow_block_cselse("else")):
            steps(a, "else_body", (x, 3))
        with block(a, a.mk_flow_block_sif("sif", d)):
            steps(a, "sif_body", (y, 1))
        with block(a, a.mk_flow_block_cselif("sif_elif", c)):
            steps(a, "sif_elif_body", (y, 3))
        with block(a, a.mk_flow_block_cif("low_bit", x, Slice(0, 1))):
            steps(a, "odd", (z, 1))
        a.gen_basic_assign(x, 4)
    with block(a, a.mk_flow_block_cif("last", c)):
        steps(a, "last_body", (z, 2))
    return t.done()


@design
def flow_zif_zstate():
    """Zero-cycle choices: a zif / zelif / zelse chain, a zif without else,
    a zstate with a negative case value."""
    t = Top()
    x, y = t.regs("x", "y")
    (sel,) = t.regs("sel", width=2)
    c, d = t.inputs("c", "d")
    a = t.flow()
    with block(a, a.mk_flow_block_seq("s")):
        with block(a, a.mk_flow_block_zif("zif", c)):
            a.gen_basic_assign(x, 1)
            a.gen_basic_assign(y, 1)
        with block(a, a.mk_flow_block_zelif("zelif", d)):
            a.gen_basic_assign(x, 2)
        with block(a, a.mk_flow_block_zelse("zelse")):
            a.gen_basic_assign(x, 3)
        with block(a, a.mk_flow_block_zif("odd", x, Slice(0, 1))):
            a.gen_basic_assign(y, 2)
        with block(a, a.mk_flow_block_zstate("sw", sel)):
            for value in (0, 1, -1):
                with block(a, a.mk_flow_block_zcase(f"case{value & 3}", value)):
                    a.gen_basic_assign(y, value & 0xFF)
        a.gen_basic_assign(sel, t.plus("sel_plus", sel))
    return t.done()


@design
def flow_pick():
    """Picks: one with two pif branches and a pidef, one without a
    default."""
    t = Top()
    x, y, z = t.regs("x", "y", "z")
    c, d = t.inputs("c", "d")
    a = t.flow()
    with block(a, a.mk_flow_block_seq("s")):
        with block(a, a.mk_flow_block_pick("pick")):
            with block(a, a.mk_flow_block_pif("on_c", c)):
                steps(a, "two", (x, 1), (x, 2))
            with block(a, a.mk_flow_block_pif("on_d", d)):
                steps(a, "one", (y, 1))
            with block(a, a.mk_flow_block_pidef("neither")):
                steps(a, "default", (z, 1))
        with block(a, a.mk_flow_block_pick("no_default")):
            with block(a, a.mk_flow_block_pif("only_c", c)):
                steps(a, "three", (x, 3))
        a.gen_basic_assign(x, 4)
    return t.done()


@design
def flow_loops_waits():
    """cwhile, swhile, do_while, counter loops (one nested in another),
    condition and cycle waits, inside a loop that runs for ever."""
    t = Top()
    x, y, z = t.regs("x", "y", "z")
    c, d = t.inputs("c", "d")
    x_plus, y_plus, z_plus = t.plus("x_plus", x), t.plus("y_plus", y), t.plus("z_plus", z)
    a = t.flow()
    with forever(a, "always"):
        with block(a, a.mk_flow_block_seq("s")):
            with block(a, a.mk_flow_block_cwhile("while", c)):
                steps(a, "while_body", (x, x_plus))
            with block(a, a.mk_flow_block_swhile("swhile", d)):
                steps(a, "swhile_body", (y, y_plus))
            with block(a, a.mk_flow_block_do_while("do", c)):
                steps(a, "do_body", (x, 0), (z, z_plus))
            with block(a, a.mk_flow_block_counter_loop("three", 3)):
                steps(a, "pair", (y, 1), (y, 0))
            with block(a, a.mk_flow_block_counter_loop("outer", 2)):
                with block(a, a.mk_flow_block_counter_loop("inner", 2)):
                    steps(a, "tick", (z, z_plus))
            leaf(a, a.mk_flow_block_scwait("until_d", d))
            leaf(a, a.mk_flow_block_sywait("pause", 4))
            leaf(a, a.mk_flow_block_sywait("beat", 1))
            a.gen_basic_assign(x, 7)
    return t.done()


@design
def flow_zync_pip():
    """Pipeline stages and zyncs: a producer stage (auto_req, auto_restart)
    on an arbiter with a hold and a reset, handing over through a zync to a
    consumer stage, which waits on zyncs over several arbiters (any and all
    binds, an auto-acknowledged bind, a bind with a condition)."""
    t = Top()
    count, item, total, busy = t.regs("count", "item", "total", "busy")
    hold, reset, go = t.inputs("hold", "reset", "go")
    a = t.a
    feed = a.mk_arb("feed", ArbSamePriPolicy.AckOne)
    a.arb_set_hold(feed, hold)
    a.arb_set_reset(feed, reset)
    link = a.mk_arb("link", ArbSamePriPolicy.AckOne)
    left = a.mk_arb("left", ArbSamePriPolicy.AckAll)
    right = a.mk_arb("right", ArbSamePriPolicy.NotAck)
    count_plus, busy_plus = t.plus("count_plus", count), t.plus("busy_plus", busy)
    total_plus = t.plus("total_plus", total, item)
    a = t.flow()
    with block(a, a.mk_flow_block_pip("produce", feed, 10, True, True)):
        with block(a, a.mk_flow_block_seq("produce_body")):
            a.gen_basic_assign(count, count_plus)
            with block(a, a.mk_flow_block_counter_loop("twice", 2)):
                steps(a, "work", (busy, busy_plus))
            with block(a, a.mk_flow_block_zync("hand_over", link)):
                a.gen_basic_assign(item, count)
    with block(a, a.mk_flow_block_pip("consume", link, 3)):
        with block(a, a.mk_flow_block_seq("consume_body")):
            a.gen_basic_assign(total, total_plus)
            with block(a, a.mk_flow_block_zync_multi("any", [(left, None, False, None), (right, 5, True, go)],
                                                     False)):
                a.gen_basic_assign(busy, 0)
            with block(a, a.mk_flow_block_zync_multi("all", [(left, 2, False, None), (right, None, False, None)],
                                                     True, 4)):
                a.gen_basic_assign(total, 0)
            with block(a, a.mk_flow_block_zync("single", right, 7, True)):
                a.gen_basic_assign(item, 0)
    t.ports.output("link_req", a.arb_get_master_req_wire(link))
    return t.done()


# ---------------------------------------------------------------- complex components

@design
def karray_writes():
    """A register Karray of two dimensions written with static, dyn and cus
    selectors, read at dyn indices and reduced by a selection function that
    adds a field; a copy into a wire Karray."""
    t = Top()
    a = t.a
    i, j = t.ports.input("i", 2), t.ports.input("j", 1)
    e0, e1, e2 = t.inputs("e0", "e1", "e2")
    v, n = t.ports.input("v", 8), t.ports.input("n", 4)
    k = a.mk_karray("k", [3, 2], [("a", 8), ("b", 4)], REG)
    a.karray_reset_field(k, "a", 0)
    a.karray_reset_field(k, "b", 1)
    w = a.mk_karray("w", [2], [("a", 8), ("larger", 1)], WIRE)
    t.ports.output("at_ij", a.karray_read_field_hcp(k, [dyn(i), dyn(j)], [None], "a"))

    def larger(left, left_path, right, right_path, level):
        keep_left = a.mk_expression(f"keep_left{level}", LogicOp.RelationGeq, dict(left)["a"], dict(right)["a"])
        return keep_left, [("larger", keep_left)]

    t.ports.output("largest", a.karray_read_field_hcp(k, [REDUCE, static(1)], [larger, None], "a"))
    t.ports.output("w0", a.karray_element_hcp(w, [0], "a"))
    a = t.flow()
    with forever(a, "serve"):
        with block(a, a.mk_flow_block_seq("writes")):
            a.karray_assign_hcps(k, [static(2), static(0)], [("a", v), ("b", 3)], True)
            a.karray_assign_hcps(k, [dyn(i), dyn(j)], [("a", v)], True)
            a.karray_assign_hcps(k, [cus([e0, e1, e2]), static(1)], [("b", n)], True)
            a.karray_assign_k2k(w, [static(0)], k, [REDUCE, static(0)], [larger, None], False)
    return t.done()


@design
def arbiter_policies():
    """One arbiter per policy, with leaves of equal and different
    priorities, leaves locked on request and on acknowledge, and a master
    acknowledge that is an input, the constant 1 or absent."""
    t = Top()
    a = t.a
    for policy in ArbSamePriPolicy:
        p = policy.name.lower()
        arb = a.mk_arb(f"arb_{p}", policy)
        for priority in (1, 1, 2):
            leaf_i = a.arb_add_leaf(arb, priority)
            a.mark_as_io(a.arb_get_leaf_req_wire(arb, leaf_i), True, f"{p}_req{leaf_i}")
        a.arb_add_leaf_locked(arb, 1, ArbLockedChannel.Req)
        a.arb_add_leaf_locked(arb, 0, ArbLockedChannel.Ack)
        for leaf_i in range(a.arb_leaf_count(arb)):
            t.ports.output(f"{p}_ack{leaf_i}", a.arb_get_leaf_ack_wire(arb, leaf_i))
        t.ports.output(f"{p}_mreq", a.arb_get_master_req_wire(arb))
        if policy == ArbSamePriPolicy.AckOne:
            a.arb_set_master_ack(arb, t.ports.input("mack", 1))
        elif policy == ArbSamePriPolicy.AckAll:
            a.arb_lock_master_ack(arb)
    t.flow()
    return t.done()


@design
def dyn_counter():
    """Dynamic counters: plain and enabled addends, an addend's slice, the
    running value as a port, updates as steps of a sequence and together in
    a parallel block."""
    t = Top()
    a = t.a
    x, y = t.ports.input("x", 8), t.ports.input("y", 8)
    e, valid = t.inputs("e", "valid")
    acc, cnt = a.mk_dyn_counter("acc", 12), a.mk_dyn_counter("cnt", 4)
    for counter, name, width in ((acc, "acc", 12), (cnt, "cnt", 4)):
        reg = a.dyn_counter_get_reg(counter)
        a.set_reg_reset(reg, a.mk_val(f"{name}_reset", width, 0))
        t.ports.output(name, reg)
    a = t.flow()
    with forever(a, "count"):
        with block(a, a.mk_flow_block_seq("s")):
            a.dyn_counter_add(acc, x)
            t.ports.output("acc_now", a.dyn_counter_add(acc, y, None, e))
            a.dyn_counter_update(acc)
            a.dyn_counter_add(acc, x, Slice(0, 4), valid)
            a.dyn_counter_add(cnt, valid)
            with block(a, a.mk_flow_block_par_auto("both")):
                a.dyn_counter_update(acc)
                a.dyn_counter_update(cnt)
    return t.done()


@design
def comb_operators():
    """Every binary operator, the single-operand ones, extensions, slices,
    the generators, a wide constant, a wire default, a memory with a read
    and a write port, and assignments of manual priority."""
    t = Top()
    a = t.a
    p, q = t.ports.input("p", 8), t.ports.input("q", 8)
    for op in LogicOp:
        if op in (LogicOp.BitwiseInvr, LogicOp.LogicalNot):
            t.ports.output(f"op_{op.name}", a.mk_expression_single(op.name, op, p))
        elif op not in (LogicOp.ExtendBit, LogicOp.SliceBit, LogicOp.Assign, LogicOp.Dummy):  # not binary
            t.ports.output(f"op_{op.name}", a.mk_expression(op.name, op, p, q))
    t.ports.output("high_plus_3", a.mk_expression("high_plus_3", LogicOp.ArithPlus, p, 3, Slice(4, 8)))
    t.ports.output("mixed_slices", a.mk_expression("mixed_slices", LogicOp.BitwiseXor, p, q, Slice(0, 4), Slice(4, 8)))
    t.ports.output("not_low", a.mk_expression_single("not_low", LogicOp.LogicalNot, q, Slice(0, 1)))
    t.ports.output("wide_p", a.mk_extend_bit("wide_p", p, 12))
    t.ports.output("cut_q", a.mk_extend_bit("cut_q", q, 3, Slice(2, 6)))
    bits = [(p, Slice(i, i + 1)) for i in range(8)]
    t.ports.output("ones", a.gen_sum_cnt("ones", bits, 6))
    t.ports.output("any", a.gen_any_of("any", bits[:3]))
    t.ports.output("rot_l", a.gen_rotate_left("rot_l", p, Slice(), 3))
    t.ports.output("rot_r_low", a.gen_rotate_right("rot_r_low", q, Slice(), 1, 4))
    t.ports.output("mux", a.gen_mux("mux", p, Slice(0, 1), q, 5))
    wide = a.mk_val_vv("wide", 70, [0x0123456789ABCDEF, 0x2A])
    (big,) = t.regs("big", width=70)
    fallback = a.mk_wire("fallback", 8)
    a.set_wire_default(fallback, a.mk_val("fallback_default", 8, 0x5A))
    t.ports.output("fallback", fallback)
    mem = a.mk_mem_blk("mem", 8, 3)
    read = a.mk_mem_ele("rd", mem, a.mk_extend_bit("raddr", q, 3), 8, True)
    write = a.mk_mem_ele("wr", mem, a.mk_extend_bit("waddr", p, 3), 8, False)
    t.ports.output("rd", read)
    (r,) = t.regs("r")
    a = t.flow()
    with block(a, a.mk_flow_block_seq("s")):
        a.gen_basic_assign(big, wide)
        a.gen_basic_assign(write, q)
        with block(a, a.mk_flow_block_par_auto("one_step")):  # the higher priority wins
            a.gen_basic_assign(r, p)
            a.set_asm_pri_to_manual(20)
            a.gen_basic_assign(r, q, Slice(0, 4), Slice(4, 8))
            a.set_asm_pri_to_auto()
        a.gen_basic_assign(fallback, p)
    return t.done()


# ---------------------------------------------------------------- modules

@design
def sub_modules():
    """Sub-modules two levels deep reading signals across modules: a
    parent's, a sibling's, a nephew's, the top's input; the top reading its
    children's; an output port on a sub-module's register."""
    a = ModelArena()
    ports = Ports(a)
    top = a.mk_module("top")
    a.track_module_at_com_init(top)
    din = ports.input("din", 8)
    t_sum = ports.output("t_sum", register(a, "t_sum", 8))
    left = a.mk_module("left")
    a.track_module_at_com_init(left)
    ra = register(a, "ra", 8)
    inner = a.mk_module("inner")
    a.track_module_at_com_init(inner)
    ri = register(a, "ri", 8)
    ri_plus = a.mk_expression("ri_plus", LogicOp.ArithPlus, ri, ra)
    a.untrack_module_at_com_init(inner)
    a.untrack_module_at_com_init(left)
    right = a.mk_module("right")
    a.track_module_at_com_init(right)
    rb = ports.output("rb", register(a, "rb", 8))
    a.untrack_module_at_com_init(right)
    total = a.mk_expression("total", LogicOp.ArithPlus, ri, rb)
    a.untrack_module_at_com_init(top)
    a.set_top_module(top)

    a.track_module_at_flow_init(left)
    steps(a, "left_steps", (ra, din), (ra, rb))
    a.untrack_module_at_flow_init(left)
    a.track_module_at_flow_init(inner)
    with forever(a, "inner_loop"):
        steps(a, "inner_step", (ri, ri_plus))
    a.untrack_module_at_flow_init(inner)
    a.gen_basic_assign(rb, ri)
    a.track_module_at_flow_init(top)
    steps(a, "top_steps", (t_sum, total), (t_sum, ra))
    a.untrack_module_at_flow_init(top)
    return a


# ---------------------------------------------------------------- building

def build(name, output_dir):
    """Builds the named design and writes its Verilog into `output_dir`
    (made when missing)."""
    arena = DESIGNS[name]()
    arena.build_flow()
    Path(output_dir).mkdir(parents=True, exist_ok=True)
    _velora.BackendVerilog(arena).emit(str(output_dir), "top")


def build_fresh(name, output_dir):
    """Builds the named design into `output_dir` in a new interpreter that
    inherits this one's environment; returns the finished process, its
    output captured."""
    return subprocess.run([sys.executable, __file__, name, str(output_dir)], capture_output=True, text=True,
                          check=False)


def regenerate(golden_dir):
    """Writes every design into a new corpus and, when all were built,
    puts it in the place of `golden_dir` (designs and files that no longer
    exist go with the old one); returns the exit status."""
    golden_dir = Path(golden_dir).resolve()
    golden_dir.parent.mkdir(parents=True, exist_ok=True)
    fresh = Path(tempfile.mkdtemp(prefix=".golden_", dir=golden_dir.parent))
    try:
        for name in DESIGNS:
            res = build_fresh(name, fresh / name)
            if res.returncode != 0:
                print(f"{name}: the build failed; {golden_dir} is left as it was\n{res.stdout}{res.stderr}",
                      file=sys.stderr)
                return 1
            files = sorted((fresh / name).iterdir())
            print(f"{name}: {len(files)} files, {sum(f.stat().st_size for f in files):,} bytes")
        if golden_dir.exists():
            shutil.rmtree(golden_dir)
        fresh.rename(golden_dir)
    finally:
        shutil.rmtree(fresh, ignore_errors=True)
    print(f"{len(DESIGNS)} designs written to {golden_dir}")
    return 0


def main(argv):
    if len(argv) == 2 and argv[1] == "--list":
        print("\n".join(DESIGNS))
        return 0
    if len(argv) == 3 and argv[1] == "--regenerate":
        return regenerate(argv[2])
    if len(argv) == 3 and argv[1] in DESIGNS:
        build(argv[1], argv[2])
        return 0
    print(__doc__.rsplit("Usage:", 1)[1].strip() if len(argv) != 3 else f"unknown design {argv[1]!r}",
          file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
