"""Flow programs: their description, how they are built through the API and
how they are printed (test_flow_model.py draws them at random).

A program is a few 8-bit registers, a few inputs, arbiters and a list of
outermost flow blocks, all in the top module of one design; several
programs can share a design (their names are prefixed), which is how the
harness of test_flow_model.py simulates many of them at once. The reference
model of flow_model.py predicts their registers cycle by cycle.

Blocks are plain records (below); `build_programs` makes them through the
`ModelArena` methods exactly as a front end would, and `show_program`
prints a program as readable pseudo code, which is what a failing check
reports after hypothesis has shrunk it."""
from __future__ import annotations

from contextlib import contextmanager
from dataclasses import dataclass, field

import _velora
from _velora import LogicOp, Slice

WIDTH = 8

# ---------------------------------------------------------------- records

# Conditions (1 bit): an input, one bit of a register, or register < constant.


@dataclass(frozen=True)
class In:
    name: str


@dataclass(frozen=True)
class Bit:
    reg: str
    bit: int


@dataclass(frozen=True)
class Less:
    reg: str
    value: int


# Sources of assignments: a constant, reg + 1, reg ^ constant, another
# register, or the data input.


@dataclass(frozen=True)
class Const:
    value: int


@dataclass(frozen=True)
class Inc:
    reg: str


@dataclass(frozen=True)
class Xor:
    reg: str
    value: int


@dataclass(frozen=True)
class Copy:
    reg: str


@dataclass(frozen=True)
class Data:
    name: str


@dataclass
class Assign:
    """reg <- src: one step in a sequence; in a parallel block, a zync or a
    zero-cycle branch, part of that block's one step."""
    reg: str
    src: object


@dataclass
class Seq:
    items: list


@dataclass
class Par:
    items: list
    sync: bool = True  # par_auto; False: par_no_sync


@dataclass
class Cond:
    """cif (or sif) with cselif branches and an optional cselse."""
    branches: list  # [(condition, body)]
    otherwise: object = None
    sequential: bool = False


@dataclass
class Zif:
    """zif / zelif / zelse over assignments (and nested zero-cycle blocks)."""
    branches: list  # [(condition, [items])]
    otherwise: list | None = None


@dataclass
class Zswitch:
    """zstate over a register with zcase items."""
    reg: str
    cases: list  # [(value, [items])]


@dataclass
class Pick:
    branches: list  # [(condition, body)]
    default: object = None


@dataclass
class While:
    cond: object
    body: object
    sequential: bool = False  # cwhile; True: swhile


@dataclass
class DoWhile:
    cond: object
    body: object


@dataclass
class Counter:
    count: int
    body: object


@dataclass
class SyWait:
    cycles: int


@dataclass
class ScWait:
    cond: object


@dataclass
class Pip:
    arb: str
    body: object
    auto_req: bool = True
    auto_restart: bool = False
    priority: int = 10


@dataclass
class Bind:
    arb: str
    cond: object = None
    auto_ack: bool = False
    priority: int = 10


@dataclass
class Zync:
    binds: list  # [Bind]
    items: list
    match_all: bool = False


@dataclass
class Arb:
    """An arbiter; `leaves` are front-end leaves [(priority, request input)]
    added before any block; hold and reset are inputs or None."""
    policy: int = 0  # ArbSamePriPolicy
    leaves: list = field(default_factory=list)
    hold: str | None = None
    reset: str | None = None


@dataclass
class Program:
    regs: dict  # name -> reset value
    inputs: dict  # name -> width
    arbs: dict  # name -> Arb
    blocks: list  # outermost blocks
    rates: dict = field(default_factory=dict)  # input -> probability of a 1 (1-bit inputs)


ZERO_CYCLE = (Zif, Zswitch)
STEP_ITEMS = (Assign, Zif, Zswitch)


def pip_request_input(arb_name):
    """The input that drives the request of a pipeline stage without
    auto_req."""
    return f"{arb_name}_go"


# ---------------------------------------------------------------- walking

