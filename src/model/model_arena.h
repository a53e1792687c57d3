// The model arena: the single container of a design.
//
// Every entity lives in one typed `ArenaGroup` and is named elsewhere by its
// identifier. The groups are kept in one store per subsystem (components,
// update events, control nodes, flow blocks, complex components, modules),
// each declared in its own header, so that a file includes the stores it
// works with and no more; every store refuses identifiers of another model.
// Besides the stores, the arena keeps the context new entities are created
// in: the module trace stack (the current module and its stage), the
// components created while a module is being compiled (`pending_hcps`), the
// flow-block stack and the top module, and the sink of build diagnostics.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/arena_base.h"
#include "model/common/diagnostics.h"
#include "model/common/ident_checks.h"
#include "model/common/identifier.h"
#include "model/controller/clock_mode.h"
#include "model/hw_component/basic_assign.h"
#include "model/hw_component/common/operation.h"
#include "model/hw_component/common/slice.h"
#include "model/hw_component/common/update_event.h"
#include "model/nodes/grant_paths.h"
#include "util/func/function_ref.h"

namespace velora {

class ComponentStore;
class EventStore;
class NodeStore;
class FlowBlockStore;
class CcpStore;
class ModuleStore;
class NcpNode;
class FlowBlock;
class CcpBase;
struct FlowBlockBase;
struct HcpAssign;
struct AssignMeta;

/// The widest component: every component may be written with a constant of
/// its own width (a reset, a default, a zero), and 65536 bits is the widest
/// number literal that the common Verilog tools all accept.
inline constexpr std::int32_t kMaxBitWidth = 65536;

enum class ModuleInitStage : std::uint8_t { CompInit = 0, FlowBlockInit, FlowBlockBuild };
std::string_view variant_name(ModuleInitStage s);

/// Whether an entry of the flow-block stack still receives elements.
enum class BlockTrackStatus : std::uint8_t { Open = 0, LazyClosed = 1 };

struct ModuleStackEntry {
  ModuleIdent module;
  ModuleInitStage stage;
};

/// A component waiting to join the module being compiled: its kind and slot
/// (as in the module's lists, module.h) and its user flag.
struct PendingHcp {
  std::uint32_t slot;
  HwComponentType hw_type;
  bool is_user;
};

struct FlowBlockStackEntry {
  FlowBlockIdent block;
  BlockTrackStatus status;
};

class ModelArena {
 public:
  /// An empty model with a model id of its own.
  ModelArena();
  ~ModelArena();
  ModelArena(const ModelArena&) = delete;
  ModelArena& operator=(const ModelArena&) = delete;
  ModelArena(ModelArena&&) noexcept;
  ModelArena& operator=(ModelArena&&) noexcept;

  /// The id stamped into the identifiers of this model's entities.
  ModelId model_id() const { return model_id_; }
  /// ValueError "identifier {} belongs to another model" unless `ident` was
  /// stored by this model (for identifiers an operation keeps without
  /// reading their entity).
  void require_own(const IdentBase& ident) const { require_model(ident, model_id_); }
  void require_own(const HcpIdent& ident) const { require_own(ident.ident_base); }
  void require_own(const ModuleIdent& ident) const { require_own(ident.ident_base); }
  void require_own(const FlowBlockIdent& ident) const { require_own(ident.ident_base); }
  void require_own(const CcpIdent& ident) const { require_own(ident.ident_base); }
  void require_own(const NcpIdent& ident) const { require_own(ident.ident_base); }

  // ---- stores (include the store's header to use it)
  ComponentStore& hcps() { return *hcps_; }
  const ComponentStore& hcps() const { return *hcps_; }
  EventStore& events() { return *events_; }
  const EventStore& events() const { return *events_; }
  NodeStore& nodes() { return *nodes_; }
  const NodeStore& nodes() const { return *nodes_; }
  FlowBlockStore& blocks() { return *blocks_; }
  const FlowBlockStore& blocks() const { return *blocks_; }
  CcpStore& ccps() { return *ccps_; }
  const CcpStore& ccps() const { return *ccps_; }
  ModuleStore& modules() { return *modules_; }
  const ModuleStore& modules() const { return *modules_; }

