"""Stateful fuzzing of the whole Python API.

A hypothesis state machine calls every `ModelArena` method, `Slice`,
`BackendVerilog` and `emit` in random orders with random arguments: good
ones most of the time (so that designs grow, compile and get written), and
bad ones: wrong types, huge and negative ints, awkward and long names,
identifiers of other arenas and of models handed over to a backend, objects
whose own __index__ raises.

Invariants:
- nothing crashes or hangs (a native crash or hang kills the run);
- every exception is a TypeError, ValueError, OverflowError, IndexError,
  RuntimeError, OSError, the fatal error class, or the exception of the
  user's own __index__; after a fatal error the model is discarded;
- a successful `emit` writes Verilog that iverilog compiles, Verilator lints
  and slang elaborates (for a sample of the emitted designs).

Arguments are made from the method's parameter names (`PARAMETERS`): a new
method is fuzzed as soon as it exists, and a parameter name the table does
not know fails `test_every_parameter_has_a_strategy`; teach it with one line.

The run is short by default (VELORA_FUZZ_EXAMPLES, VELORA_FUZZ_STEPS and
VELORA_FUZZ_TOOL_CHECKS, the designs per example judged by the tools, set it); `make fuzz` runs it long.
"""
import faulthandler
import gc
import os
import re
import shutil
import tempfile
import threading
import warnings
from pathlib import Path

import pytest

if os.environ.get("CI") == "true":
    import hypothesis  # noqa: F401 - in CI a missing hypothesis fails the run
else:
    pytest.importorskip("hypothesis")
from hypothesis import HealthCheck, event, settings  # noqa: E402
from hypothesis import strategies as st  # noqa: E402
from hypothesis.stateful import RuleBasedStateMachine, invariant, rule  # noqa: E402

import _velora  # noqa: E402
from verilog_tools import (EXPRESSION_SLANG_WARNINGS, EXPRESSION_VERILATOR_WARNINGS, HAVE_IVERILOG,  # noqa: E402
                           HAVE_SLANG, HAVE_VERILATOR, identifier_chars, iverilog_check, lint, slang_check)

EXAMPLES = int(os.environ.get("VELORA_FUZZ_EXAMPLES", "30"))
STEPS = int(os.environ.get("VELORA_FUZZ_STEPS", "60"))
# Emitted designs per example judged by the tools (the first ones).
TOOL_CHECKS = int(os.environ.get("VELORA_FUZZ_TOOL_CHECKS", "1"))
# A call that takes longer than this has hung: the process dumps its stacks
# and exits.
HANG_SECONDS = 120

ALLOWED = (TypeError, ValueError, OverflowError, IndexError, RuntimeError, OSError)

# Random designs choose their own names, leave registers unassigned and
# compare with constants; the warnings this causes are theirs, not the text's.
FUZZ_VERILATOR_WARNINGS = {
    **EXPRESSION_VERILATOR_WARNINGS,
    "CMPCONST": "comparisons with constants the random design chose",
    "UNSIGNED": "comparisons with constants the random design chose",
    "SYMRSVDWORD": "a chosen name that is a C++ keyword",
    "UNDRIVEN": "components the random design never assigns",
    "UNOPTFLAT": "combinational loops the random design made (a wire assigned from itself)",
    "UNUSEDPARAM": "unused parameters",
}


class UserIndexError(Exception):
    """Raised by a user's own __index__; must reach the caller unchanged."""


class BadIndex:
    def __index__(self):
        raise UserIndexError("from __index__")


def is_fatal(exc):
    return not isinstance(exc, Exception) and type(exc).__name__ == "FatalError"


# ---------------------------------------------------------------- values

AWKWARD = ["a b", "x\\y", "ünï", "new\nline", 'q"', "*/", "/*", "`x", "#", "*", "module", "always", "logic", "",
           "1x", "$x", "clk", "mrst", "a.b", "a/b", "..", "a\0b", "WIRE_clk_1", "MODULE_top_0", "IO_OUT_x",
           'x(); initial $display("INJECTED"); endmodule\nmodule y']