def children(block):
    """The blocks and items directly inside `block`."""
    if isinstance(block, (Seq, Par)):
        return list(block.items)
    if isinstance(block, Cond):
        return [b for _, b in block.branches] + ([block.otherwise] if block.otherwise is not None else [])
    if isinstance(block, Zif):
        out = [i for _, items in block.branches for i in items]
        return out + list(block.otherwise or [])
    if isinstance(block, Zswitch):
        return [i for _, items in block.cases for i in items]
    if isinstance(block, Pick):
        return [b for _, b in block.branches] + ([block.default] if block.default is not None else [])
    if isinstance(block, (While, DoWhile, Counter, Pip)):
        return [block.body]
    if isinstance(block, Zync):
        return list(block.items)
    return []


def walk(blocks):
    """Every block and item, in the order the builder creates them."""
    todo = list(reversed(blocks))
    while todo:
        b = todo.pop()
        yield b
        todo.extend(reversed(children(b)))


def leaf_order(program):
    """Per arbiter, its leaves in index order: ("user", priority, input),
    ("pip", Pip) or ("zync", Zync, bind index)."""
    leaves = {name: [("user", p, i) for p, i in arb.leaves] for name, arb in program.arbs.items()}
    for b in walk(program.blocks):
        if isinstance(b, Pip):
            leaves[b.arb].append(("pip", b))
        elif isinstance(b, Zync):
            for k, bind in enumerate(b.binds):
                leaves[bind.arb].append(("zync", b, k))
    return leaves


# ---------------------------------------------------------------- printing

def show_cond(c):
    if isinstance(c, In):
        return c.name
    if isinstance(c, Bit):
        return f"{c.reg}[{c.bit}]"
    return f"({c.reg} < {c.value})"


def show_src(s):
    if isinstance(s, Const):
        return str(s.value)
    if isinstance(s, Inc):
        return f"{s.reg} + 1"
    if isinstance(s, Xor):
        return f"{s.reg} ^ {s.value}"
    if isinstance(s, Copy):
        return s.reg
    return s.name


def show_program(program):
    """The program as pseudo code, one block per line."""
    lines = [f"regs {program.regs}", f"inputs {program.inputs}"]
    for name, arb in program.arbs.items():
        policy = _velora.ArbSamePriPolicy(arb.policy).name
        lines.append(f"arb {name} {policy} leaves={arb.leaves} hold={arb.hold} reset={arb.reset}")
    for b in program.blocks:
        _show(b, 0, lines)
    return "\n".join(lines)


def _show(b, depth, out):
    pad = "  " * depth

    def body(head, inner):
        out.append(pad + head + " {")
        for i in inner:
            _show(i, depth + 1, out)
        out.append(pad + "}")

    if isinstance(b, Assign):
        out.append(f"{pad}{b.reg} <- {show_src(b.src)}")
    elif isinstance(b, Seq):
        body("seq", b.items)
    elif isinstance(b, Par):
        body("par" if b.sync else "par_no_sync", b.items)
    elif isinstance(b, Cond):
        word = "sif" if b.sequential else "cif"
        for k, (c, inner) in enumerate(b.branches):
            body(f"{word if k == 0 else 'cselif'} ({show_cond(c)})", [inner])
        if b.otherwise is not None:
            body("cselse", [b.otherwise])
    elif isinstance(b, Zif):
        for k, (c, items) in enumerate(b.branches):
            body(f"{'zif' if k == 0 else 'zelif'} ({show_cond(c)})", items)
        if b.otherwise is not None:
            body("zelse", b.otherwise)
    elif isinstance(b, Zswitch):
        out.append(f"{pad}zstate ({b.reg}) {{")
        for v, items in b.cases:
            _show_items(f"zcase {v}", items, depth + 1, out)
        out.append(pad + "}")
    elif isinstance(b, Pick):
        out.append(pad + "pick {")
        for c, inner in b.branches:
            _show_items(f"pif ({show_cond(c)})", [inner], depth + 1, out)
        if b.default is not None:
            _show_items("pidef", [b.default], depth + 1, out)
        out.append(pad + "}")
    elif isinstance(b, While):
        body(f"{'swhile' if b.sequential else 'cwhile'} ({show_cond(b.cond)})", [b.body])
    elif isinstance(b, DoWhile):
        body(f"do_while ({show_cond(b.cond)})", [b.body])
    elif isinstance(b, Counter):
        body(f"counter_loop {b.count}", [b.body])
    elif isinstance(b, SyWait):
        out.append(f"{pad}sywait {b.cycles}")
    elif isinstance(b, ScWait):
        out.append(f"{pad}scwait ({show_cond(b.cond)})")
    elif isinstance(b, Pip):
        flags = [n for n, on in (("auto_req", b.auto_req), ("auto_restart", b.auto_restart)) if on]
        body(f"pip {b.arb} priority={b.priority} {' '.join(flags)}".rstrip(), [b.body])
    elif isinstance(b, Zync):
        binds = ", ".join(f"{x.arb}" + (f" if {show_cond(x.cond)}" if x.cond is not None else "")
                          + (" auto_ack" if x.auto_ack else "") + f" priority={x.priority}" for x in b.binds)
        body(f"zync{' all' if b.match_all else ''} [{binds}]", b.items)
    else:
        raise TypeError(b)