  // ---- diagnostics of the build
  /// Where compilers report warning lines (standard error unless a caller
  /// installed another sink).
  DiagnosticSink& diagnostics() const { return *diagnostics_; }
  /// Installs `sink` (nullptr: standard error); returns the one before.
  DiagnosticSink* set_diagnostics(DiagnosticSink* sink);

  // ---- context
  std::vector<ModuleStackEntry> module_stack;
  std::vector<PendingHcp> pending_hcps;
  std::vector<FlowBlockStackEntry> flow_block_stack;
  std::optional<ModuleIdent> top_module;
  /// Set by a successful `build_flow`: the design is compiled and may be
  /// written. (Models assembled by hand, in tests, set it themselves.)
  bool flow_built = false;
  /// Set once emission has routed the cross-module signals: routing
  /// rewrites the model and runs once per model.
  bool io_routed = false;
  /// The zync exits and pipeline entrances of the flow being compiled.
  GrantPaths grant_paths;

  // ---- modules and the module trace stack
  /// Creates a module whose parent and depth come from the module trace stack.
  ModuleIdent mk_module(bool is_user, std::string_view name);
  /// `mk_module` that first hands the new identifier to `accept`, which may
  /// refuse it by throwing; a refused module is not stored (its id stays
  /// consumed, as for every failed construction).
  ModuleIdent mk_module(bool is_user, std::string_view name, FunctionRef<void(const ModuleIdent&)> accept);
  void track_module_at_com_init(const ModuleIdent& module);
  void track_module_at_flow_init(const ModuleIdent& module);
  /// Pops `module`; a module below it on the stack adopts it as a sub-module.
  void untrack_module_at_com_init(const ModuleIdent& module);
  void untrack_module_at_flow_init(const ModuleIdent& module);
  void set_top_module(const ModuleIdent& module);
  /// The global name stored in the module record.
  std::string module_global_name(const ModuleIdent& module);

  /// The top entry of the module trace stack ("module trace stack is empty").
  const ModuleStackEntry& current_module_entry() const;

  /// Moves the pending components into `module`, leaving the list empty.
  void register_pending_hcps(const ModuleIdent& module);

  // ---- hardware components
  /// Records the current module as the component's parent, in the component
  /// and in the module's lists (or in `pending_hcps` while the module is being
  /// built); returns the stamped identifier.
  HcpIdent stamp_hw_to_parent_module(HcpIdent ident, bool is_user);
  /// The same for a component just stored, whose identifier in its slot is
  /// `stored`: the parent is written there directly.
  HcpIdent stamp_stored_hw(HcpIdent& stored, bool is_user);
  // Every width of a component must be at least 1 and at most
  // kMaxBitWidth: ValueError "bit_width must be positive, got {}" or
  // "bit_width must be at most 65536, got {}" otherwise, before anything is
  // created.
  HcpIdent make_reg(bool is_user, const NameArg& name, std::int32_t width);
  HcpIdent make_wire(bool is_user, const NameArg& name, std::int32_t width);
  /// `value` fills limb 0 and is cut to the width.
  HcpIdent make_val(bool is_user, const NameArg& name, std::int32_t width, std::uint64_t value);
  HcpIdent make_val_vv(bool is_user, const NameArg& name, std::int32_t width,
                       std::span<const std::uint64_t> limbs);
  /// ValueError "index_width must be positive, got {}" or "index_width must
  /// be at most 28, got {}" for an address width outside 1 to 28; "memory of
  /// 2^{} words of {} bits is too large (at most 2^34 - 1 bits)" for a
  /// memory of 2^34 bits or more.
  HcpIdent make_mem_blk(bool is_user, const NameArg& name, std::int32_t bit_width, std::int32_t index_width);
  HcpIdent make_mem_ele(bool is_user, const NameArg& name, const HcpIdent& master_mem_blk_i,
                        const HcpIdent& index_ident, std::int32_t bit_width, bool is_read);
  HcpIdent make_expression(bool is_user, const NameArg& name, LogicOp op, const HcpIdent& a, const HcpIdent& b,
                           const OptSlice& a_slice, const OptSlice& b_slice);
  HcpIdent make_expression_single(bool is_user, const NameArg& name, LogicOp op, const HcpIdent& a,
                                  const OptSlice& a_slice);
  HcpIdent make_expression_constant(bool is_user, const NameArg& name, LogicOp op, const HcpIdent& a,
                                    std::int32_t constant, const OptSlice& a_slice);
  HcpIdent make_expression_empty(bool is_user, const NameArg& name, std::int32_t width);
  /// `IoWire::new_opt_src`, inserted and stamped.
  HcpIdent make_io_wire(bool is_user, const NameArg& name, bool is_input, std::int32_t width,
                        const std::optional<HcpIdent>& actual_src_signal_i,
                        const std::optional<HcpIdent>& agent_src_signal_i);

