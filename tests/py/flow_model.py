"""A reference model of the timing of flow blocks, written from the rules of
the blocks as a user reads them, not from the generated logic: from a
program (flow_programs.py) and one input vector per cycle it predicts the
value of every register in every cycle.

Cycle 0 is the cycle of the start pulse: every outermost block is entered
in it (its "go" is 1), and registers hold their reset values. In every
cycle the model first settles the combinational control (which blocks are
entered, which exit, which arbiter leaves are acknowledged), then clocks
every state. The rules:

Steps and states
- A step (an assignment, or the one state of a zif/zstate, or of the
  assignments directly in a par) is a state: entered in cycle t, it is
  active in cycle t + 1, makes its assignments then (they show in t + 2)
  and exits in that cycle.
- A hold (a pipeline's arbiter hold, ORed over enclosing pipelines) freezes
  every state: a held state stays active but neither exits nor assigns.
  A reset (the arbiter reset, likewise) clears every state unless it is
  entered in that same cycle; a reset state neither exits nor assigns.
- Conditions are read combinationally in the cycle they are tested.

Blocks, with "go" the cycle a block is entered (it may exit in that same
cycle when it can take no cycle):
- seq: each element is entered in the cycle the previous one exits.
- par: everything is entered together; the direct assignments form one
  step. With every duration fixed the block exits with its longest
  candidate; otherwise par_auto waits for all (a branch that ends records
  it; the block exits in the cycle the last one ends) and par_no_sync exits
  whenever any candidate ends.
- cif/cselif/cselse: the first branch whose condition holds in the go
  cycle is entered in it; without an else and without a true condition the
  block exits in the go cycle. sif: the same one cycle later, from a state.
- zif/zstate: one step; the first true branch (the matching case) assigns.
- pick: every pif whose condition holds in the go cycle is entered; the
  pidef when none holds; the block exits whenever a branch ends, and in the
  go cycle when nothing runs and there is no pidef.
- cwhile: the condition is tested in the go cycle and whenever the body
  ends; swhile tests from a state (one cycle per test); do_while runs the
  body and tests when it ends. counter_loop K runs the body K times, each
  run counting from 0.
- A loop whose body can end in the cycle it starts (a cif or pick without a
  default, a cwhile, ...) goes round through one state: the next pass starts
  one cycle after the body ends.
- sywait n exits n cycles after the go; scwait from the cycle after the go,
  in the first cycle its condition holds.
- zync: a state that requests its leaves (under their conditions) until a
  grant (any acknowledged bind, or all with match_all): it assigns and exits
  in the grant cycle.
- arbiter: a leaf is acknowledged while it requests, no leaf of a higher
  priority requests, the same-priority policy lets it and the master
  acknowledge (its pipeline's entrance, if one is bound) is 1.
- pip: its entrance fires on go, after every run of its body, one cycle
  after a cycle without master request, and on a restart (the reset with
  auto_restart); from the entrance the body is entered when the master
  request is 1, else it waits a cycle. A body that can end in its entry
  cycle goes round through one state. The entrance is its arbiter's master
  acknowledge, so a zync's grant follows the entrances of the stages bound
  to its (not auto_ack) arbiters, and an entrance follows the grants its go
  and its back edge can be in the same cycle: where these make a loop (a
  stage handing work to itself, stages handing work round a ring), each
  input of an entrance on the loop goes through a state instead, the back
  edge as above and the go one cycle later.
- A counter loop restarted in a reset cycle counts from 0 in that cycle.

Two different assignments writing different values to one register in one
cycle have no defined winner: the model reports the first such cycle and
the comparison stops there."""
from __future__ import annotations

from flow_programs import (
    ZERO_CYCLE, Assign, Bit, Cond, Const, Copy, Counter, DoWhile, In, Inc, Par, Pick, Pip, ScWait, Seq, SyWait,
    While, Xor, Zif, Zswitch, Zync, leaf_order, pip_request_input,
)