simple_names = st.sampled_from(["a", "b", "r", "w", "x", "top", "sub", "s", "v", "m"])
names = st.one_of(
    *[simple_names] * 9,
    st.sampled_from(AWKWARD),
    st.sampled_from(AWKWARD),
    st.text(max_size=12),
    st.text(alphabet="ab_", min_size=200, max_size=300),
)
# The names of grown designs: long names too, but not so long that the
# names generated from them exceed the limit (which discards the model).
design_names = st.one_of(
    *[simple_names] * 9,
    st.sampled_from(AWKWARD),
    st.sampled_from(AWKWARD),
    st.text(max_size=12),
    st.text(alphabet="ab_", min_size=40, max_size=80),
)
widths = st.one_of(st.integers(1, 16), st.integers(1, 130), st.sampled_from(
    [0, -1, 65, 2**31 - 1, 2**31, -(2**31), -(2**31) - 1, 2**40]))
index_widths = st.one_of(st.integers(1, 6), st.sampled_from([0, -2, 28, 29, 64, 2**31 - 1, 2**31]))
big_ints = st.one_of(st.integers(-5, 300), st.integers(), st.sampled_from([2**64 - 1, 2**64, -(2**100), 10**40]))
junk = st.one_of(st.none(), st.just("x"), st.floats(allow_nan=True), st.just(b"x"), st.just([1, 2]),
                 st.just(BadIndex()), st.just(object()), st.just(True), st.integers(-3, 3))


top_file_names = st.one_of(*[st.just("top")] * 6, names, junk)


def maybe_junk(strategy, p_junk=8):
    """`strategy` most of the time, a value of any type now and then."""
    return st.one_of(*([strategy] * p_junk), junk)


class Need:
    """An argument the machine fills from its state at call time."""

    def __init__(self, what):
        self.what = what


class SliceArgs:
    """A Slice made at call time from bounds that may be refused."""

    def __init__(self, start, stop):
        self.start, self.stop = start, stop


def slices():
    bounds = st.one_of(st.integers(-2, 20), st.sampled_from([2**31 - 1, -(2**31), 2**31, BadIndex()]))
    return st.builds(lambda a, b: _velora.Slice(a, b), st.integers(-1, 16), st.integers(-1, 20)) | \
        st.builds(SliceArgs, bounds, bounds)


def ident_of(cls):
    return Need(cls)


operands = st.one_of(st.just(Need("HcpIdent")), st.just(Need("HcpIdent")), big_ints)
optional_slices = st.one_of(st.none(), slices())
enum_members = {e: st.one_of(st.sampled_from(list(getattr(_velora, e))), st.integers(-2, 30), junk)
                for e in ("LogicOp", "ArbSamePriPolicy", "ArbLockedChannel")}

small_ints = st.one_of(st.integers(-2, 6), st.sampled_from([2**31, 2**63, 2**64]))
field_names = st.one_of(st.sampled_from(["a", "b", "f"]), names)
selectors = st.lists(st.one_of(
    st.tuples(st.just("static"), st.lists(small_ints, min_size=1, max_size=1), st.just([])),
    st.tuples(st.just("dyn"), st.just([]), st.lists(st.just(Need("HcpIdent")), min_size=1, max_size=1)),
    st.tuples(st.just("cus"), st.just([]), st.lists(st.just(Need("HcpIdent")), min_size=1, max_size=3)),
    st.tuples(st.just("reduce"), st.just([]), st.just([])),
    st.tuples(st.sampled_from(["x", "static", "dyn"]), st.lists(small_ints, max_size=2),
              st.lists(st.just(Need("HcpIdent")), max_size=2)),
    junk), max_size=3)


class SelectAnswer:
    """A selection function of a Karray read, made at call time, that
    answers `result` (raises it, when it is an exception)."""

    def __init__(self, result):
        self.result = result


def select_fn(result):
    def fn(*args):
        if isinstance(result, BaseException):
            raise result
        return result
    return fn


select_fns = st.one_of(st.none(), st.lists(st.one_of(
    st.none(), st.just(SelectAnswer(UserIndexError("from a select fn"))), st.just(SelectAnswer(None)),
    st.just(SelectAnswer((Need("HcpIdent"), []))), junk), max_size=3))