  /// Runs `f(component&)` on the component taken out of its group (put back
  /// when `f` returns or throws). Defined in component_store.h.
  template <class F>
  decltype(auto) take_hcp(const HcpIdent& ident, F&& f);
  /// Runs `f(const component&)` on the component in place. Defined in
  /// component_store.h.
  template <class F>
  decltype(auto) visit_hcp(const HcpIdent& ident, F&& f) const;
  /// The component's update pool and port mark, in place.
  const HcpAssign& get_hcp_assign(const HcpIdent& ident) const;
  HcpAssign& get_hcp_assign_mut(const HcpIdent& ident);
  /// The component's whole range [0, width), read in place.
  Slice get_des_slice(const HcpIdent& ident) const;
  /// The width of operand `a` over `a_slice` (the whole operand when the
  /// slice is absent or not valid).
  std::int32_t operand_width(const HcpIdent& a, const OptSlice& a_slice) const;
  /// TypeError "{op}: {name} is a MEM_BLOCK and cannot be read as a signal
  /// ..." or "... is a write MEM_BLOCK_INDEXER and cannot be read ...":
  /// neither is declared as a net that others can read.
  void require_readable(const HcpIdent& signal, std::string_view op) const;
  /// Marks the component as a design port named `io_name` (replacing an
  /// earlier mark). ValueError for a name with a NUL; TypeError for a
  /// memory block, for an output that cannot be read (`require_readable`)
  /// and for an input on anything but a REG, a WIRE or a write memory
  /// element (nothing else takes its value from assignments).
  void mark_as_io(const HcpIdent& ident, bool is_input, std::string_view io_name);
  /// Fatal "reset_val is set already" the second time.
  void set_reg_reset(const HcpIdent& reg_i, const HcpIdent& reset_val_i);
  /// Fatal "default_val is set already" / "cannot set default_val on a no-default wire".
  void set_wire_default(const HcpIdent& wire_i, const HcpIdent& default_val_i);
  void bind_src(const HcpIdent& des, const HcpIdent& src, const OptSlice& des_slice, std::int32_t src_start,
                std::int32_t src_stop, std::optional<std::int32_t> priority, std::optional<ClockMode> clk_mode,
                const std::optional<HcpIdent>& clk_src);

  /// Fits the source [src_start, src_stop) (both -1: the whole source) to the
  /// destination range, extending through a new "{}_ext" expression.
  SanitizedSrc sanitize_asm_src(const HcpIdent& des, const HcpIdent& src, const OptSlice& des_slice,
                                std::int32_t src_start, std::int32_t src_stop);
  /// The checks of an assignment's destination, made before anything is
  /// created for it: TypeError for a read memory element, ValueError when a
  /// valid `des_slice` does not fit the destination.
  void check_basic_assign_destination(const HcpIdent& des, const OptSlice& des_slice) const;
  /// destination <- source: checks the destination, that the source can be
  /// read (`require_readable`) and that a valid source range fits it; then
  /// fits the source, builds the assignment node and attaches it to the
  /// current scope.
  BasicAssignResult gen_basic_assign(const HcpIdent& des, const HcpIdent& src, const OptSlice& des_slice,
                                     std::int32_t src_start, std::int32_t src_stop);
  /// Fatal "'{context}': signal '{name}' must be {expected}-bit, got {actual}"
  /// unless `ident` (narrowed to `slice_width` when it is `sliced`) has the
  /// expected width.
  void check_ident_bit_size(const HcpIdent& ident, std::int32_t expected, std::string_view context,
                            const std::optional<HcpIdent>& sliced, std::int32_t slice_width) const;
  /// Sorts the update pools of the module's components of kinds REG to
  /// MEM_BLOCK_INDEXER (generated ones first).
  void sort_update_event_pool(const ModuleIdent& module);
  /// Gives a new assignment node to the open flow block, or to the top module
  /// when no block is open.
  void attach_basic_node_to_current_scope(const NcpIdent& node);