MASK = 0xFF
ACK_ONE, ACK_ALL, NOT_ACK = 0, 1, 2


class ModelError(Exception):
    """The model's own control did not settle (a rule of the model would
    make a combinational loop)."""


def common(counts):
    """The one value of `counts` (None when they differ or any is None)."""
    if any(c is None for c in counts) or len(set(counts)) != 1:
        return None
    return counts[0]


class Ctl:
    """The hold and reset seen by the blocks of a pipeline (and of pipelines
    around it): inputs ORed together."""

    def __init__(self, sim, parent=None, hold=None, reset=None):
        self.sim = sim
        self.holds = (parent.holds if parent else ()) + ((hold,) if hold else ())
        self.resets = (parent.resets if parent else ()) + ((reset,) if reset else ())
        self.triggered = bool(self.holds or self.resets)

    def hold(self):
        return any(self.sim.inp[h] for h in self.holds)

    def rst(self):
        return any(self.sim.inp[r] for r in self.resets)


class State:
    """One state: active in the cycle after it is entered."""

    def __init__(self, sim, ctl):
        self.ctl, self.cur, self.enter = ctl, 0, False
        sim.clocked.append(self)

    def begin(self):
        self.enter = False

    def exit(self):
        return bool(self.cur) and not self.ctl.hold() and not self.ctl.rst()

    def clock(self):
        if self.enter:
            self.cur = 1
        elif self.ctl.rst() or not self.ctl.hold():
            self.cur = 0


NONE = frozenset()


def union(sets):
    return NONE.union(*sets)


class Block:
    """A block of the model. `cycles` is its fixed duration (None when not
    fixed), `zc` whether it can end in the cycle it starts. A block is
    entered through its entries; its go is a tuple with one value per
    predecessor that enters them (a do-while adds its back edge to its
    body's). `comb(go)` settles one cycle and returns the exit, given the
    predecessors that fire; `grants(go)` is the set of zyncs whose grant the
    exit can follow in the same cycle, given the sets each predecessor can
    follow."""
    cycles = None
    zc = False

    def grants(self, go):
        return NONE

    def set_go(self, go):
        """Tells the block which grants each of its predecessors can follow."""


class Step(Block):
    def __init__(self, sim, items, ctl):
        self.sim, self.items = sim, items
        self.state = State(sim, ctl)
        self.cycles = None if ctl.triggered else 1

    def comb(self, go):
        self.state.enter |= any(go)
        e = self.state.exit()
        if e:
            self.sim.fire(self.items)
        return e


class SeqB(Block):
    def __init__(self, elements):
        self.elements = elements
        counts = [e.cycles for e in elements]
        self.cycles = None if None in counts else sum(counts)
        self.zc = all(e.zc for e in elements)

    def comb(self, go):
        for e in self.elements:
            go = (e.comb(go),)
        return go[0]

    def grants(self, go):
        for e in self.elements:
            go = (e.grants(go),)
        return go[0]

    def set_go(self, go):
        for e in self.elements:
            e.set_go(go)
            go = (e.grants(go),)