# Parameter name -> what to pass. Teach a new parameter name here.
PARAMETERS = {
    "name": names,
    "io_name": names,
    "bit_width": widths,
    "index_width": index_widths,
    "init_val": big_ints,
    "limbs": st.one_of(st.lists(big_ints, max_size=4), st.just("12"), st.just([BadIndex()])),
    "is_read": st.booleans(),
    "is_input": st.booleans(),
    "priority": st.one_of(st.integers(-5, 200), st.sampled_from([None, 2**31 - 1, 2**31, BadIndex()])),
    "src": st.one_of(st.just(Need("HcpIdent")), big_ints),
    "src_slice": st.one_of(st.none(), slices()),
    "des_slice": st.one_of(st.none(), slices()),
    "hcp_i": ident_of("HcpIdent"),
    "des_i": ident_of("HcpIdent"),
    "reg_i": ident_of("HcpIdent"),
    "wire_i": ident_of("HcpIdent"),
    "reset_val_i": ident_of("HcpIdent"),
    "default_val_i": ident_of("HcpIdent"),
    "master_mem_blk_i": ident_of("HcpIdent"),
    "index_ident": ident_of("HcpIdent"),
    "module_i": ident_of("ModuleIdent"),
    "block_i": ident_of("FlowBlockIdent"),
    # expressions and combinational generators
    "op": enum_members["LogicOp"],
    "a": operands,
    "b": operands,
    "if_true": operands,
    "if_false": operands,
    "a_slice": optional_slices,
    "b_slice": optional_slices,
    "true_slice": optional_slices,
    "false_slice": optional_slices,
    "sig_slice": slices(),
    "c": widths,
    "width": st.one_of(st.none(), widths),
    "amount": st.one_of(st.integers(-20, 20), st.sampled_from([2**63 - 1, -(2**63), 2**63])),
    "terms": st.just(Need("terms")),
    "bits": st.just(Need("terms")),
    "sig_i": ident_of("HcpIdent"),
    # conditions and flow blocks
    "cond_i": ident_of("HcpIdent"),
    "cond_slice": optional_slices,
    "state_i": ident_of("HcpIdent"),
    "match_val": st.one_of(st.integers(-2, 20), st.sampled_from([2**31 - 1, 2**31])),
    # complex components
    "arb_i": ident_of("CcpIdent"),
    "cnt_i": ident_of("CcpIdent"),
    "policy": enum_members["ArbSamePriPolicy"],
    "channel": enum_members["ArbLockedChannel"],
    "idx": st.one_of(st.integers(-1, 6), st.sampled_from([2**32, 2**64])),
    "src_i": ident_of("HcpIdent"),
    "addend_i": ident_of("HcpIdent"),
    "addend_slice": optional_slices,
    "enable_i": st.one_of(st.none(), st.just(Need("HcpIdent"))),
    "enable_slice": optional_slices,
    # loops and waits
    "last_loop_cnt": st.one_of(st.integers(-2, 8), st.sampled_from([2**31 - 1, 2**31])),
    "cycle": st.one_of(st.integers(-2, 8), st.sampled_from([2**31 - 1, 2**31])),
    # arrays of records
    "karray_i": ident_of("CcpIdent"),
    "dst_i": ident_of("CcpIdent"),
    "shape": st.one_of(st.lists(st.integers(0, 4), max_size=3), st.lists(small_ints, max_size=2), junk),
    "fields": st.one_of(st.lists(st.tuples(field_names, widths), max_size=3), junk),
    "backing": st.one_of(st.sampled_from([0, 6]), st.integers(-1, 14), junk),
    "coord": st.one_of(st.lists(st.integers(-1, 4), max_size=3), junk),
    "field": field_names,
    "value": operands,
    "sel": selectors,
    "dst_sel": selectors,
    "src_sel": selectors,
    "fns": select_fns,
    "src_fns": select_fns,
    "sources": st.one_of(st.lists(st.tuples(st.one_of(st.none(), field_names), operands), max_size=3), junk),
    "expect_clocked": st.booleans(),
    # zync blocks and pipeline stages
    "auto_ack": st.one_of(st.none(), st.booleans(), junk),
    "auto_req": st.one_of(st.none(), st.booleans(), junk),
    "auto_restart": st.one_of(st.none(), st.booleans(), junk),
    "match_all": st.one_of(st.booleans(), junk),
    "binds": st.one_of(st.lists(st.one_of(
        st.tuples(st.just(Need("CcpIdent")), st.one_of(st.none(), st.integers(-3, 20), st.just(2**31)),
                  st.booleans(), st.one_of(st.none(), st.just(Need("HcpIdent")))),
        st.tuples(st.just(Need("CcpIdent")), st.none(), st.booleans()),
        junk), max_size=3), junk),
}