  // ---- special registers (generated components of the current module)
  /// 1-bit state register with its constants "{name}_SET" and "{name}_UNSET".
  HcpIdent make_state_reg(const NameArg& name);
  /// Fatal "SyncReg size must be positive" for size < 1.
  HcpIdent make_sync_reg(const NameArg& name, std::int32_t size);
  HcpIdent make_cond_wait_state_reg(const NameArg& name, const HcpIdent& cond, std::int32_t slice_start,
                                    std::int32_t slice_stop);
  /// Fatal "wait_cycle must be positive" for wait_cycle < 1.
  HcpIdent make_cycle_wait_state_reg(const NameArg& name, std::int32_t wait_cycle);
  /// Fatal "max_cycle must be positive", "assertion failed: max_number > 0"
  /// or "inc_val must be positive", checked in this order.
  HcpIdent make_cnt_reg(const NameArg& name, std::int32_t inc_val, std::int32_t max_cycle);

  // ---- control nodes
  /// An assignment node carrying one meta.
  NcpIdent make_asm_node(bool is_user, const NameArg& name, AssignMeta meta);
  /// An assignment node carrying several metas (fatal "assertion failed:
  /// !metas.is_empty()" for none).
  NcpIdent make_asm_node_many(const NameArg& name, std::vector<AssignMeta> metas);
  NcpIdent make_opr_node(const NameArg& name, const HcpIdent& signal);
  /// `join` must be BitwiseAnd or BitwiseOr.
  NcpIdent make_pseudo_node(const NameArg& name, std::int32_t width, LogicOp join);
  NcpIdent make_start_node(const NameArg& name, const HcpIdent& start_signal);
  NcpIdent make_state_node(bool is_user, const NameArg& name);
  NcpIdent make_syn_node(bool is_user, const NameArg& name, std::int32_t syn_size);
  NcpIdent make_wait_cond_node(bool is_user, const NameArg& name, const HcpIdent& cond, std::int32_t slice_start,
                               std::int32_t slice_stop);
  NcpIdent make_wait_cycle_node(bool is_user, const NameArg& name, std::int32_t cycle);
  NcpIdent make_counter_node(bool is_user, const NameArg& name, std::int32_t last_loop_cnt);

  /// The node in place, as the node interface.
  const NcpNode& get_ncp_node(const NcpIdent& ident) const;
  NcpNode& get_ncp_node_mut(const NcpIdent& ident);
  /// Runs `f(node)` on the node taken out of its group (put back when `f`
  /// returns or throws).
  void take_ncp_node_erased(const NcpIdent& ident, FunctionRef<void(NcpNode&)> f);
  /// `take_ncp_node_erased` for a callable with a result.
  template <class F>
  decltype(auto) take_ncp_node(const NcpIdent& ident, F&& f) {
    return call_taken<NcpNode>(std::forward<F>(f),
                               [&](FunctionRef<void(NcpNode&)> g) { take_ncp_node_erased(ident, g); });
  }
  /// Takes the node, runs `assign_prelim` if `prelim`, then `assign_final`
  /// if `final`, puts it back.
  void assign_ncp_node(const NcpIdent& ident, bool prelim, bool final);
  /// The assignment-node operations: each checks the node type is Asm.
  void dry_assign_asm_node(const NcpIdent& ident);
  void init_asm_node_clk_src(const NcpIdent& ident);
  void assign_asm_from_state_node(const NcpIdent& ident);
  void set_asm_node_clk_src_direct(const NcpIdent& ident, const HcpIdent& clk);
  void apply_asm_node_pending_pre_cond(const NcpIdent& ident);