class ParB(Block):
    def __init__(self, sim, step, branches, sync, ctl):
        self.ctl = ctl
        self.cands = ([step] if step else []) + branches
        counts = [c.cycles for c in self.cands]
        m = None if None in counts else max(counts)
        self.cycles = m
        if m is not None:
            self.mode = counts.index(m)
        elif len(self.cands) == 1:
            self.mode = 0
        else:
            self.mode = "sync" if sync else "any"
        if self.mode == "sync":
            self.bits = [0] * len(self.cands)
            self.act = [False] * len(self.cands)
            self.end = False
            sim.clocked.append(self)
        self.zc = self.cands[self.mode].zc if isinstance(self.mode, int) else any(c.zc for c in self.cands)

    def begin(self):
        self.act = [False] * len(self.cands)
        self.end = False

    def comb(self, go):
        exits = [c.comb(go) for c in self.cands]
        if isinstance(self.mode, int):
            return exits[self.mode]
        if self.mode == "any":
            return any(exits)
        # In a reset cycle the recorded ends belong to the run the reset
        # ends; what ends in that cycle belongs to the run it starts.
        # Ends in a held cycle are recorded (the block exits once the hold
        # is over).
        rst, hold = self.ctl.rst(), self.ctl.hold()
        self.end = all((b and not rst) or t for b, t in zip(self.bits, exits))
        self.act = [t and (hold or not self.end) for t in exits]
        return self.end and not hold

    def clock(self):
        rst, hold = self.ctl.rst(), self.ctl.hold()
        for i, bit in enumerate(self.bits):
            if self.act[i]:
                self.bits[i] = 1
            elif rst:
                self.bits[i] = 0
            elif hold:
                pass
            elif self.end:
                self.bits[i] = 0

    def grants(self, go):
        each = [c.grants(go) for c in self.cands]
        return each[self.mode] if isinstance(self.mode, int) else union(each)

    def set_go(self, go):
        for c in self.cands:
            c.set_go(go)


class CondB(Block):
    def __init__(self, sim, conds, bodies, has_else, sequential, ctl):
        self.sim, self.conds, self.bodies, self.has_else = sim, conds, bodies, has_else
        self.entry = State(sim, ctl) if sequential else None
        counts = [b.cycles for b in bodies] + ([] if has_else else [0])
        self.cycles = common(counts)
        if sequential:
            self.cycles = None if self.cycles is None or ctl.triggered else self.cycles + 1
        self.zc = not sequential and (not has_else or any(b.zc for b in bodies))

    def comb(self, go):
        go = any(go)
        if self.entry:
            self.entry.enter |= go
            go = self.entry.exit()
        taken = None
        for k, c in enumerate(self.conds):
            if self.sim.cond(c):
                taken = k
                break
        if taken is None and self.has_else:
            taken = len(self.conds)
        exits = [b.comb((go and k == taken,)) for k, b in enumerate(self.bodies)]
        return any(exits) or (go and taken is None)

    def grants(self, go):
        e = NONE if self.entry else union(go)
        return union(b.grants((e,)) for b in self.bodies) | (NONE if self.has_else else e)

    def set_go(self, go):
        for b in self.bodies:
            b.set_go((NONE if self.entry else union(go),))


class PickB(Block):
    def __init__(self, sim, conds, bodies, default):
        self.sim, self.conds, self.bodies, self.default = sim, conds, bodies, default
        everything = bodies + ([default] if default else [])
        skip = default is None and bool(conds)
        self.cycles = common([b.cycles for b in everything] + ([0] if skip else []))
        self.skip = skip
        self.zc = skip or any(b.zc for b in everything)

    def comb(self, go):
        go = any(go)
        holds = [self.sim.cond(c) for c in self.conds]
        exits = [b.comb((go and h,)) for b, h in zip(self.bodies, holds)]
        none = not any(holds)
        if self.default:
            exits.append(self.default.comb((go and none,)))
        return any(exits) or (self.skip and go and none)

    def grants(self, go):
        everything = self.bodies + ([self.default] if self.default else [])
        return union(b.grants((union(go),)) for b in everything) | (union(go) if self.skip else NONE)

    def set_go(self, go):
        for b in self.bodies + ([self.default] if self.default else []):
            b.set_go((union(go),))


class LoopB(Block):
    """What the loops share: the back edge, through a state when the body
    can end in the cycle it starts."""

    def __init__(self, sim, body, ctl):
        self.sim, self.body = sim, body
        self.back = State(sim, ctl) if body.zc else None
        self.body_exit = False  # settled with the rest of the cycle
        sim.cached.append(self)

    def clear(self):
        self.body_exit = False

    def back_grants(self):
        """What the back edge can follow: a body that cannot end in the
        cycle it starts ends whatever its go follows."""
        return NONE if self.back else self.body.grants((NONE,))


