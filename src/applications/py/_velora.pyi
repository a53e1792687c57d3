"""Native core of the Velora hardware construction language.

A front end describes a design through one `ModelArena`: modules, components
(registers, wires, constants, memories, expressions), assignments and nested
flow blocks; `ModelArena.build_flow` compiles the flow blocks into control
hardware and `BackendVerilog(arena).emit(...)` writes one Verilog file per
module.

Failures: ValueError and TypeError for bad input (OverflowError for an int out
of range); RuntimeError "Already borrowed" for a call made while another call
on the same object runs; and, for a violated invariant of the model, an
exception of the class named "_velora.FatalError" (not a module attribute),
derived from BaseException and not from Exception, so `except Exception` lets
it through; the model must be discarded after it.
"""

from collections.abc import Callable, Sequence
from enum import IntEnum
from typing import Final, TypeAlias, final

# A selection function of a Karray "reduce" selector: called with the left
# candidate's fields, the indices it stands for, the right candidate's fields
# and indices, and the tree level; returns the 1-bit select (1 chooses the left
# candidate) and extra (field name, signal) pairs of the merged candidate. A
# candidate without a partner (the last of an odd count whose merged peers
# gained fields, or the only element of its dimension) is passed as both left
# and right; the fields the extras add are added to it.
_SelectFn: TypeAlias = Callable[
    [list[tuple[str, HcpIdent]], list[int], list[tuple[str, HcpIdent]], list[int], int],
    tuple[HcpIdent, Sequence[tuple[str, HcpIdent]]],
]

# ---------------------------------------------------------------- value classes

@final
class HcpIdent:
    """A hardware component: a snapshot of its identifier, handed back to
    the `ModelArena` methods. Made only by `ModelArena` methods; objects
    compare by identity, compare `global_id` values instead."""

    @property
    def global_id(self) -> int:
        """The component's id, unique in the process."""
    @property
    def hw_type(self) -> str:
        """The component kind as printed: "REG", "WIRE", "VAL", "EXPR", ..."""
    @property
    def sensitive_type(self) -> str:
        """"clocked", "combinational" or "read_only"."""
    @property
    def clocked(self) -> bool:
        """True exactly when `sensitive_type` is "clocked"."""

@final
class ModuleIdent:
    """A module; made only by `ModelArena.mk_module`."""

    @property
    def global_id(self) -> int:
        """The module's id, unique in the process."""
    @property
    def depth_level(self) -> int:
        """The depth of the module trace stack when the module was made."""

@final
class FlowBlockIdent:
    """A flow block; made only by the `mk_flow_block_*` factories."""

    @property
    def global_id(self) -> int:
        """The block's id, unique in the process."""
    @property
    def block_type(self) -> str:
        """The block kind as printed: "SEQUENTIAL", "PARALLEL", "COND_IF", ..."""

@final
class CcpIdent:
    """A complex component: an arbiter, a Karray or a dynamic counter."""

    @property
    def global_id(self) -> int:
        """The component's id, unique in the process."""
    @property
    def ccp_type(self) -> str:
        """"ARB", "KARRAY" or "DCNT"."""

@final
class Slice:
    """The bit range [start, stop) of a signal; -1 stands for an absent
    bound, and a slice that is not valid selects the whole signal."""

    def __init__(self, start: int = -1, stop: int = -1) -> None: ...
    @property
    def start(self) -> int:
        """The first bit, or -1."""
    @property
    def stop(self) -> int:
        """One past the last bit, or -1."""
    @property
    def size(self) -> int:
        """stop - start."""
    def is_valid(self) -> bool:
        """True when 0 <= start < stop."""

# ---------------------------------------------------------------- the model