  // ---- update events
  UpdateEventIdent make_ue_basic(const HcpIdent& src, std::int32_t des_start, std::int32_t des_stop,
                                 std::int32_t src_start, std::int32_t src_stop, std::int32_t priority,
                                 ClockMode clk_mode, bool use_cur_priority, const std::optional<HcpIdent>& clk_src);
  UpdateEventIdent make_ue_full(const std::optional<HcpIdent>& cond_a, const std::optional<HcpIdent>& cond_b,
                                const HcpIdent& src, std::int32_t des_start, std::int32_t des_stop,
                                std::int32_t src_start, std::int32_t src_stop, std::int32_t priority,
                                ClockMode clk_mode, bool use_cur_priority, const std::optional<HcpIdent>& clk_src);
  /// One-entry conditional event around `inner` (both conditions present:
  /// their AND, "cond_dis_expr").
  UpdateEventIdent make_ue_add_dis(const std::optional<HcpIdent>& cond_a, const std::optional<HcpIdent>& cond_b,
                                   const UpdateEventIdent& inner);
  /// `left` when `cond` holds, else `right`; both ClkUnused, same priority.
  UpdateEventIdent make_ue_mux(const UpdateEventIdent& left, const UpdateEventIdent& right,
                               const std::optional<HcpIdent>& cond);
  /// A group event over `children` (in order), clocked and prioritised like
  /// the first child.
  UpdateEventIdent make_ue_grp(std::vector<UpdateEventIdent> children);
  /// A conditional event with the given entries (an absent last condition is
  /// the else), clocked and prioritised like the first present child.
  UpdateEventIdent make_ue_cond(const std::vector<std::optional<HcpIdent>>& conds,
                                const std::vector<OptUeIdent>& ues);
  /// A switch event, clocked and prioritised like the first present child.
  UpdateEventIdent make_ue_switch(const HcpIdent& selector, std::vector<std::int32_t> match_vals,
                                  std::vector<OptUeIdent> ues);

  /// Runs `f(event&)` on the event taken out of its group. Defined in
  /// event_store.h.
  template <class F>
  decltype(auto) take_ue(const UpdateEventIdent& ident, F&& f);
  /// Runs `f(const event&)` on the event in place. Defined in event_store.h.
  template <class F>
  decltype(auto) visit_ue(const UpdateEventIdent& ident, F&& f) const;
  /// The event's common part, in place.
  const UeCommon& get_ue_common(const UpdateEventIdent& ident) const;
  UeCommon& get_ue_common_mut(const UpdateEventIdent& ident);

  // ---- flow blocks (model/flow_block/common/flow_block_arena.cpp)
  FlowBlockIdent mk_flow_block_seq(std::string_view name);
  /// A parallel block whose branches are synchronised at the exit.
  FlowBlockIdent mk_flow_block_par_auto(std::string_view name);
  /// A parallel block that exits with its first finished branch.
  FlowBlockIdent mk_flow_block_par_no_sync(std::string_view name);
  /// The condition of a block: a new "{name}_CONDSLICE" SliceBit expression
  /// when `slice` is valid and narrower than `cond`, else `cond` itself.
  HcpIdent resolve_cond_slice(std::string_view name, const HcpIdent& cond, const OptSlice& slice);

  /// Opens `block`: closes a lazily closed chain head on top first (unless
  /// `block` is a continuation), then pushes it.
  void initialize_flow_block(const FlowBlockIdent& block);
  /// The block kind's validation text, or nothing when the block may close.
  std::optional<std::string> check_flow_block_prefinalize(const FlowBlockIdent& block);
  /// Closes the top block (`block`): a chain head becomes lazily closed,
  /// anything else joins its parent block or the current module.
  void finalize_flow_block(const FlowBlockIdent& block, bool recursive);
  /// Closes a chain head left lazily closed at the end of a flow procedure.
  void finalize_flow_procedure();
  /// The innermost open Sequential or Parallel block's type; Parallel when
  /// there is none.
  FlowBlockType get_last_skeleton_flow_block_type() const;
  /// The flow-block part of `attach_basic_node_to_current_scope`: closes a
  /// lazily closed top entry, then gives `node` to the open block (or, with
  /// no block left open, to the top module).
  void attach_basic_node_to_flow_block(const NcpIdent& node);