class CWhileB(LoopB):
    zc = True

    def __init__(self, sim, cond, body, ctl):
        super().__init__(sim, body, ctl)
        self.cond = cond

    def comb(self, go):
        h = any(go) or (self.back.exit() if self.back else self.body_exit)
        c = self.sim.cond(self.cond)
        be = self.body.comb((h and c,))
        if self.back:
            self.back.enter |= be
        else:
            self.body_exit = be
            self.sim.settle.append(be)
        return h and not c

    def grants(self, go):
        return union(go) | self.back_grants()

    def set_go(self, go):
        self.body.set_go((self.grants(go),))


class SWhileB(Block):
    def __init__(self, sim, cond, body, ctl):
        self.sim, self.cond, self.body = sim, cond, body
        self.head = State(sim, ctl)

    def comb(self, go):
        h = self.head.exit()
        c = self.sim.cond(self.cond)
        be = self.body.comb((h and c,))
        self.head.enter |= any(go) or be
        return h and not c

    def set_go(self, go):
        self.body.set_go((NONE,))


class DoWhileB(LoopB):
    def __init__(self, sim, cond, body, ctl):
        super().__init__(sim, body, ctl)
        self.cond = cond
        self.zc = body.zc

    def comb(self, go):
        c = self.sim.cond(self.cond)
        again = self.back.exit() if self.back else (self.body_exit and c)
        be = self.body.comb(go + (again,))
        if self.back:
            self.back.enter |= be and c
        else:
            self.body_exit = be
            self.sim.settle.append(be)
        return be and not c

    def grants(self, go):
        return self.body.grants(go + (self.back_grants(),))

    def set_go(self, go):
        self.body.set_go(go + (self.back_grants(),))


class CounterB(LoopB):
    def __init__(self, sim, count, body, ctl):
        super().__init__(sim, body, ctl)
        self.k, self.ctl = count, ctl
        self.count = 0
        self.zc = body.zc
        self.cycles = None if body.cycles is None or body.zc else count * body.cycles
        self.be = False
        sim.clocked.append(self)

    def begin(self):
        self.be = False

    def effective(self):
        """The count of the current run: a reset cycle starts a new run."""
        return 0 if self.ctl.rst() else self.count

    def comb(self, go):
        last = self.effective() == self.k - 1
        again = self.back.exit() if self.back else (self.body_exit and not last)
        be = self.body.comb((any(go) or again,))
        if self.back:
            self.back.enter |= be and not last
        else:
            self.body_exit = be
            self.sim.settle.append(be)
        self.be = be
        return be and last

    def clock(self):
        # A pass that ends in a held cycle (of a run entered in it) counts.
        if self.ctl.rst():
            n = self.effective() + 1 if self.be else 0
        elif not self.be:
            return
        else:
            n = self.count + 1
        self.count = 0 if n == self.k else n

    def grants(self, go):
        return self.body.grants((union(go) | self.back_grants(),))

    def set_go(self, go):
        self.body.set_go((union(go) | self.back_grants(),))


class SyWaitB(Block):
    def __init__(self, sim, n, ctl):
        self.n, self.ctl = n, ctl
        self.v, self.go = 0, False
        self.cycles = None if ctl.triggered else n
        sim.clocked.append(self)

    def begin(self):
        self.go = False

    def comb(self, go):
        self.go |= any(go)
        return self.v == 2 * self.n + 1 and not self.ctl.hold() and not self.ctl.rst()

    def clock(self):
        end = self.v == 2 * self.n + 1
        if self.go:
            self.v = 3
        elif self.ctl.rst():
            self.v = 0
        elif self.ctl.hold():
            pass
        elif self.v != 0 and not end:
            self.v += 2
        elif end:
            self.v = 0


