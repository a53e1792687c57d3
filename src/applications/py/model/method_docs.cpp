// The descriptions of the Python methods.
//
// The entries are grouped by family, in the order the method tables list
// them; a name sorted index built once answers the look-ups. A name listed
// twice fails the build. Each description says in a line or two what the
// method does and what it returns; the text signature before it names the
// arguments.
#include "applications/py/model/method_docs.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace velora::py {
namespace {

// Pairs a Python method name with its description. The name must equal, character for character,
// the name the method table registers, because `method_description` matches it exactly. The text
// is a view of a string literal, so it stays valid for the whole program and can be returned
// without copying.
struct MethodDoc {
  std::string_view name;
  std::string_view text;
};

// Entries can be added anywhere in this table: look-ups go through the sorted index built in
// `method_description`, so their order only groups them for the reader. Each description is built
// from adjacent string literals joined by the compiler, with explicit "\n" breaks where the help
// text should wrap. A name given twice stops the build at the `static_assert` below. A method with
// no entry here gets an empty description rather than an error.
constexpr MethodDoc kDocs[] = {
    // ---- modules and the module trace stack
    {"mk_module",
     "Creates a module; returns its ModuleIdent. Track it at the component\n"
     "stage to give it components, sub-modules and ports."},
    {"set_top_module",
     "Makes the module the top of the design (once per model): build_flow\n"
     "starts from it and emit writes it as the top file. Returns None."},
    {"track_module_at_com_init",
     "Opens the module's component stage: new components go into it and new\n"
     "modules become its sub-modules. Returns None."},
    {"track_module_at_flow_init",
     "Opens the module's flow stage: the flow blocks and assignments made\n"
     "until it is untracked describe its behaviour. Returns None."},
    {"untrack_module_at_com_init",
     "Closes the component stage opened last (it must be this module's) and\n"
     "links the module under the module tracked before it. Returns None."},
    {"untrack_module_at_flow_init",
     "Closes the flow stage opened last (it must be this module's).\n"
     "Returns None."},
    {"module_verilog_name",
     "Returns the module's Verilog name, its global name (for example\n"
     "MODULE_top_0)."},

    // ---- components
    {"mk_reg",
     "Creates a register of bit_width bits, clocked by clk, in the current\n"
     "module; returns its HcpIdent. It keeps its value until assigned."},
    {"mk_wire",
     "Creates a combinational wire of bit_width bits in the current module;\n"
     "returns its HcpIdent. It is 0 (or its set default) when not assigned."},
    {"mk_val",
     "Creates a constant of bit_width bits holding init_val (0 to 2**64 - 1,\n"
     "cut to the width); returns its HcpIdent."},
    {"mk_val_vv",
     "Creates a constant of any width from 64-bit limbs, least significant\n"
     "first, cut to bit_width bits; returns its HcpIdent."},
    {"mk_mem_blk",
     "Creates a memory of 2**index_width words of bit_width bits, read and\n"
     "written through mk_mem_ele ports; returns its HcpIdent."},
    {"mk_mem_ele",
     "Creates a port of the memory at the address index_ident: a read port\n"
     "when is_read is true, else a write port to assign; returns its HcpIdent."},
    {"mark_as_io",
     "Makes the component a port of its module named io_name: an input when\n"
     "is_input is true, else an output (a later mark replaces it). Returns None."},
    {"is_marked_as_io", "Returns True when the component has been marked as a port."},
    {"get_hw_bit_sz", "Returns the width of the component in bits."},
    {"set_reg_reset",
     "Gives the register its reset value (once): the register takes it while\n"
     "the master reset mrst is 1. Returns None."},
    {"set_wire_default",
     "Gives the wire the value it takes in the cycles in which nothing assigns\n"
     "it (once; without one it is 0). Returns None."},
    {"hcp_verilog_name",
     "Returns the component's name in the emitted Verilog (its global name,\n"
     "for example REG_count_12, or its port name)."},
    {"gen_basic_assign",
     "Assigns src (a component or an int) to des_i, over the given slices:\n"
     "a step of the open flow block, or, outside every block, in every cycle.\n"
     "Returns None; a source of another width is resized with a warning."},

    // ---- expressions and combinational generators
    {"mk_expression",
     "Creates the expression a op b for a binary LogicOp (an int operand is\n"
     "sized by the other); returns its HcpIdent: 1 bit for relations and\n"
     "logic, else as wide as a."},
    {"mk_expression_single",
     "Creates BitwiseInvr a (as wide as a) or LogicalNot a (1 bit); returns\n"
     "its HcpIdent."},
    {"mk_extend_bit",
     "Creates a zero-extended (or cut) copy of a, c bits wide; returns its\n"
     "HcpIdent."},
    {"gen_mux",
     "Creates a wire driven by if_true while the 1-bit cond is 1, else by\n"
     "if_false; returns the wire. Width: width, else the first signal branch's."},
    {"gen_any_of",
     "Creates the 1-bit OR of the terms; returns it, None for a single term\n"
     "(use the term itself), a constant 0 for none."},
    {"gen_sum_cnt",
     "Creates the sum of the terms (a population count for 1-bit terms) as a\n"
     "balanced adder tree; returns it, width bits wide or wide enough."},
    {"gen_rotate_left",
     "Creates sig rotated left by amount bits (within the lowest width bits\n"
     "when width is given); returns it, or None when nothing moves."},
    {"gen_rotate_right",
     "Creates sig rotated right by amount bits (within the lowest width bits\n"
     "when width is given); returns it, or None when nothing moves."},

    // ---- assignment priority
    {"get_asm_pri_val",
     "Returns the priority the assignments made now receive (10 unless set;\n"
     "the larger wins where assignments to one signal meet)."},
    {"get_asm_pri_mode", "Returns the assignment priority mode of this thread: \"Auto\" or \"Manual\"."},
    {"set_asm_pri_to_auto", "Returns to mode Auto with priority 10 for the assignments made next. Returns None."},
    {"set_asm_pri_to_manual",
     "Gives the assignments made from now on this priority (mode Manual).\n"
     "Returns None."},

    // ---- the flow-block lifecycle and compilation
    {"initialize_flow_block",
     "Opens the block: the assignments and blocks made until it is finalized\n"
     "go into it. Returns None."},
    {"check_flow_block_prefinalize",
     "Checks the open block is complete (for example a loop has its body);\n"
     "raises ValueError naming the problem, else returns None."},
    {"finalize_flow_block",
     "Closes the block and hands it to the enclosing one (a cif, sif or zif\n"
     "waits for its elif and else blocks). Returns None."},
    {"finalize_flow_procedure",
     "Ends a flow procedure: hands over a cif, sif or zif still waiting for\n"
     "continuations. Returns None."},
    {"get_last_skeleton_flow_block_type",
     "Returns the FlowBlockType value of the innermost open sequence or\n"
     "parallel block (Parallel when none is open)."},
    {"build_flow",
     "Compiles the flow blocks of every module, from the top module down, into\n"
     "control hardware (once per model). Every block must be closed and the\n"
     "flow procedure finished first (ValueError otherwise). Returns None."},
    {"mk_flow_block_seq",
     "Creates a sequence: its steps run one after another, one cycle per\n"
     "assignment or zero-cycle block. Returns its FlowBlockIdent."},
    {"mk_flow_block_par_auto",
     "Creates a parallel block: its branches start together, it ends when the\n"
     "last one ends. Returns its FlowBlockIdent."},
    {"mk_flow_block_par_no_sync",
     "Creates a parallel block whose branches start together and which ends\n"
     "when any branch ends. Returns its FlowBlockIdent."},

    // ---- loops and waits
    {"mk_flow_block_cwhile",
     "Creates a while loop testing its 1-bit condition in the cycle it is\n"
     "entered and after each pass of its body; returns its FlowBlockIdent."},
    {"mk_flow_block_swhile",
     "Creates a while loop testing its condition in a state of its own, one\n"
     "cycle before each pass; returns its FlowBlockIdent."},
    {"mk_flow_block_do_while",
     "Creates a loop that runs its body, then again while the condition holds\n"
     "at the body's end; returns its FlowBlockIdent."},
    {"mk_flow_block_counter_loop",
     "Creates a loop that runs its body last_loop_cnt times (at least 1);\n"
     "returns its FlowBlockIdent."},
    {"mk_flow_block_scwait",
     "Creates a wait that ends in the first cycle, from the next one on, in\n"
     "which the 1-bit condition is 1; returns its FlowBlockIdent."},
    {"mk_flow_block_sywait", "Creates a wait of cycle cycles (at least 1); returns its FlowBlockIdent."},

    // ---- conditional blocks
    {"mk_flow_block_cif",
     "Creates an if whose condition is tested in the cycle it is entered;\n"
     "cselif and cselse may follow. Returns its FlowBlockIdent."},
    {"mk_flow_block_sif",
     "Creates an if whose condition is tested in a state of its own (the body\n"
     "starts a cycle later); cselif and cselse may follow. Returns its FlowBlockIdent."},
    {"mk_flow_block_cselif",
     "Creates an elif of the cif or sif closed just before; returns its\n"
     "FlowBlockIdent."},
    {"mk_flow_block_cselse", "Creates the else of the cif or sif closed just before; returns its FlowBlockIdent."},
    {"mk_flow_block_zif",
     "Creates a zero-cycle if over assignments, taken as one step of the\n"
     "enclosing block; zelif and zelse may follow. Returns its FlowBlockIdent."},
    {"mk_flow_block_zelif", "Creates an elif of the zif closed just before; returns its FlowBlockIdent."},
    {"mk_flow_block_zelse", "Creates the else of the zif closed just before; returns its FlowBlockIdent."},
    {"mk_flow_block_zstate",
     "Creates a zero-cycle switch over the value of state_i; its zcase blocks\n"
     "hold the assignments of each value. Returns its FlowBlockIdent."},
    {"mk_flow_block_zcase",
     "Creates a case of the enclosing zstate, taken while its selector equals\n"
     "match_val (a negative one as its two's complement in the selector's\n"
     "width: -1 is every bit set); returns its FlowBlockIdent."},
    {"mk_flow_block_pick",
     "Creates a pick: every pif branch whose condition holds when it is\n"
     "entered runs, pidef when none does. Returns its FlowBlockIdent."},
    {"mk_flow_block_pif",
     "Creates a branch of the enclosing pick, run when its condition holds on\n"
     "entry; returns its FlowBlockIdent."},
    {"mk_flow_block_pidef",
     "Creates the default branch of the enclosing pick, run when no pif\n"
     "condition holds; returns its FlowBlockIdent."},

    // ---- blocks bound to arbiters
    {"mk_flow_block_zync",
     "Creates a zync block: it requests a new leaf of the arbiter and makes its\n"
     "assignments in the cycle of the grant, waiting until then; returns its FlowBlockIdent."},
    {"mk_flow_block_zync_multi",
     "Creates a zync block over several arbiters, one new leaf per bind, granted\n"
     "when any bind (all with match_all) is acknowledged; returns its FlowBlockIdent."},
    {"mk_flow_block_pip",
     "Creates a pipeline stage on a new leaf of the arbiter: it runs its body\n"
     "whenever the arbiter has a request, and never ends. Returns its FlowBlockIdent."},

    // ---- arbiters
    {"mk_arb",
     "Creates a combinational priority arbiter; policy (an ArbSamePriPolicy)\n"
     "rules among equal priorities. Returns its CcpIdent."},
    {"arb_add_leaf",
     "Adds a requester with its request and acknowledge wires; a larger\n"
     "priority wins. Returns the new leaf's index."},
    {"arb_add_leaf_locked",
     "Adds a requester whose request (channel Req) or acknowledge (channel\n"
     "Ack) is the constant 1. Returns the new leaf's index."},
    {"arb_set_hold",
     "Sets the hold signal (once) that the pipeline stages bound to the\n"
     "arbiter adopt. Returns None."},
    {"arb_set_reset",
     "Sets the reset signal (once) that the pipeline stages bound to the\n"
     "arbiter adopt. Returns None."},
    {"arb_set_master_ack",
     "Sets the master acknowledge (once): every acknowledge then also needs\n"
     "it to be 1. Returns None."},
    {"arb_lock_master_ack", "Makes the master acknowledge the constant 1 (once). Returns None."},
    {"arb_leaf_count", "Returns the number of leaves of the arbiter."},
    {"arb_get_leaf_ack_wire", "Returns the acknowledge signal of leaf idx (IndexError beyond the last leaf)."},
    {"arb_get_leaf_req_wire", "Returns the request signal of leaf idx (IndexError beyond the last leaf)."},
    {"arb_get_master_req_wire", "Returns the master request wire: the OR of every leaf's request."},

    // ---- dynamic counters
    {"mk_dyn_counter",
     "Creates an accumulator register of width bits built up by adds and\n"
     "committed by updates; returns its CcpIdent."},
    {"dyn_counter_add",
     "Adds addend to the running value, only while enable is 1 when one is\n"
     "given; returns the new running value (combinational)."},
    {"dyn_counter_update",
     "Assigns the running value to the counter register as a step of the\n"
     "open flow block and starts a new chain. Returns None."},
    {"dyn_counter_get_now", "Returns the running value: the last add since the last update, else the register."},
    {"dyn_counter_get_reg", "Returns the counter register."},

    // ---- Karrays
    {"mk_karray",
     "Creates an array of records of the given shape (sizes, outermost first)\n"
     "and (name, width) fields, of registers (backing REG) or wires (WIRE);\n"
     "returns its CcpIdent."},
    {"karray_shape", "Returns the array's shape: one size per dimension, outermost first."},
    {"karray_fields", "Returns the record layout: a list of (field name, width)."},
    {"karray_is_clocked", "Returns True for a register-backed array, False for a wire-backed one."},
    {"karray_element_hcp", "Returns the component of one field of the element at coord."},
    {"karray_reset_field",
     "Gives the field of every element of a register array its reset value\n"
     "(a component, or an int sized to the field). Returns None."},
    {"karray_assign_hcps",
     "Writes (field, value) sources to the elements sel chooses (static, dyn\n"
     "or cus per dimension) as a step of the open flow block; a dyn index\n"
     "beyond its dimension writes nothing. Returns None."},
    {"karray_assign_k2k",
     "Copies what src_sel reads from src_i (src_fns steer reduce selectors)\n"
     "into the elements dst_sel chooses, by field name and width; dyn indices\n"
     "beyond their dimension read 0 and write nothing. Returns None."},
    {"karray_read_field_hcp",
     "Reads one field from the elements sel chooses (static, dyn, or reduce\n"
     "steered by fns); returns the combinational result, 0 while a dyn index\n"
     "is beyond its dimension."},

    // ---- BackendVerilog
    {"emit",
     "Routes the signals that cross modules and writes one Verilog file per\n"
     "module into output_dir, the top one as top_file_name.v. Returns None."},
};

// Sizes both the compile-time name array and the run-time index from the table itself. Adding or
// removing an entry changes them with no other edit.
constexpr std::size_t kCount = std::size(kDocs);

// Runs only at compile time here, because its one caller needs a constant. It copies just the
// names and sorts them with `std::sort`, which is usable in constant expressions from C++20 on.
// `string_view` comparison is lexicographic by character, so "mk_reg" sorts before "mk_val" and
// "arb_add_leaf" before "arb_add_leaf_locked".
constexpr std::array<std::string_view, kCount> sorted_names() {
  std::array<std::string_view, kCount> names{};
  for (std::size_t i = 0; i < kCount; ++i) names[i] = kDocs[i].name;
  std::sort(names.begin(), names.end());
  return names;
}

// Sorting puts equal names next to each other, so a single pass looking for two equal neighbours
// finds any duplicate. For example, a second "mk_wire" entry would sit beside the first, and
// `adjacent_find` would stop there instead of reaching the end.
constexpr bool names_unique() {
  // Being `constexpr`, this forces the sort to happen during compilation. The check therefore
  // costs nothing at run time.
  constexpr auto names = sorted_names();
  return std::adjacent_find(names.begin(), names.end()) == names.end();
}
// Turns a duplicate name into a compile error. The binary search below needs this: with two equal
// names it would find only one of them, and which one would depend on the sort.
static_assert(names_unique(), "a method is described twice");

}  // namespace