@final
class ModelArena:
    """One design under description. Bound to the thread that made it; a
    call made while another call on it runs raises RuntimeError "Already
    borrowed"."""

    def __init__(self) -> None: ...

    # ---- modules and the module trace stack
    def mk_module(self, name: str) -> ModuleIdent:
        """Creates a module; returns its ModuleIdent. Track it at the component
        stage to give it components, sub-modules and ports."""
    def set_top_module(self, module_i: ModuleIdent) -> None:
        """Makes the module the top of the design (once per model): build_flow
        starts from it and emit writes it as the top file. Returns None."""
    def track_module_at_com_init(self, module_i: ModuleIdent) -> None:
        """Opens the module's component stage: new components go into it and new
        modules become its sub-modules. Returns None."""
    def track_module_at_flow_init(self, module_i: ModuleIdent) -> None:
        """Opens the module's flow stage: the flow blocks and assignments made
        until it is untracked describe its behaviour. Returns None."""
    def untrack_module_at_com_init(self, module_i: ModuleIdent) -> None:
        """Closes the component stage opened last (it must be this module's) and
        links the module under the module tracked before it. Returns None."""
    def untrack_module_at_flow_init(self, module_i: ModuleIdent) -> None:
        """Closes the flow stage opened last (it must be this module's).
        Returns None."""
    def module_verilog_name(self, module_i: ModuleIdent) -> str:
        """Returns the module's Verilog name, its global name (for example
        MODULE_top_0)."""

    # ---- components
    def mk_reg(self, name: str, bit_width: int) -> HcpIdent:
        """Creates a register of bit_width bits, clocked by clk, in the current
        module; returns its HcpIdent. It keeps its value until assigned."""
    def mk_wire(self, name: str, bit_width: int) -> HcpIdent:
        """Creates a combinational wire of bit_width bits in the current module;
        returns its HcpIdent. It is 0 (or its set default) when not assigned."""
    def mk_val(self, name: str, bit_width: int, init_val: int) -> HcpIdent:
        """Creates a constant of bit_width bits holding init_val (0 to 2**64 - 1,
        cut to the width); returns its HcpIdent."""
    def mk_val_vv(self, name: str, bit_width: int, limbs: Sequence[int]) -> HcpIdent:
        """Creates a constant of any width from 64-bit limbs, least significant
        first, cut to bit_width bits; returns its HcpIdent."""
    def mk_mem_blk(self, name: str, bit_width: int, index_width: int) -> HcpIdent:
        """Creates a memory of 2**index_width words of bit_width bits, read and
        written through mk_mem_ele ports; returns its HcpIdent."""
    def mk_mem_ele(
        self, name: str, master_mem_blk_i: HcpIdent, index_ident: HcpIdent, bit_width: int, is_read: bool
    ) -> HcpIdent:
        """Creates a port of the memory at the address index_ident: a read port
        when is_read is true, else a write port to assign; returns its HcpIdent."""
    def mark_as_io(self, hcp_i: HcpIdent, is_input: bool, io_name: str) -> None:
        """Makes the component a port of its module named io_name: an input when
        is_input is true, else an output (a later mark replaces it). Returns None."""
    def is_marked_as_io(self, hcp_i: HcpIdent) -> bool:
        """Returns True when the component has been marked as a port."""
    def get_hw_bit_sz(self, hcp_i: HcpIdent) -> int:
        """Returns the width of the component in bits."""
    def set_reg_reset(self, reg_i: HcpIdent, reset_val_i: HcpIdent) -> None:
        """Gives the register its reset value (once): the register takes it while
        the master reset mrst is 1. Returns None."""
    def set_wire_default(self, wire_i: HcpIdent, default_val_i: HcpIdent) -> None:
        """Gives the wire the value it takes in the cycles in which nothing assigns
        it (once; without one it is 0). Returns None."""
    def hcp_verilog_name(self, hcp_i: HcpIdent) -> str:
        """Returns the component's name in the emitted Verilog (its global name,
        for example REG_count_12, or its port name)."""
    def gen_basic_assign(
        self, des_i: HcpIdent, src: HcpIdent | int, src_slice: Slice | None = None, des_slice: Slice | None = None
    ) -> None:
        """Assigns src (a component or an int) to des_i, over the given slices:
        a step of the open flow block, or, outside every block, in every cycle.
        Returns None; a source of another width is resized with a warning.

        An int source becomes a constant as wide as the whole destination."""

    # ---- expressions and combinational generators
    def mk_expression(
        self,
        name: str,
        op: int,
        a: HcpIdent | int,
        b: HcpIdent | int,
        a_slice: Slice | None = None,
        b_slice: Slice | None = None,
    ) -> HcpIdent:
        """Creates the expression a op b for a binary LogicOp (an int operand is
        sized by the other); returns its HcpIdent: 1 bit for relations and
        logic, else as wide as a."""
    def mk_expression_single(self, name: str, op: int, a: HcpIdent, a_slice: Slice | None = None) -> HcpIdent:
        """Creates BitwiseInvr a (as wide as a) or LogicalNot a (1 bit); returns
        its HcpIdent."""
    def mk_extend_bit(self, name: str, a: HcpIdent, c: int, a_slice: Slice | None = None) -> HcpIdent:
        """Creates a zero-extended (or cut) copy of a, c bits wide; returns its
        HcpIdent."""
    def gen_mux(
        self,
        name: str,
        cond_i: HcpIdent,
        cond_slice: Slice,
        if_true: HcpIdent | int,
        if_false: HcpIdent | int,
        true_slice: Slice | None = None,
        false_slice: Slice | None = None,
        width: int | None = None,
    ) -> HcpIdent:
        """Creates a wire driven by if_true while the 1-bit cond is 1, else by
        if_false; returns the wire. Width: width, else the first signal branch's.

        Pass Slice() as cond_slice to use the whole (1-bit) condition."""
    def gen_any_of(self, name: str, terms: Sequence[tuple[HcpIdent, Slice]]) -> HcpIdent | None:
        """Creates the 1-bit OR of the terms; returns it, None for a single term
        (use the term itself), a constant 0 for none."""
    def gen_sum_cnt(self, name: str, bits: Sequence[tuple[HcpIdent, Slice]], width: int | None = None) -> HcpIdent:
        """Creates the sum of the terms (a population count for 1-bit terms) as a
        balanced adder tree; returns it, width bits wide or wide enough."""
    def gen_rotate_left(
        self, name: str, sig_i: HcpIdent, sig_slice: Slice, amount: int, width: int | None = None
    ) -> HcpIdent | None:
        """Creates sig rotated left by amount bits (within the lowest width bits
        when width is given); returns it, or None when nothing moves."""
    def gen_rotate_right(
        self, name: str, sig_i: HcpIdent, sig_slice: Slice, amount: int, width: int | None = None
    ) -> HcpIdent | None:
        """Creates sig rotated right by amount bits (within the lowest width bits
        when width is given); returns it, or None when nothing moves."""

    # ---- assignment priority
    def get_asm_pri_val(self) -> int:
        """Returns the priority the assignments made now receive (10 unless set;
        the larger wins where assignments to one signal meet)."""
    def get_asm_pri_mode(self) -> str:
        """Returns the assignment priority mode of this thread: "Auto" or "Manual"."""
    def set_asm_pri_to_auto(self) -> None:
        """Returns to mode Auto with priority 10 for the assignments made next. Returns None."""
    def set_asm_pri_to_manual(self, priority: int) -> None:
        """Gives the assignments made from now on this priority (mode Manual).
        Returns None."""

    # ---- the flow-block lifecycle and compilation
    def initialize_flow_block(self, block_i: FlowBlockIdent) -> None:
        """Opens the block: the assignments and blocks made until it is finalized
        go into it. Returns None."""
    def check_flow_block_prefinalize(self, block_i: FlowBlockIdent) -> None:
        """Checks the open block is complete (for example a loop has its body);
        raises ValueError naming the problem, else returns None."""
    def finalize_flow_block(self, block_i: FlowBlockIdent) -> None:
        """Closes the block and hands it to the enclosing one (a cif, sif or zif
        waits for its elif and else blocks). Returns None."""
    def finalize_flow_procedure(self) -> None:
        """Ends a flow procedure: hands over a cif, sif or zif still waiting for
        continuations. Returns None."""
    def get_last_skeleton_flow_block_type(self) -> int:
        """Returns the FlowBlockType value of the innermost open sequence or
        parallel block (Parallel when none is open)."""
    def build_flow(self) -> None:
        """Compiles the flow blocks of every module, from the top module down, into
        control hardware (once per model). Every block must be closed and the
        flow procedure finished first (ValueError otherwise). Returns None."""
    def mk_flow_block_seq(self, name: str) -> FlowBlockIdent:
        """Creates a sequence: its steps run one after another, one cycle per
        assignment or zero-cycle block. Returns its FlowBlockIdent."""
    def mk_flow_block_par_auto(self, name: str) -> FlowBlockIdent:
        """Creates a parallel block: its branches start together, it ends when the
        last one ends. Returns its FlowBlockIdent."""
    def mk_flow_block_par_no_sync(self, name: str) -> FlowBlockIdent:
        """Creates a parallel block whose branches start together and which ends
        when any branch ends. Returns its FlowBlockIdent."""

    # ---- loops and waits
    def mk_flow_block_cwhile(self, name: str, cond_i: HcpIdent, cond_slice: Slice | None = None) -> FlowBlockIdent:
        """Creates a while loop testing its 1-bit condition in the cycle it is
        entered and after each pass of its body; returns its FlowBlockIdent."""
    def mk_flow_block_swhile(self, name: str, cond_i: HcpIdent, cond_slice: Slice | None = None) -> FlowBlockIdent:
        """Creates a while loop testing its condition in a state of its own, one
        cycle before each pass; returns its FlowBlockIdent."""
    def mk_flow_block_do_while(self, name: str, cond_i: HcpIdent, cond_slice: Slice | None = None) -> FlowBlockIdent:
        """Creates a loop that runs its body, then again while the condition holds
        at the body's end; returns its FlowBlockIdent."""
    def mk_flow_block_counter_loop(self, name: str, last_loop_cnt: int) -> FlowBlockIdent:
        """Creates a loop that runs its body last_loop_cnt times (at least 1);
        returns its FlowBlockIdent."""
    def mk_flow_block_scwait(self, name: str, cond_i: HcpIdent, cond_slice: Slice | None = None) -> FlowBlockIdent:
        """Creates a wait that ends in the first cycle, from the next one on, in
        which the 1-bit condition is 1; returns its FlowBlockIdent."""
    def mk_flow_block_sywait(self, name: str, cycle: int) -> FlowBlockIdent:
        """Creates a wait of cycle cycles (at least 1); returns its FlowBlockIdent."""

    # ---- conditional blocks
    def mk_flow_block_cif(self, name: str, cond_i: HcpIdent, cond_slice: Slice | None = None) -> FlowBlockIdent:
        """Creates an if whose condition is tested in the cycle it is entered;
        cselif and cselse may follow. Returns its FlowBlockIdent."""
    def mk_flow_block_sif(self, name: str, cond_i: HcpIdent, cond_slice: Slice | None = None) -> FlowBlockIdent:
        """Creates an if whose condition is tested in a state of its own (the body
        starts a cycle later); cselif and cselse may follow. Returns its FlowBlockIdent."""
    def mk_flow_block_cselif(self, name: str, cond_i: HcpIdent, cond_slice: Slice | None = None) -> FlowBlockIdent:
        """Creates an elif of the cif or sif closed just before; returns its
        FlowBlockIdent."""
    def mk_flow_block_cselse(self, name: str) -> FlowBlockIdent:
        """Creates the else of the cif or sif closed just before; returns its FlowBlockIdent."""
    def mk_flow_block_zif(self, name: str, cond_i: HcpIdent, cond_slice: Slice | None = None) -> FlowBlockIdent:
        """Creates a zero-cycle if over assignments, taken as one step of the
        enclosing block; zelif and zelse may follow. Returns its FlowBlockIdent."""
    def mk_flow_block_zelif(self, name: str, cond_i: HcpIdent, cond_slice: Slice | None = None) -> FlowBlockIdent:
        """Creates an elif of the zif closed just before; returns its FlowBlockIdent."""
    def mk_flow_block_zelse(self, name: str) -> FlowBlockIdent:
        """Creates the else of the zif closed just before; returns its FlowBlockIdent."""
    def mk_flow_block_zstate(self, name: str, state_i: HcpIdent) -> FlowBlockIdent:
        """Creates a zero-cycle switch over the value of state_i; its zcase blocks
        hold the assignments of each value. Returns its FlowBlockIdent."""
    def mk_flow_block_zcase(self, name: str, match_val: int) -> FlowBlockIdent:
        """Creates a case of the enclosing zstate, taken while its selector equals
        match_val (a negative one as its two's complement in the selector's
        width: -1 is every bit set); returns its FlowBlockIdent."""
    def mk_flow_block_pick(self, name: str) -> FlowBlockIdent:
        """Creates a pick: every pif branch whose condition holds when it is
        entered runs, pidef when none does. Returns its FlowBlockIdent."""
    def mk_flow_block_pif(self, name: str, cond_i: HcpIdent, cond_slice: Slice | None = None) -> FlowBlockIdent:
        """Creates a branch of the enclosing pick, run when its condition holds on
        entry; returns its FlowBlockIdent."""
    def mk_flow_block_pidef(self, name: str) -> FlowBlockIdent:
        """Creates the default branch of the enclosing pick, run when no pif
        condition holds; returns its FlowBlockIdent."""

    # ---- blocks bound to arbiters
    def mk_flow_block_zync(
        self, name: str, arb_i: CcpIdent, priority: int | None = None, auto_ack: bool | None = None
    ) -> FlowBlockIdent:
        """Creates a zync block: it requests a new leaf of the arbiter and makes its
        assignments in the cycle of the grant, waiting until then; returns its FlowBlockIdent.

        priority is the leaf's (None: 10); with auto_ack the leaf's acknowledge
        is the constant 1."""
    def mk_flow_block_zync_multi(
        self,
        name: str,
        binds: Sequence[tuple[CcpIdent, int | None, bool, HcpIdent | None]],
        match_all: bool,
        priority: int | None = None,
    ) -> FlowBlockIdent:
        """Creates a zync block over several arbiters, one new leaf per bind, granted
        when any bind (all with match_all) is acknowledged; returns its FlowBlockIdent.

        A bind is (arbiter, leaf priority or None for priority, auto_ack,
        1-bit condition or None); a bind with a condition requests and counts
        only while the condition is 1."""
    def mk_flow_block_pip(
        self,
        name: str,
        arb_i: CcpIdent,
        priority: int | None = None,
        auto_req: bool | None = None,
        auto_restart: bool | None = None,
    ) -> FlowBlockIdent:
        """Creates a pipeline stage on a new leaf of the arbiter: it runs its body
        whenever the arbiter has a request, and never ends. Returns its FlowBlockIdent.

        With auto_req the new leaf always requests; with auto_restart the
        arbiter's reset also restarts the stage."""

    # ---- arbiters
    def mk_arb(self, name: str, policy: int) -> CcpIdent:
        """Creates a combinational priority arbiter; policy (an ArbSamePriPolicy)
        rules among equal priorities. Returns its CcpIdent."""
    def arb_add_leaf(self, arb_i: CcpIdent, priority: int) -> int:
        """Adds a requester with its request and acknowledge wires; a larger
        priority wins. Returns the new leaf's index."""
    def arb_add_leaf_locked(self, arb_i: CcpIdent, priority: int, channel: int) -> int:
        """Adds a requester whose request (channel Req) or acknowledge (channel
        Ack) is the constant 1. Returns the new leaf's index."""
    def arb_set_hold(self, arb_i: CcpIdent, cond_i: HcpIdent, cond_slice: Slice | None = None) -> None:
        """Sets the hold signal (once) that the pipeline stages bound to the
        arbiter adopt. Returns None."""
    def arb_set_reset(self, arb_i: CcpIdent, cond_i: HcpIdent, cond_slice: Slice | None = None) -> None:
        """Sets the reset signal (once) that the pipeline stages bound to the
        arbiter adopt. Returns None."""
    def arb_set_master_ack(self, arb_i: CcpIdent, src_i: HcpIdent, src_slice: Slice | None = None) -> None:
        """Sets the master acknowledge (once): every acknowledge then also needs
        it to be 1. Returns None."""
    def arb_lock_master_ack(self, arb_i: CcpIdent) -> None:
        """Makes the master acknowledge the constant 1 (once). Returns None."""
    def arb_leaf_count(self, arb_i: CcpIdent) -> int:
        """Returns the number of leaves of the arbiter."""
    def arb_get_leaf_ack_wire(self, arb_i: CcpIdent, idx: int) -> HcpIdent:
        """Returns the acknowledge signal of leaf idx (IndexError beyond the last leaf)."""
    def arb_get_leaf_req_wire(self, arb_i: CcpIdent, idx: int) -> HcpIdent:
        """Returns the request signal of leaf idx (IndexError beyond the last leaf)."""
    def arb_get_master_req_wire(self, arb_i: CcpIdent) -> HcpIdent:
        """Returns the master request wire: the OR of every leaf's request."""

    # ---- dynamic counters
    def mk_dyn_counter(self, name: str, width: int) -> CcpIdent:
        """Creates an accumulator register of width bits built up by adds and
        committed by updates; returns its CcpIdent."""
    def dyn_counter_add(
        self,
        cnt_i: CcpIdent,
        addend_i: HcpIdent,
        addend_slice: Slice | None = None,
        enable_i: HcpIdent | None = None,
        enable_slice: Slice | None = None,
    ) -> HcpIdent:
        """Adds addend to the running value, only while enable is 1 when one is
        given; returns the new running value (combinational)."""
    def dyn_counter_update(self, cnt_i: CcpIdent) -> None:
        """Assigns the running value to the counter register as a step of the
        open flow block and starts a new chain. Returns None."""
    def dyn_counter_get_now(self, cnt_i: CcpIdent) -> HcpIdent:
        """Returns the running value: the last add since the last update, else the register."""
    def dyn_counter_get_reg(self, cnt_i: CcpIdent) -> HcpIdent:
        """Returns the counter register."""

    # ---- Karrays
    def mk_karray(self, name: str, shape: Sequence[int], fields: Sequence[tuple[str, int]], backing: int) -> CcpIdent:
        """Creates an array of records of the given shape (sizes, outermost first)
        and (name, width) fields, of registers (backing REG) or wires (WIRE);
        returns its CcpIdent."""
    def karray_shape(self, karray_i: CcpIdent) -> list[int]:
        """Returns the array's shape: one size per dimension, outermost first."""
    def karray_fields(self, karray_i: CcpIdent) -> list[tuple[str, int]]:
        """Returns the record layout: a list of (field name, width)."""
    def karray_is_clocked(self, karray_i: CcpIdent) -> bool:
        """Returns True for a register-backed array, False for a wire-backed one."""
    def karray_element_hcp(self, karray_i: CcpIdent, coord: Sequence[int], field: str) -> HcpIdent:
        """Returns the component of one field of the element at coord."""
    def karray_reset_field(self, karray_i: CcpIdent, field: str, value: HcpIdent | int) -> None:
        """Gives the field of every element of a register array its reset value
        (a component, or an int sized to the field). Returns None."""
    def karray_assign_hcps(
        self,
        karray_i: CcpIdent,
        sel: Sequence[tuple[str, Sequence[int], Sequence[HcpIdent]]],
        sources: Sequence[tuple[str | None, HcpIdent | int]],
        expect_clocked: bool,
    ) -> None:
        """Writes (field, value) sources to the elements sel chooses (static, dyn
        or cus per dimension) as a step of the open flow block; a dyn index
        beyond its dimension writes nothing. Returns None.

        A selector is (kind, numbers, signals) per dimension: ("static", [n], []),
        ("dyn", [], [index]) or ("cus", [], [one enable per index]).
        expect_clocked is True for a register array, False for a wire array.
        Each source resized to its field gives the UserWarning of gen_basic_assign
        once (an int the field cannot hold, even in two's complement, counts as
        wider), after the write was recorded."""
    def karray_assign_k2k(
        self,
        dst_i: CcpIdent,
        dst_sel: Sequence[tuple[str, Sequence[int], Sequence[HcpIdent]]],
        src_i: CcpIdent,
        src_sel: Sequence[tuple[str, Sequence[int], Sequence[HcpIdent]]],
        src_fns: Sequence[_SelectFn | None] | None,
        expect_clocked: bool,
    ) -> None:
        """Copies what src_sel reads from src_i (src_fns steer reduce selectors)
        into the elements dst_sel chooses, by field name and width; dyn indices
        beyond their dimension read 0 and write nothing. Returns None."""
    def karray_read_field_hcp(
        self,
        karray_i: CcpIdent,
        sel: Sequence[tuple[str, Sequence[int], Sequence[HcpIdent]]],
        fns: Sequence[_SelectFn | None] | None,
        field: str,
    ) -> HcpIdent:
        """Reads one field from the elements sel chooses (static, dyn, or reduce
        steered by fns); returns the combinational result, 0 while a dyn index
        is beyond its dimension.

        A "reduce" selector, ("reduce", [], []), folds its dimension pairwise with
        the selection function of that dimension in fns. Fields the function adds
        reach every size of dimension: a candidate without a partner gets them
        from a call with it as both left and right."""