class ScWaitB(Block):
    def __init__(self, sim, cond, ctl):
        self.sim, self.cond, self.ctl = sim, cond, ctl
        self.w, self.go, self.end = 0, False, False
        sim.clocked.append(self)

    def begin(self):
        self.go = False

    def comb(self, go):
        self.go |= any(go)
        self.end = bool(self.w) and self.sim.cond(self.cond)
        return self.end and not self.ctl.hold() and not self.ctl.rst()

    def clock(self):
        if self.go:
            self.w = 1
        elif self.ctl.rst():
            self.w = 0
        elif self.ctl.hold():
            pass
        elif self.end:
            self.w = 0


class ZyncB(Block):
    def __init__(self, sim, zync, ctl):
        self.sim, self.z = sim, zync
        self.state = State(sim, ctl)
        self.leaves = []  # (arbiter model, leaf index) per bind, set by the arbiters

    def request(self, k):
        cond = self.z.binds[k].cond
        return self.state.exit() and (cond is None or self.sim.cond(cond))

    def comb(self, go):
        s = self.state.exit()
        terms = []
        for k, bind in enumerate(self.z.binds):
            arb, leaf = self.leaves[k]
            terms.append(arb.ack(leaf) and (bind.cond is None or self.sim.cond(bind.cond)))
        grant = all(terms) if self.z.match_all else any(terms)
        if s and grant:
            self.sim.fire(self.z.items)
        self.state.enter |= any(go) or (s and not grant)
        return s and grant

    def grants(self, go):
        return frozenset([self])


class PipB(Block):
    def __init__(self, sim, pip, body, ctl, arb):
        self.sim, self.pip, self.body, self.ctl, self.arb = sim, pip, body, ctl, arb
        self.wait = State(sim, ctl)
        self.back = State(sim, ctl) if body.zc else None
        self.go_grants = ()
        self.go_states = ()  # per predecessor: the state that cuts it, or None
        self.entrance = False
        self.body_exit = False
        arb.pip = self
        sim.cached.append(self)
        sim.pips.append(self)

    def clear(self):
        self.entrance = self.body_exit = False

    def back_grants(self):
        return NONE if self.back else self.body.grants((NONE,))

    def set_go(self, go):
        self.go_grants = go
        self.go_states = (None,) * len(go)
        self.body.set_go((union(go) | self.back_grants(),))

    def cut(self, back, go):
        """Cuts the loops through grants: the back edge (when `back`) and
        each predecessor (when its flag in `go`) reach the entrance through
        states of their own."""
        if back:
            self.back = State(self.sim, self.ctl)
        self.go_states = tuple(State(self.sim, self.ctl) if cut else None for cut in go)

    def comb(self, go):
        entered = False
        for g, state in zip(go, self.go_states):
            if state:
                state.enter |= g
                g = state.exit()
            entered |= g
        reset = self.arb.spec.reset
        restart = self.pip.auto_restart and reset is not None and bool(self.sim.inp[reset])
        back = self.back.exit() if self.back else self.body_exit
        e = entered or back or self.wait.exit() or restart
        self.entrance = e
        self.sim.settle.append(e)
        r = self.arb.master_request()
        be = self.body.comb((e and r,))
        if self.back:
            self.back.enter |= be
        else:
            self.body_exit = be
            self.sim.settle.append(be)
        self.wait.enter |= e and not r
        return False


class ArbModel:
    def __init__(self, sim, name, spec, leaves):
        self.sim, self.name, self.spec = sim, name, spec
        self.leaves = leaves  # per leaf: (kind, ...), from leaf_order
        self.pip = None
        self.zyncs = {}  # leaf index -> (ZyncB, bind index)

    def priority(self, i):
        leaf = self.leaves[i]
        if leaf[0] == "user":
            return leaf[1]
        if leaf[0] == "pip":
            return leaf[1].priority
        return leaf[1].binds[leaf[2]].priority

    def request(self, i):
        leaf = self.leaves[i]
        if leaf[0] == "user":
            return bool(self.sim.inp[leaf[2]])
        if leaf[0] == "pip":
            return leaf[1].auto_req or bool(self.sim.inp[pip_request_input(self.name)])
        zync, k = self.zyncs[i]
        return zync.request(k)

    def master_request(self):
        return any(self.request(i) for i in range(len(self.leaves)))

    def ack(self, i):
        leaf = self.leaves[i]
        if leaf[0] == "zync" and leaf[1].binds[leaf[2]].auto_ack:
            return True
        if not self.request(i):
            return False
        if self.pip is not None and not self.pip.entrance:
            return False
        p = self.priority(i)
        for j in range(len(self.leaves)):
            if j == i or not self.request(j):
                continue
            q = self.priority(j)
            if q > p:
                return False
            if q == p and (self.spec.policy == NOT_ACK or (self.spec.policy == ACK_ONE and j < i)):
                return False
        return True