def _show_items(head, items, depth, out):
    pad = "  " * depth
    out.append(pad + head + " {")
    for i in items:
        _show(i, depth + 1, out)
    out.append(pad + "}")


# ---------------------------------------------------------------- building

@contextmanager
def _opened(a, block):
    a.initialize_flow_block(block)
    yield
    a.check_flow_block_prefinalize(block)
    a.finalize_flow_block(block)


class ProgramBuilder:
    """Builds programs into the top module of `design` (a VectorDesign at
    its component stage): first every program's components (`components`),
    then, in the flow stage, every program's blocks (`flow`). Port names are
    the program's names with `prefix`."""

    def __init__(self, design, program, prefix):
        self.d, self.p, self.prefix = design, program, prefix
        self.a = design.arena
        self.regs, self.inputs, self.arbs = {}, {}, {}
        self.n = 0

    def name(self, stem):
        self.n += 1
        return f"{self.prefix}{stem}{self.n}"

    def leaf_input(self, arb, leaf, name):
        """The request wire of an arbiter leaf becomes the input `name`."""
        wire = self.a.arb_get_leaf_req_wire(arb, leaf)
        self.a.mark_as_io(wire, True, self.prefix + name)
        self.d.inputs[self.prefix + name] = 1
        self.inputs[name] = wire

    def components(self):
        a, p = self.a, self.p
        leaf_inputs = {req for arb in p.arbs.values() for _, req in arb.leaves}
        leaf_inputs |= {pip_request_input(b.arb) for b in walk(p.blocks) if isinstance(b, Pip) and not b.auto_req}
        for name, width in p.inputs.items():
            if name not in leaf_inputs:
                self.inputs[name] = self.d.input(self.prefix + name, width)
        for name, reset in p.regs.items():
            r = a.mk_reg(self.prefix + name, WIDTH)
            a.set_reg_reset(r, a.mk_val(self.prefix + name + "_rst", WIDTH, reset))
            self.regs[name] = self.d.probe(self.prefix + name, r)
        for name, arb in p.arbs.items():
            self.arbs[name] = x = a.mk_arb(self.prefix + name, arb.policy)
            for priority, req in arb.leaves:
                self.leaf_input(x, a.arb_add_leaf(x, priority), req)
            if arb.hold:
                a.arb_set_hold(x, self.inputs[arb.hold])
            if arb.reset:
                a.arb_set_reset(x, self.inputs[arb.reset])

    def cond(self, c):
        """(signal, slice) of a condition."""
        a = self.a
        if isinstance(c, In):
            return self.inputs[c.name], None
        if isinstance(c, Bit):
            return self.regs[c.reg], Slice(c.bit, c.bit + 1)
        return a.mk_expression(self.name("lt"), LogicOp.RelationLe, self.regs[c.reg], c.value), None

    def src(self, s):
        a = self.a
        if isinstance(s, Const):
            return s.value
        if isinstance(s, Inc):
            return a.mk_expression(self.name("inc"), LogicOp.ArithPlus, self.regs[s.reg], 1)
        if isinstance(s, Xor):
            return a.mk_expression(self.name("xor"), LogicOp.BitwiseXor, self.regs[s.reg], s.value)
        if isinstance(s, Copy):
            return self.regs[s.reg]
        return self.inputs[s.name]

    def flow(self):
        for b in self.p.blocks:
            self.block(b)
        self.a.finalize_flow_procedure()

    def block(self, b):
        a, name = self.a, self.name
        if isinstance(b, Assign):
            a.gen_basic_assign(self.regs[b.reg], self.src(b.src))
        elif isinstance(b, Seq):
            with _opened(a, a.mk_flow_block_seq(name("seq"))):
                for i in b.items:
                    self.block(i)
        elif isinstance(b, Par):
            make = a.mk_flow_block_par_auto if b.sync else a.mk_flow_block_par_no_sync
            with _opened(a, make(name("par"))):
                for i in b.items:
                    self.block(i)
        elif isinstance(b, Cond):
            for k, (c, inner) in enumerate(b.branches):
                if k == 0:
                    make = a.mk_flow_block_sif if b.sequential else a.mk_flow_block_cif
                else:
                    make = a.mk_flow_block_cselif
                with _opened(a, make(name("cond"), *self.cond(c))):
                    self.block(inner)
            if b.otherwise is not None:
                with _opened(a, a.mk_flow_block_cselse(name("else"))):
                    self.block(b.otherwise)
        elif isinstance(b, Zif):
            for k, (c, items) in enumerate(b.branches):
                make = a.mk_flow_block_zif if k == 0 else a.mk_flow_block_zelif
                with _opened(a, make(name("zif"), *self.cond(c))):
                    for i in items:
                        self.block(i)
            if b.otherwise is not None:
                with _opened(a, a.mk_flow_block_zelse(name("zelse"))):
                    for i in b.otherwise:
                        self.block(i)
        elif isinstance(b, Zswitch):
            with _opened(a, a.mk_flow_block_zstate(name("zstate"), self.regs[b.reg])):
                for v, items in b.cases:
                    with _opened(a, a.mk_flow_block_zcase(name("zcase"), v)):
                        for i in items:
                            self.block(i)
        elif isinstance(b, Pick):
            with _opened(a, a.mk_flow_block_pick(name("pick"))):
                for c, inner in b.branches:
                    with _opened(a, a.mk_flow_block_pif(name("pif"), *self.cond(c))):
                        self.block(inner)
                if b.default is not None:
                    with _opened(a, a.mk_flow_block_pidef(name("pidef"))):
                        self.block(b.default)
        elif isinstance(b, While):
            make = a.mk_flow_block_swhile if b.sequential else a.mk_flow_block_cwhile
            with _opened(a, make(name("while"), *self.cond(b.cond))):
                self.block(b.body)
        elif isinstance(b, DoWhile):
            with _opened(a, a.mk_flow_block_do_while(name("dowhile"), *self.cond(b.cond))):
                self.block(b.body)
        elif isinstance(b, Counter):
            with _opened(a, a.mk_flow_block_counter_loop(name("cloop"), b.count)):
                self.block(b.body)
        elif isinstance(b, SyWait):
            with _opened(a, a.mk_flow_block_sywait(name("sywait"), b.cycles)):
                pass
        elif isinstance(b, ScWait):
            with _opened(a, a.mk_flow_block_scwait(name("scwait"), *self.cond(b.cond))):
                pass
        elif isinstance(b, Pip):
            arb = self.arbs[b.arb]
            block = a.mk_flow_block_pip(name("pip"), arb, b.priority, b.auto_req, b.auto_restart)
            if not b.auto_req:
                self.leaf_input(arb, a.arb_leaf_count(arb) - 1, pip_request_input(b.arb))
            with _opened(a, block):
                self.block(b.body)
        elif isinstance(b, Zync):
            binds = []
            for x in b.binds:
                cond = None
                if x.cond is not None:
                    sig, sl = self.cond(x.cond)
                    cond = sig if sl is None else a.mk_extend_bit(name("zc"), sig, 1, sl)
                binds.append((self.arbs[x.arb], x.priority, x.auto_ack, cond))
            with _opened(a, a.mk_flow_block_zync_multi(name("zync"), binds, b.match_all)):
                for i in b.items:
                    self.block(i)
        else:
            raise TypeError(b)


def build_programs(design, programs):
    """Builds the programs into `design` (a VectorDesign at its component
    stage) with the top module set, and leaves it ready to run (with
    `top_module_set`); returns the port-name prefix of each program."""
    design.arena.set_top_module(design.top)
    prefixes = [f"p{k}_" for k in range(len(programs))]
    builders = [ProgramBuilder(design, p, prefix) for p, prefix in zip(programs, prefixes)]
    for b in builders:
        b.components()
    design.end_components()
    a = design.arena
    a.track_module_at_flow_init(design.top)
    for b in builders:
        b.flow()
    a.untrack_module_at_flow_init(design.top)
    return prefixes