@final
class BackendVerilog:
    """Takes the whole model out of a ModelArena (which is left empty) and
    writes it as Verilog."""

    def __init__(self, arena: ModelArena) -> None: ...
    def emit(self, output_dir: str, top_file_name: str) -> None:
        """Routes the signals that cross modules and writes one Verilog file per
        module into output_dir, the top one as top_file_name.v. Returns None."""

# ---------------------------------------------------------------- enumerations

class LogicOp(IntEnum):
    """The operators of expressions; pass a member as `op`."""

    BitwiseAnd = 0
    BitwiseOr = 1
    BitwiseXor = 2
    BitwiseInvr = 3
    BitwiseShl = 4
    BitwiseShr = 5
    LogicalAnd = 6
    LogicalOr = 7
    LogicalNot = 8
    RelationEq = 9
    RelationNeq = 10
    RelationLe = 11
    RelationLeq = 12
    RelationGe = 13
    RelationGeq = 14
    RelationSlt = 15
    RelationSgt = 16
    ArithPlus = 17
    ArithMinus = 18
    ArithMul = 19
    ArithDiv = 20
    ArithDivr = 21
    ExtendBit = 22
    SliceBit = 23
    Assign = 24
    Dummy = 25

class ArbSamePriPolicy(IntEnum):
    """Among requesters of equal priority: AckOne acknowledges the lowest
    index, AckAll every one, NotAck one only when it requests alone."""

    AckOne = 0
    AckAll = 1
    NotAck = 2