class Sim:
    """The model of one program."""

    def __init__(self, program):
        self.p = program
        self.clocked = []
        self.pips = []
        self.cached = []  # what settles with the cycle, cleared before it
        self.inp, self.reg = {}, dict(program.regs)
        self.writes = []
        self.settle = []
        self.arbs = {name: ArbModel(self, name, spec, leaves)
                     for (name, spec), leaves in zip(program.arbs.items(), leaf_order(program).values())}
        self.zync_blocks = {}
        top = Ctl(self)
        self.roots = [self.block(b, top) for b in program.blocks]
        for r in self.roots:
            r.set_go((NONE,))
        self.cut_grant_loops()
        for name, arb in self.arbs.items():
            for i, leaf in enumerate(arb.leaves):
                if leaf[0] == "zync":
                    zb = self.zync_blocks[id(leaf[1])]
                    arb.zyncs[i] = (zb, leaf[2])
        for zb in self.zync_blocks.values():
            for k, bind in enumerate(zb.z.binds):
                arb = self.arbs[bind.arb]
                i = next(i for i, (z, kk) in arb.zyncs.items() if z is zb and kk == k)
                zb.leaves.append((arb, i))

    def cut_grant_loops(self):
        """A grant follows the acknowledges of its (not auto_ack) arbiters,
        an arbiter with a pipeline acknowledges only when the pipeline's
        entrance fires, and the entrance follows the grants its go and its
        back edge can follow: an input of an entrance that closes a loop
        this way goes through a state."""
        def follows(grants):
            out = set()
            for zb in grants:
                for bind in zb.z.binds:
                    pip = self.arbs[bind.arb].pip
                    if not bind.auto_ack and pip is not None:
                        out.add(pip)
            return out
        # Per pipeline: the pipelines its back edge follows, then those each
        # predecessor follows.
        inputs = {p: [follows(p.back_grants())] + [follows(g) for g in p.go_grants] for p in self.pips}
        reach = {p: set() for p in self.pips}
        for p in self.pips:  # the pipelines p reaches, by search from each
            todo = [q for targets in inputs[p] for q in targets]
            while todo:
                q = todo.pop()
                if q not in reach[p]:
                    reach[p].add(q)
                    todo.extend(r for targets in inputs[q] for r in targets)
        for p in self.pips:
            closes = [any(q is p or p in reach[q] for q in targets) for targets in inputs[p]]
            p.cut(closes[0], closes[1:])

    # ---------------------------------------------------------------- construction

    def block(self, b, ctl):
        if isinstance(b, (Assign, *ZERO_CYCLE)):
            return Step(self, [b], ctl)
        if isinstance(b, Seq):
            return SeqB([self.block(i, ctl) for i in b.items])
        if isinstance(b, Par):
            direct = [i for i in b.items if isinstance(i, (Assign, *ZERO_CYCLE))]
            branches = [self.block(i, ctl) for i in b.items if not isinstance(i, (Assign, *ZERO_CYCLE))]
            return ParB(self, Step(self, direct, ctl) if direct else None, branches, b.sync, ctl)
        if isinstance(b, Cond):
            conds = [c for c, _ in b.branches]
            bodies = [self.block(x, ctl) for _, x in b.branches]
            if b.otherwise is not None:
                bodies.append(self.block(b.otherwise, ctl))
            return CondB(self, conds, bodies, b.otherwise is not None, b.sequential, ctl)
        if isinstance(b, Pick):
            conds = [c for c, _ in b.branches]
            bodies = [self.block(x, ctl) for _, x in b.branches]
            default = self.block(b.default, ctl) if b.default is not None else None
            return PickB(self, conds, bodies, default)
        if isinstance(b, While):
            body = self.block(b.body, ctl)
            return SWhileB(self, b.cond, body, ctl) if b.sequential else CWhileB(self, b.cond, body, ctl)
        if isinstance(b, DoWhile):
            return DoWhileB(self, b.cond, self.block(b.body, ctl), ctl)
        if isinstance(b, Counter):
            return CounterB(self, b.count, self.block(b.body, ctl), ctl)
        if isinstance(b, SyWait):
            return SyWaitB(self, b.cycles, ctl)
        if isinstance(b, ScWait):
            return ScWaitB(self, b.cond, ctl)
        if isinstance(b, Zync):
            zb = ZyncB(self, b, ctl)
            self.zync_blocks[id(b)] = zb
            return zb
        if isinstance(b, Pip):
            spec = self.p.arbs[b.arb]
            inner = Ctl(self, ctl, spec.hold, spec.reset)
            return PipB(self, b, self.block(b.body, inner), inner, self.arbs[b.arb])
        raise TypeError(b)

    # ---------------------------------------------------------------- values

    def cond(self, c):
        if isinstance(c, In):
            return bool(self.inp[c.name] & 1)
        if isinstance(c, Bit):
            return bool(self.reg[c.reg] >> c.bit & 1)
        return self.reg[c.reg] < c.value

    def value(self, s):
        if isinstance(s, Const):
            return s.value & MASK
        if isinstance(s, Inc):
            return (self.reg[s.reg] + 1) & MASK
        if isinstance(s, Xor):
            return (self.reg[s.reg] ^ s.value) & MASK
        if isinstance(s, Copy):
            return self.reg[s.reg]
        return self.inp[s.name] & MASK

    def fire(self, items):
        """The assignments of one step (zero-cycle branches choose theirs)."""
        for i in items:
            if isinstance(i, Assign):
                self.writes.append((i.reg, self.value(i.src), id(i)))
            elif isinstance(i, Zif):
                for c, inner in i.branches:
                    if self.cond(c):
                        self.fire(inner)
                        break
                else:
                    self.fire(i.otherwise or [])
            elif isinstance(i, Zswitch):
                sel = self.reg[i.reg]
                for v, inner in i.cases:
                    if v == sel:
                        self.fire(inner)
                        break
            else:
                raise TypeError(i)

    # ---------------------------------------------------------------- running

    def cycle(self, t):
        """Settles cycle t; returns the register writes (None on a conflict)."""
        previous = None
        for c in self.cached:
            c.clear()
        for _ in range(1000):
            self.writes, self.settle = [], []
            for c in self.clocked:
                c.begin()
            for r in self.roots:
                r.comb((t == 0,))
            if self.settle == previous:
                break
            previous = self.settle
        else:
            raise ModelError(f"control does not settle in cycle {t}")
        out = {}
        for reg, value, key in self.writes:
            if reg in out and out[reg][0] != value and out[reg][1] != key:
                return None
            out[reg] = (value, key)
        for c in self.clocked:
            c.clock()
        return {reg: v for reg, (v, _) in out.items()}

    def run(self, vectors):
        """Per cycle, every register's value; stops before the first cycle
        whose writes conflict. Returns (rows, conflict cycle or None)."""
        rows = []
        for t, v in enumerate(vectors):
            self.inp = v
            rows.append(dict(self.reg))
            writes = self.cycle(t)
            if writes is None:
                return rows, t
            self.reg.update(writes)
        return rows, None


def predict(program, vectors):
    """(rows, conflict cycle) for `program` under `vectors` (each maps every
    input to its value in that cycle)."""
    return Sim(program).run(vectors)