  /// Builds the block and everything nested in it (common build, then the
  /// block's compiler, children first); the summary is stored in the block.
  void build_hw_master(const FlowBlockIdent& block);
  /// Runs `f(block)` on the block taken out of its group (put back when `f`
  /// returns or throws).
  void take_flow_block_erased(const FlowBlockIdent& ident, FunctionRef<void(FlowBlock&)> f);
  /// `take_flow_block_erased` for a callable with a result.
  template <class F>
  decltype(auto) take_flow_block(const FlowBlockIdent& ident, F&& f) {
    return call_taken<FlowBlock>(std::forward<F>(f),
                                 [&](FunctionRef<void(FlowBlock&)> g) { take_flow_block_erased(ident, g); });
  }
  /// The block in place.
  const FlowBlock& get_flow_block(const FlowBlockIdent& ident) const;
  /// Runs `f(const FlowBlock&)` on the block in place.
  template <class F>
  decltype(auto) visit_flow_block(const FlowBlockIdent& ident, F&& f) const {
    return f(get_flow_block(ident));
  }
  /// The block's common record, in place.
  const FlowBlockBase& flow_block_base(const FlowBlockIdent& block) const;

  // ---- complex components (model/complex_hardware/common/ccp_arena.cpp)
  /// Fatal "module trace stack is empty" without a current module, and
  /// "stamp_ccp_to_parent_module: CCPs cannot be created during
  /// FlowBlockBuild" while it is being compiled. Factories call it before
  /// they create anything.
  void check_ccp_creation_allowed() const;
  /// Records the current module as the component's parent, in the component
  /// and in the module's `ccps`; returns the stamped identifier.
  CcpIdent stamp_ccp_to_parent_module(CcpIdent ident);
  /// Runs `f(component)` on the complex component taken out of its group.
  void take_ccp_erased(const CcpIdent& ident, FunctionRef<void(CcpBase&)> f);
  /// `take_ccp_erased` for a callable with a result.
  template <class F>
  decltype(auto) take_ccp(const CcpIdent& ident, F&& f) {
    return call_taken<CcpBase>(std::forward<F>(f), [&](FunctionRef<void(CcpBase&)> g) { take_ccp_erased(ident, g); });
  }

  // ---- module compilation (model/module/build_flow.cpp)
  /// Compiles the whole design from the top module down; at most once.
  void build_flow();

 private:
  /// Runs `take(g)` with a `g` that calls `f`, and returns what `f` returned.
  /// The entity is back in its slot when this returns, so `f` must not
  /// return a reference into it.
  template <class Iface, class F, class Take, class R = std::invoke_result_t<F&, Iface&>>
  static R call_taken(F&& f, Take&& take) {
    static_assert(!std::is_reference_v<R>, "a taken entity is put back: return a value, not a reference");
    if constexpr (std::is_void_v<R>) {
      take(FunctionRef<void(Iface&)>([&](Iface& x) { f(x); }));
    } else {
      std::optional<R> out;
      take(FunctionRef<void(Iface&)>([&](Iface& x) { out.emplace(f(x)); }));
      return std::move(*out);
    }
  }

  ModuleStackEntry pop_module_checked(const ModuleIdent& module);

  ModelId model_id_;
  std::unique_ptr<ComponentStore> hcps_;
  std::unique_ptr<EventStore> events_;
  std::unique_ptr<NodeStore> nodes_;
  std::unique_ptr<FlowBlockStore> blocks_;
  std::unique_ptr<CcpStore> ccps_;
  std::unique_ptr<ModuleStore> modules_;
  DiagnosticSink* diagnostics_;
};

}  // namespace velora
