// The ModelArena operations on hardware components: creation and stamping
// into the current module, in-place views, port marks, reset and default
// values, width checks and pool sorting.
#include <string>

#include "common/error.h"
#include "model/hw_component/component_store.h"
#include "model/model_arena.h"
#include "model/module/module_store.h"

namespace velora {

namespace component_store_detail {
void not_hcp_base(HwComponentType t) {
  fatal("HwComponentType " + std::string(variant_name(t)) + " is not HcpBase");
}
void not_hcp_assignable(HwComponentType t) {
  fatal("HwComponentType " + std::string(variant_name(t)) + " is not HCP-assignable");
}
}  // namespace component_store_detail

ComponentStore::ComponentStore(ModelId model)
    : model_(model),
      groups_(0
#define VELORA_HCP_SLOT_INIT_(V, P, S, R) , component_store_detail::Slot<R>(model)
              VELORA_HW_COMPONENT_KINDS(VELORA_HCP_SLOT_INIT_)
#undef VELORA_HCP_SLOT_INIT_
      ) {
}

namespace {

[[noreturn]] [[gnu::cold]] void unsupported_op(std::string_view ctor, LogicOp op) {
  fatal(std::string(ctor) + " — unsupported op " + std::string(variant_name(op)) + " for this constructor");
}

[[noreturn]] [[gnu::cold]] void not_positive(std::string_view what, std::int32_t value) {
  value_error(std::string(what) + " must be positive, got " + std::to_string(value));
}

[[noreturn]] [[gnu::cold]] void above_limit(std::string_view what, std::int32_t limit, std::int32_t value) {
  value_error(std::string(what) + " must be at most " + std::to_string(limit) + ", got " + std::to_string(value));
}

/// Every component is at least one bit wide: a width below 1 would be
/// written as a range like [-1:0], or as a 1-bit net that its readers take
/// for something narrower.
void check_bit_width(std::int32_t width) {
  if (width < 1) not_positive("bit_width", width);
  if (width > kMaxBitWidth) above_limit("bit_width", kMaxBitWidth, width);
}

/// The widest memory address: a memory of 2^28 words is the largest array
/// that the common Verilog tools (simulators and linters) all accept; a
/// wider one is refused by at least one of them, or makes it abort.
constexpr std::int32_t kMaxIndexWidth = 28;

/// The largest memory in bits, as a power of two: slang refuses an object of
/// 2^34 bits or more.
constexpr int kMemBitsLimitLog2 = 34;

VaryVal checked_const(std::int32_t width, std::span<const std::uint64_t> limbs) {
  // Checked before VaryVal sizes its limbs: a negative width would ask for
  // an enormous limb count.
  check_bit_width(width);
  return VaryVal::from_limbs(limbs, static_cast<std::uint64_t>(width));
}

}  // namespace

HcpIdent ModelArena::stamp_hw_to_parent_module(HcpIdent ident, bool is_user) {
  (void)current_module_entry();  // an empty module stack is fatal before anything changes
  // Both changes are appends that need nothing else of the model, so they
  // are made in place.
  return hcps().visit_mut(ident, [&](auto& hcp) { return stamp_stored_hw(hcp.get_ident_mut(), is_user); });
}

HcpIdent ModelArena::stamp_stored_hw(HcpIdent& stored, bool is_user) {
  const ModuleStackEntry& entry = current_module_entry();
  const ArenaHandle module_handle = entry.module.ident_base.arena_handle;
  stored.parent_module = module_handle;
  if (entry.stage == ModuleInitStage::FlowBlockBuild)
    pending_hcps.push_back({stored.ident_base.arena_handle.index, stored.hw_type, is_user});
  else
    modules().get_linked_mut(module_handle).hcp_list(stored.hw_type, is_user).push_back(stored);
  return stored;
}

namespace {

/// Constructs a `T` in its slot from `args` and stamps it into the current
/// module.
template <class T, class... Args>
HcpIdent make_stamped(ModelArena& arena, bool is_user, Args&&... args) {
  T& record = arena.hcps().emplace<T>(is_user, std::forward<Args>(args)...);
  return arena.stamp_stored_hw(record.ident, is_user);
}

}  // namespace

HcpIdent ModelArena::make_reg(bool is_user, const NameArg& name, std::int32_t width) {
  check_bit_width(width);
  return make_stamped<Reg>(*this, is_user, name, width);
}

HcpIdent ModelArena::make_wire(bool is_user, const NameArg& name, std::int32_t width) {
  check_bit_width(width);
  return make_stamped<Wire>(*this, is_user, name, width);
}

HcpIdent ModelArena::make_val(bool is_user, const NameArg& name, std::int32_t width, std::uint64_t value) {
  const std::uint64_t limb[1] = {value};
  VaryVal v = checked_const(width, limb);
  return make_stamped<Val>(*this, is_user, name, width, std::move(v));
}

HcpIdent ModelArena::make_val_vv(bool is_user, const NameArg& name, std::int32_t width,
                                 std::span<const std::uint64_t> limbs) {
  VaryVal v = checked_const(width, limbs);
  return make_stamped<Val>(*this, is_user, name, width, std::move(v));
}

HcpIdent ModelArena::make_mem_blk(bool is_user, const NameArg& name, std::int32_t bit_width,
                                  std::int32_t index_width) {
  check_bit_width(bit_width);
  if (index_width <= 0) not_positive("index_width", index_width);
  if (index_width > kMaxIndexWidth) above_limit("index_width", kMaxIndexWidth, index_width);
  if ((static_cast<std::uint64_t>(bit_width) << index_width) >= (std::uint64_t{1} << kMemBitsLimitLog2))
    value_error("memory of 2^" + std::to_string(index_width) + " words of " + std::to_string(bit_width) +
                " bits is too large (at most 2^" + std::to_string(kMemBitsLimitLog2) + " - 1 bits)");
  return make_stamped<MemBlk>(*this, is_user, name, bit_width, index_width);
}

HcpIdent ModelArena::make_mem_ele(bool is_user, const NameArg& name, const HcpIdent& master_mem_blk_i,
                                  const HcpIdent& index_ident, std::int32_t bit_width, bool is_read) {
  check_bit_width(bit_width);
  // The master must be a memory block of this model; the index is kept to be
  // read by the element's text.
  hcps().get_as<MemBlk>(master_mem_blk_i, "make_mem_ele");
  require_readable(index_ident, "make_mem_ele");
  // A memory cannot travel through ports, so it is accessed only from its
  // own module; the index may come from anywhere (routing carries it).
  const ModuleIdent& current = current_module_entry().module;
  if (!(master_mem_blk_i.parent_module == current.ident_base.arena_handle)) {
    std::string msg = "make_mem_ele: memory block ";
    master_mem_blk_i.ident_base.append_abs_name(msg);
    msg.append(" belongs to module ");
    modules().get_linked(master_mem_blk_i.parent_module).module_ident.ident_base.append_abs_name(msg);
    msg.append(", not to the current module ");
    current.ident_base.append_abs_name(msg);
    value_error(std::move(msg));
  }
  return stamp_hw_to_parent_module(
      hcps().insert( MemEle(is_user, name, master_mem_blk_i, index_ident, bit_width, is_read)), is_user);
}

std::int32_t ModelArena::operand_width(const HcpIdent& a, const OptSlice& a_slice) const {
  // A valid slice gives the width without reading the operand, which may be
  // the component being built (out of its slot).
  require_own(a);
  if (a_slice && a_slice->is_valid()) return a_slice->size();
  return get_des_slice(a).size();
}

namespace {

HcpIdent insert_expression(ModelArena& arena, Expression expr, bool is_user) {
  return arena.stamp_hw_to_parent_module(arena.hcps().insert(std::move(expr)), is_user);
}

}  // namespace

HcpIdent ModelArena::make_expression(bool is_user, const NameArg& name, LogicOp op, const HcpIdent& a,
                                     const HcpIdent& b, const OptSlice& a_slice, const OptSlice& b_slice) {
  require_readable(a, "make_expression");
  require_readable(b, "make_expression");
  std::int32_t width;
  switch (op) {
    case LogicOp::LogicalAnd: case LogicOp::LogicalOr: case LogicOp::RelationEq: case LogicOp::RelationNeq:
    case LogicOp::RelationLe: case LogicOp::RelationLeq: case LogicOp::RelationGe: case LogicOp::RelationGeq:
    case LogicOp::RelationSlt: case LogicOp::RelationSgt:
      width = 1;
      break;
    case LogicOp::BitwiseAnd: case LogicOp::BitwiseOr: case LogicOp::BitwiseXor: case LogicOp::BitwiseShl:
    case LogicOp::BitwiseShr: case LogicOp::ArithPlus: case LogicOp::ArithMinus: case LogicOp::ArithMul:
    case LogicOp::ArithDiv: case LogicOp::ArithDivr:
      width = operand_width(a, a_slice);
      break;
    default:
      unsupported_op("Expression::new", op);
  }
  Expression expr;
  expr.ident = HcpIdent(Expression::kType, is_user, name);
  expr.op = op;
  expr.has_operands = true;
  expr.a = ExprOperand{a, a_slice};
  expr.b = ExprOperand{b, b_slice};
  expr.width = width;
  return insert_expression(*this, std::move(expr), is_user);
}

HcpIdent ModelArena::make_expression_single(bool is_user, const NameArg& name, LogicOp op, const HcpIdent& a,
                                            const OptSlice& a_slice) {
  require_readable(a, "make_expression_single");
  std::int32_t width;
  switch (op) {
    case LogicOp::BitwiseInvr: case LogicOp::SliceBit:
      width = operand_width(a, a_slice);
      break;
    case LogicOp::LogicalNot:
      width = 1;
      break;
    default:
      unsupported_op("Expression::new_single_operand", op);
  }
  Expression expr;
  expr.ident = HcpIdent(Expression::kType, is_user, name);
  expr.op = op;
  expr.has_operands = true;
  expr.a = ExprOperand{a, a_slice};
  expr.width = width;
  return insert_expression(*this, std::move(expr), is_user);
}

HcpIdent ModelArena::make_expression_constant(bool is_user, const NameArg& name, LogicOp op, const HcpIdent& a,
                                              std::int32_t constant, const OptSlice& a_slice) {
  if (op != LogicOp::ExtendBit) unsupported_op("Expression::new_with_const", op);
  check_bit_width(constant);
  require_readable(a, "make_expression_constant");
  Expression expr;
  expr.ident = HcpIdent(Expression::kType, is_user, name);
  expr.op = op;
  expr.has_operands = true;
  expr.a = ExprOperand{a, a_slice};
  expr.constant = constant;
  expr.width = constant;
  return insert_expression(*this, std::move(expr), is_user);
}

HcpIdent ModelArena::make_expression_empty(bool is_user, const NameArg& name, std::int32_t width) {
  check_bit_width(width);
  Expression expr;
  expr.ident = HcpIdent(Expression::kType, is_user, name);
  expr.op = LogicOp::Assign;
  expr.width = width;
  return insert_expression(*this, std::move(expr), is_user);
}

HcpIdent ModelArena::make_io_wire(bool is_user, const NameArg& name, bool is_input, std::int32_t width,
                                  const std::optional<HcpIdent>& actual_src_signal_i,
                                  const std::optional<HcpIdent>& agent_src_signal_i) {
  check_bit_width(width);
  IoWire wire = IoWire::new_opt_src(is_user, name, is_input, width, actual_src_signal_i, agent_src_signal_i, *this);
  return stamp_hw_to_parent_module(hcps().insert(std::move(wire)), is_user);
}

const HcpAssign& ModelArena::get_hcp_assign(const HcpIdent& ident) const {
  return visit_hcp(ident, [](const auto& hcp) -> const HcpAssign& { return hcp.get_hcp_assign(); });
}

HcpAssign& ModelArena::get_hcp_assign_mut(const HcpIdent& ident) {
  // The arena is not const here, so giving up the const of the shared view is sound.
  return const_cast<HcpAssign&>(get_hcp_assign(ident));
}

Slice ModelArena::get_des_slice(const HcpIdent& ident) const {
  return visit_hcp(ident, [](const auto& hcp) { return hcp.get_des_slice(); });
}

void ModelArena::require_readable(const HcpIdent& signal, std::string_view op) const {
  require_own(signal);
  if (signal.hw_type == HwComponentType::MemBlock)
    kind_refused(op, signal.ident_base, "MEM_BLOCK",
                 "and cannot be read as a signal (read its words through a read MEM_BLOCK_INDEXER)");
  if (signal.hw_type == HwComponentType::MemBlockIndexer && !hcps().get_as<MemEle>(signal, op).is_read)
    kind_refused(op, signal.ident_base, "write MEM_BLOCK_INDEXER",
                 "and cannot be read (read the memory through a read MEM_BLOCK_INDEXER)");
}

void ModelArena::mark_as_io(const HcpIdent& ident, bool is_input, std::string_view io_name) {
  check_name_chars(io_name);
  require_own(ident);
  // A port carries a signal: an output port reads its component, an input
  // port drives it.
  constexpr std::string_view kOp = "mark_as_io";
  if (ident.hw_type == HwComponentType::MemBlock)
    wrong_kind(kOp, "REG, WIRE, VAL, EXPR or MEM_BLOCK_INDEXER", printed(ident.hw_type));
  if (is_input) {
    const bool drivable = ident.hw_type == HwComponentType::Reg || ident.hw_type == HwComponentType::Wire ||
                          (ident.hw_type == HwComponentType::MemBlockIndexer &&
                           !hcps().get_as<MemEle>(ident, kOp).is_read);
    if (!drivable) {
      const bool read_element = ident.hw_type == HwComponentType::MemBlockIndexer;
      kind_refused(kOp, ident.ident_base, read_element ? std::string_view("read MEM_BLOCK_INDEXER") : printed(ident.hw_type),
                  "and cannot be an input port (an input port drives a REG, a WIRE or a write MEM_BLOCK_INDEXER)");
    }
  } else {
    require_readable(ident, kOp);
  }
  take_hcp(ident, [&](auto& hcp) { hcp.mark_as_io(is_input, io_name); });
}

void ModelArena::set_reg_reset(const HcpIdent& reg_i, const HcpIdent& reset_val_i) {
  require_readable(reset_val_i, "set_reg_reset");
  hcps().take_as<Reg>(reg_i, "set_reg_reset")->set_reset_val(reset_val_i);
}

void ModelArena::set_wire_default(const HcpIdent& wire_i, const HcpIdent& default_val_i) {
  require_readable(default_val_i, "set_wire_default");
  hcps().take_as<Wire>(wire_i, "set_wire_default")->set_default_val(default_val_i);
}

void ModelArena::bind_src(const HcpIdent& des, const HcpIdent& src, const OptSlice& des_slice,
                          std::int32_t src_start, std::int32_t src_stop, std::optional<std::int32_t> priority,
                          std::optional<ClockMode> clk_mode, const std::optional<HcpIdent>& clk_src) {
  require_readable(src, "bind_src");
  if (clk_src) require_readable(*clk_src, "bind_src");
  take_hcp(des, [&](auto& hcp) {
    hcp.bind_src(src, des_slice, src_start, src_stop, priority, clk_mode, clk_src, *this);
  });
}

void ModelArena::check_ident_bit_size(const HcpIdent& ident, std::int32_t expected, std::string_view context,
                                      const std::optional<HcpIdent>& sliced, std::int32_t slice_width) const {
  const std::int32_t actual = (sliced && *sliced == ident) ? slice_width : get_des_slice(ident).size();
  if (actual == expected) return;
  std::string msg = "'";
  msg.append(context);
  msg.append("': signal '");
  ident.ident_base.append_abs_name(msg);
  msg.append("' must be " + std::to_string(expected) + "-bit, got " + std::to_string(actual));
  fatal_not_equal(msg, std::to_string(actual), std::to_string(expected));
}

void ModelArena::sort_update_event_pool(const ModuleIdent& module) {
  const Module& m = modules().get(module);
  for (int kind = static_cast<int>(HwComponentType::Reg); kind <= static_cast<int>(HwComponentType::MemBlockIndexer);
       ++kind) {
    for (const auto* list : {&m.internal_hcps[kind], &m.user_hcps[kind]})
      hcps().for_each_ident(static_cast<HwComponentType>(kind), *list, [&](const HcpIdent& ident) {
        take_hcp(ident, [&](auto& hcp) { hcp.sort_events(*this); });
      });
  }
}

}  // namespace velora