# The same parameter name with another meaning in one method.
PARAMETER_OVERRIDES = {
    ("karray_assign_k2k", "src_i"): ident_of("CcpIdent"),
}


def strategy_for(method, param):
    return PARAMETER_OVERRIDES.get((method, param), PARAMETERS[param])


def signature_params(method):
    """The parameter names of a method from its text signature."""
    text = method.__text_signature__ or "()"
    inner = text[text.index("(") + 1:text.rindex(")")]
    params = []
    for part in inner.split(","):
        part = part.strip().split("=")[0].strip()
        if part and part not in ("$self", "/", "*"):
            params.append(part)
    return params


ARENA_METHODS = sorted(n for n in dir(_velora.ModelArena) if not n.startswith("_"))


def test_every_parameter_has_a_strategy():
    unknown = {(m, p) for m in ARENA_METHODS for p in signature_params(getattr(_velora.ModelArena, m))
               if p not in PARAMETERS and (m, p) not in PARAMETER_OVERRIDES}
    assert not unknown, f"teach PARAMETERS these parameters: {sorted(unknown)}"


# ---------------------------------------------------------------- the machine


class Owner:
    """A live ModelArena or BackendVerilog, with the identifiers it made."""

    def __init__(self, obj, arbitrated=False):
        self.obj = obj
        # Whether the model holds a closed zync block or pipeline stage.
        self.arbitrated = arbitrated