class ArbLockedChannel(IntEnum):
    """The signal of a locked arbiter leaf that is the constant 1."""

    Req = 0
    Ack = 1

class HwComponentType(IntEnum):
    """The component kinds; REG and WIRE are the backings of a Karray."""

    REG = 0
    SR_ST = 1
    SR_CDWT = 2
    SR_CYWT = 3
    CNT_REG = 4
    SR_SY = 5
    WIRE = 6
    NEST = 7
    VAL = 8
    MEM_BLOCK_INDEXER = 9
    EXPR = 10
    IO_WIRE = 11
    MEM_BLOCK = 12

class FlowBlockType(IntEnum):
    """The flow-block kinds."""

    Sequential = 0
    Parallel = 1
    CondIf = 2
    CondElif = 3
    ZeroCondIf = 4
    ZeroCondElif = 5
    ZeroSwitch = 6
    ZeroSwitchCase = 7
    WhileLoop = 8
    DoWhile = 9
    CounterLoop = 10
    Wait = 11
    Pipeline = 12
    Zync = 13
    Pick = 14
    PickIf = 15

# ---------------------------------------------------------------- assignment priorities (larger wins)

DEFAULT_UE_PRI_USER: Final = 10
DEFAULT_UE_PRI_INTERNAL_MAX: Final = 100
DEFAULT_UE_PRI_INTERNAL_MIN: Final = 50
DEFAULT_UE_PRI_RST: Final = 2147483647
DEFAULT_UE_PRI_MIN: Final = 0
DEFAULT_UE_PRI_FALLBACK: Final = 1
DEFAULT_UE_SUB_PRIORITY_USER: Final = 0
_ASM_PRIORITY_CONST_NAMES: list[str]