// Answers a look-up by binary search over positions in `kDocs` kept in name order. The cost is
// O(log n) string comparisons per call, with no allocation after the first call.
std::string_view method_description(std::string_view name) {
  // Positions of the entries, sorted by name, made once.
  static const auto index = [] {
    // The index holds positions, not copies of the entries, so the texts are never duplicated. It
    // starts as 0, 1, 2, … in table order.
    std::array<std::size_t, kCount> order{};
    for (std::size_t i = 0; i < kCount; ++i) order[i] = i;
    // Orders positions by the names they point to. Since the `static_assert` guarantees unique
    // names, no two positions compare equal, and the resulting order is the same as the one
    // `sorted_names` checks.
    std::sort(order.begin(), order.end(), [](std::size_t l, std::size_t r) { return kDocs[l].name < kDocs[r].name; });
    return order;
  }();
  // The comparator takes an index element and the searched name, which is the argument order
  // `lower_bound` uses. The search yields the first position whose name is not less than `name`.
  // Looking up "mk_wire" lands on its own entry; looking up "mk_wir" also lands on "mk_wire",
  // because that is the first name not below it.
  const auto* it = std::lower_bound(index.begin(), index.end(), name,
                                    [](std::size_t i, std::string_view key) { return kDocs[i].name < key; });
  // Catches both misses. A name above every entry leaves the iterator at the end, and a prefix or
  // near match such as "mk_wir" points at a different name. Either case returns an empty view,
  // which callers treat as "no description".
  if (it == index.end() || kDocs[*it].name != name) return {};
  // Returns a view of the literal in the table. It stays valid after the call and needs no
  // ownership handling.
  return kDocs[*it].text;
}

}  // namespace velora::py