class ApiMachine(RuleBasedStateMachine):
    def __init__(self):
        super().__init__()
        self.arenas = [Owner(_velora.ModelArena())]
        self.backends = []
        # Identifiers by class, with the arena object that made them (which
        # may be discarded or handed over since).
        self.idents = {"HcpIdent": [], "ModuleIdent": [], "FlowBlockIdent": [], "CcpIdent": []}
        self.out_dir = Path(tempfile.mkdtemp(prefix="velora_fuzz_"))
        self.tool_checks_left = TOOL_CHECKS
        self.arbitrated_checked = False
        self.tops = {}  # id(arena object) -> the top module grow_a_design set
        self._warnings = warnings.catch_warnings()
        self._warnings.__enter__()
        warnings.simplefilter("ignore")

    def teardown(self):
        self._warnings.__exit__(None, None, None)
        shutil.rmtree(self.out_dir, ignore_errors=True)
        # Releasing every model, broken ones included, must not crash.
        self.arenas.clear()
        self.backends.clear()

    # ---- calls

    def guarded(self, owner, pool, fn, *args, **kwargs):
        """Calls `fn`, checking the exception invariant; discards the owner
        after a fatal error. Returns (result, ok)."""
        faulthandler.dump_traceback_later(HANG_SECONDS, exit=True)
        try:
            return fn(*args, **kwargs), True
        except ALLOWED as e:
            if getattr(fn, "__name__", "") in ("emit", "build_flow"):
                event(f"{fn.__name__}: {type(e).__name__}: {str(e)[:60]}")
            return None, False
        except UserIndexError:
            return None, False
        except BaseException as e:  # noqa: BLE001 - the invariant is about the class
            if is_fatal(e):
                event(f"fatal in {getattr(fn, '__name__', fn)}: {str(e)[:60]}")
                if owner is not None and owner in pool:
                    pool.remove(owner)
                    self.tops.pop(id(owner.obj), None)
                return None, False
            raise AssertionError(f"unexpected {type(e).__name__}: {e}") from e
        finally:
            faulthandler.cancel_dump_traceback_later()

    def fill(self, data, value, owner):
        """Resolves `Need` markers and `SliceArgs` into real arguments, also
        inside lists and tuples."""
        if isinstance(value, list):
            return [self.fill(data, v, owner) for v in value]
        if isinstance(value, tuple):
            return tuple(self.fill(data, v, owner) for v in value)
        if isinstance(value, SelectAnswer):
            return select_fn(self.fill(data, value.result, owner))
        if isinstance(value, SliceArgs):
            return _velora.Slice(value.start, value.stop)
        if isinstance(value, Need) and value.what == "terms":
            count = data.draw(st.integers(0, 4))
            return [(self.fill(data, Need("HcpIdent"), owner), data.draw(slices().filter(
                lambda x: isinstance(x, _velora.Slice)))) for _ in range(count)]
        if isinstance(value, Need):
            pool = self.idents[value.what]
            mine = [i for (i, o) in pool if o is owner.obj]
            choice = data.draw(st.integers(0, 9))
            if mine and choice < 8:
                return data.draw(st.sampled_from(mine))
            if pool and choice < 9:
                return data.draw(st.sampled_from(pool))[0]
            return data.draw(junk)
        return value

    def record(self, result, owner):
        if type(result).__name__ in self.idents:
            self.idents[type(result).__name__].append((result, owner.obj))

    @rule(data=st.data())
    def call_arena_method(self, data):
        if not self.arenas:
            self.arenas.append(Owner(_velora.ModelArena()))
        owner = data.draw(st.sampled_from(self.arenas))
        method = data.draw(st.sampled_from(ARENA_METHODS))
        params = signature_params(getattr(_velora.ModelArena, method))
        args = []
        for p in params:
            strategy = strategy_for(method, p)
            raw = strategy if isinstance(strategy, Need) else data.draw(strategy, label=p)
            try:
                args.append(self.fill(data, raw, owner))
            except ALLOWED + (UserIndexError,):
                return  # a bad Slice was refused at its own construction
        by_keyword = data.draw(st.booleans())
        call = getattr(owner.obj, method)
        if by_keyword:
            result, ok = self.guarded(owner, self.arenas, call, **dict(zip(params, args)))
        else:
            result, ok = self.guarded(owner, self.arenas, call, *args)
        if ok:
            self.record(result, owner)

    @rule(data=st.data())
    def grow_a_design(self, data):
        if self.arenas:
            self.grow(data.draw(st.sampled_from(self.arenas)), data)

    def grow(self, owner, data):
        """The calls of a well-formed design, so that emission is reached: a
        top module (made and set once per model), optionally a sub-module,
        components, an arbiter, assignments, ports, and a sequence block,
        maybe inside a pipeline stage and with zync blocks."""
        a = owner.obj

        def call(fn, *args):
            result, ok = self.guarded(owner, self.arenas, fn, *args)
            if ok:
                self.record(result, owner)
            return result, ok

        top = self.tops.get(id(a))
        if top is None:
            top, ok = call(a.mk_module, data.draw(design_names))
            if not ok or not call(a.set_top_module, top)[1]:
                return
            self.tops[id(a)] = top
        if not call(a.track_module_at_com_init, top)[1]:
            return
        scopes = [top]
        if data.draw(st.booleans()):
            child, ok = call(a.mk_module, data.draw(design_names))
            if not ok or not call(a.track_module_at_com_init, child)[1]:
                return
            scopes.append(child)
        if data.draw(st.booleans()):
            call(a.mk_arb, data.draw(design_names), data.draw(st.sampled_from(list(_velora.ArbSamePriPolicy))))
        made = []
        for _ in range(data.draw(st.integers(0, 4))):
            kind = data.draw(st.sampled_from(["reg", "wire", "val"]))
            w = data.draw(st.integers(1, 10))
            if kind == "reg":
                h, ok = call(a.mk_reg, data.draw(design_names), w)
            elif kind == "wire":
                h, ok = call(a.mk_wire, data.draw(design_names), w)
            else:
                h, ok = call(a.mk_val, data.draw(design_names), w, data.draw(st.integers(0, 99)))
            if not ok:
                return
            made.append(h)
        pool = [i for (i, o) in self.idents["HcpIdent"] if o is a]
        assignable = [h for h in made if h.hw_type != "VAL"]
        for h in assignable:
            if pool and data.draw(st.booleans()):
                call(a.gen_basic_assign, h, data.draw(st.sampled_from(pool)))
        for h in made:
            if data.draw(st.integers(0, 3)) == 0:
                call(a.mark_as_io, h, data.draw(st.booleans()), data.draw(design_names))
        for m in reversed(scopes):
            if not call(a.untrack_module_at_com_init, m)[1]:
                return
        if assignable and data.draw(st.booleans()):
            # A sequence of assignments in the top module, maybe a pipeline
            # stage around it and zync blocks around some assignments.
            if not call(a.track_module_at_flow_init, top)[1]:
                return
            arbs = [i for (i, o) in self.idents["CcpIdent"] if o is a]
            if arbs and data.draw(st.integers(0, 2)) == 0:
                pip, ok = call(a.mk_flow_block_pip, data.draw(design_names), data.draw(st.sampled_from(arbs)),
                               data.draw(st.one_of(st.none(), st.integers(0, 20))), data.draw(st.booleans()),
                               data.draw(st.booleans()))
                if not ok or not self.in_block(a, pip, call, lambda: self.grow_sequence(owner, pool, assignable,
                                                                                         arbs, data, call)):
                    return
                owner.arbitrated = True
                event("a zync block or pipeline stage closed")
            elif not self.grow_sequence(owner, pool, assignable, arbs, data, call):
                return
            call(a.untrack_module_at_flow_init, top)

    def in_block(self, a, block, call, body):
        """Opens `block`, runs `body`, checks and closes the block; False when
        a step failed (the block may be left open)."""
        if not call(a.initialize_flow_block, block)[1] or not body():
            return False
        call(a.check_flow_block_prefinalize, block)
        return call(a.finalize_flow_block, block)[1]

    def grow_sequence(self, owner, pool, assignable, arbs, data, call):
        """A sequence block of assignments, some of them inside zync blocks
        bound to arbiters of the model."""
        a = owner.obj
        def assign():
            src = data.draw(st.one_of(st.integers(-2, 300), st.sampled_from(pool)))
            call(a.gen_basic_assign, data.draw(st.sampled_from(assignable)), src)
            return True

        def body():
            for _ in range(data.draw(st.integers(1, 3))):
                if not arbs or data.draw(st.booleans()):
                    assign()
                    continue
                if data.draw(st.booleans()):
                    zync, ok = call(a.mk_flow_block_zync, data.draw(design_names), data.draw(st.sampled_from(arbs)),
                                    data.draw(st.one_of(st.none(), st.integers(0, 20))), data.draw(st.booleans()))
                else:
                    binds = data.draw(st.lists(st.tuples(
                        st.sampled_from(arbs), st.one_of(st.none(), st.integers(0, 20)), st.booleans(),
                        st.one_of(st.none(), st.sampled_from(pool))), min_size=1, max_size=3))
                    zync, ok = call(a.mk_flow_block_zync_multi, data.draw(design_names), binds,
                                    data.draw(st.booleans()))
                if not ok or not self.in_block(a, zync, call, assign):
                    return False
                owner.arbitrated = True
                event("a zync block or pipeline stage closed")
            return True

        block, ok = call(a.mk_flow_block_seq, data.draw(design_names))
        return ok and self.in_block(a, block, call, body)

    @rule(data=st.data())
    def make_a_slice(self, data):
        a, b = data.draw(st.tuples(big_ints | junk, big_ints | junk))
        self.guarded(None, [], _velora.Slice, a, b)

    @rule(data=st.data())
    def hand_over(self, data):
        """BackendVerilog(arena): the model moves to the backend; the arena
        object is left with a fresh model."""
        if not self.arenas:
            return
        owner = data.draw(st.sampled_from(self.arenas))
        self.hand_over_owner(owner, owner.obj if data.draw(st.integers(0, 9)) else data.draw(junk))

    @rule(data=st.data())
    def build_hand_over_and_emit(self, data):
        """set_top_module, build_flow, hand-over and emit in one go."""
        if not self.arenas:
            return
        owner = data.draw(st.sampled_from(self.arenas))
        a = owner.obj
        for _ in range(data.draw(st.integers(1, 3))):
            if owner in self.arenas:
                self.grow(owner, data)
        if owner not in self.arenas:
            return
        self.guarded(owner, self.arenas, a.build_flow)
        if owner not in self.arenas:
            return
        self.hand_over_owner(owner)
        self.emit_with(self.backends[-1] if self.backends else None, data)

    def hand_over_owner(self, owner, arg=None):
        """`BackendVerilog(arg)`, by default of the owner's arena."""
        backend, ok = self.guarded(owner, self.arenas, _velora.BackendVerilog, owner.obj if arg is None else arg)
        if ok:
            self.tops.pop(id(owner.obj), None)
            # The identifiers made so far belong to the backend's model now.
            for pool in self.idents.values():
                for k, (i, o) in enumerate(pool):
                    if o is owner.obj:
                        pool[k] = (i, backend)
            self.backends.append(Owner(backend, owner.arbitrated))
            owner.arbitrated = False

    @rule(data=st.data())
    def emit(self, data):
        if self.backends:
            self.emit_with(data.draw(st.sampled_from(self.backends)), data)

    def emit_with(self, owner, data):
        if owner is None:
            return
        out = Path(tempfile.mkdtemp(dir=self.out_dir))
        top_file = data.draw(top_file_names)
        out_arg = str(out) if data.draw(st.integers(0, 9)) else data.draw(st.one_of(st.just(str(out / "missing")),
                                                                                     junk))
        _, ok = self.guarded(owner, self.backends, owner.obj.emit, out_arg, top_file)
        event(f"emit {'succeeded' if ok else 'refused'}")
        if ok and owner.arbitrated:
            event("emit succeeded with zync blocks or pipeline stages")
        if ok:
            self.check_written(owner, out, top_file)

    def check_written(self, owner, out, top_file):
        files = sorted(out.glob("*.v"))
        assert files, "emit succeeded without writing a file"
        for f in out.rglob("*"):
            assert f.parent == out, f"{f} written outside the output directory"
        if owner.arbitrated and not self.arbitrated_checked:
            # The first design with zync blocks or pipeline stages of the
            # example is judged as well, beyond the budget.
            self.arbitrated_checked = True
        elif self.tool_checks_left > 0:
            self.tool_checks_left -= 1
        else:
            return
        event("emitted design checked by the tools")
        text = (out / f"{top_file}.v").read_text(encoding="ascii")
        top = re.search(r"^module (\S+ ?)\(", text, flags=re.M).group(1)
        work = Path(tempfile.mkdtemp(dir=self.out_dir))
        if HAVE_IVERILOG or os.environ.get("CI") == "true":
            iverilog_check(files, work, top=identifier_chars(top))
        if HAVE_VERILATOR or os.environ.get("CI") == "true":
            lint(files, top=identifier_chars(top), allowed=FUZZ_VERILATOR_WARNINGS)
        if HAVE_SLANG or os.environ.get("CI") == "true":
            slang_check(files, top=top, allowed=EXPRESSION_SLANG_WARNINGS)

    @rule(data=st.data())
    def call_from_another_thread(self, data):
        """Objects are bound to their thread: another thread is refused with
        the fatal error, and the model is discarded."""
        if not self.arenas:
            return
        owner = data.draw(st.sampled_from(self.arenas))
        seen = []

        def worker():
            try:
                owner.obj.get_asm_pri_val()
                seen.append(None)
            except BaseException as e:  # noqa: BLE001
                seen.append(e)

        # A collection of garbage on the worker would release models of
        # earlier examples there (which leaks them, as it must): collect now.
        gc.collect()
        gc.disable()
        try:
            t = threading.Thread(target=worker)
            t.start()
            t.join(HANG_SECONDS)
        finally:
            gc.enable()
        assert not t.is_alive()
        assert seen and is_fatal(seen[0]), seen
        self.arenas.remove(owner)
        self.tops.pop(id(owner.obj), None)

    @rule()
    def drop_an_arena(self):
        """Releasing a model (whatever state it is in) must not crash."""
        if len(self.arenas) > 1:
            self.tops.pop(id(self.arenas.pop(0).obj), None)

    @rule()
    def new_arena(self):
        if len(self.arenas) < 3:
            self.arenas.append(Owner(_velora.ModelArena()))

    @invariant()
    def live_arenas_answer(self):
        # After every step, whatever failed before, a live arena is free
        # (not left borrowed) and answers.
        for owner in self.arenas:
            assert owner.obj.get_asm_pri_mode() in ("Auto", "Manual")


ApiMachine.TestCase.settings = settings(
    max_examples=EXAMPLES,
    stateful_step_count=STEPS,
    deadline=None,
    derandomize=os.environ.get("VELORA_FUZZ_RANDOM") != "1",
    suppress_health_check=list(HealthCheck),
    print_blob=True,
)
test_api_state_machine = ApiMachine.TestCase
