// The control-node operations of the model arena: factories, lookup by node
// type, and the take-run-put-back drivers the compilers use.
#include <string>

#include "common/error.h"
#include "model/model_arena.h"
#include "model/nodes/asm_node.h"
#include "model/nodes/comb_nodes.h"
#include "model/nodes/node_store.h"
#include "model/nodes/reg_nodes.h"

namespace velora {

namespace {

/// The assignment-node operations apply to assignment nodes only.
void expect_asm(const NcpIdent& ident, std::string_view op) {
  // Only the node type is compared; a mismatch is fatal, with the operation name leading the
  // message and the actual and expected type names reported.
  if (ident.node_type != NodeType::Asm) {
    std::string msg(op);
    msg.append(": node type must be Asm");
    fatal_not_equal(msg, variant_name(ident.node_type), variant_name(NodeType::Asm));
  }
}

}  // namespace

// The node goes into the Asm group of the store, and the identifier the store hands back is what
// callers keep.
NcpIdent ModelArena::make_asm_node(bool is_user, const NameArg& name, AssignMeta meta) {
  return nodes().insert(AsmNode(NcpIdent(NodeType::Asm, is_user, name), std::move(meta)));
}

NcpIdent ModelArena::make_asm_node_many(const NameArg& name, std::vector<AssignMeta> metas) {
  // An assignment node with no metadata is rejected; one built from several metas is never marked
  // as user-written.
  if (metas.empty()) fatal("assertion failed: !metas.is_empty()");
  return nodes().insert(AsmNode(NcpIdent(NodeType::Asm, false, name), std::move(metas)));
}

NcpIdent ModelArena::make_opr_node(const NameArg& name, const HcpIdent& signal) {
  require_own(signal);
  return nodes().insert(OprNode(NcpIdent(NodeType::Opr, false, name), signal));
}

NcpIdent ModelArena::make_pseudo_node(const NameArg& name, std::int32_t width, LogicOp join) {
  // Only AND and OR joins are accepted. The join starts from an empty expression of the node's
  // width, made in the arena before the node is stored.
  if (join != LogicOp::BitwiseAnd && join != LogicOp::BitwiseOr)
    fatal("assertion failed: op == LogicOp::BitwiseAnd || op == LogicOp::BitwiseOr");
  HcpIdent expr = make_expression_empty(false, "pseudo_init_expr", width);
  return nodes().insert(PseudoNode(NcpIdent(NodeType::Pseudo, false, name), expr, width, join));
}

// Register-backed kinds take the arena so their constructors can create their special register
// before the node itself is inserted.
NcpIdent ModelArena::make_start_node(const NameArg& name, const HcpIdent& start_signal) {
  return nodes().insert(StartNode(*this, name, start_signal));
}

NcpIdent ModelArena::make_state_node(bool is_user, const NameArg& name) {
  return nodes().insert(StateNode(*this, is_user, name));
}

NcpIdent ModelArena::make_syn_node(bool is_user, const NameArg& name, std::int32_t syn_size) {
  return nodes().insert(SynNode(*this, is_user, name, syn_size));
}

NcpIdent ModelArena::make_wait_cond_node(bool is_user, const NameArg& name, const HcpIdent& cond,
                                         std::int32_t slice_start, std::int32_t slice_stop) {
  return nodes().insert(WaitCondNode(*this, is_user, name, cond, slice_start, slice_stop));
}

NcpIdent ModelArena::make_wait_cycle_node(bool is_user, const NameArg& name, std::int32_t cycle) {
  // The cycle-wait node is made through new_with_cycle, which rejects a cycle count of zero or
  // less.
  return nodes().insert(WaitCycleNode::new_with_cycle(*this, is_user, name, cycle));
}

NcpIdent ModelArena::make_counter_node(bool is_user, const NameArg& name, std::int32_t last_loop_cnt) {
  return nodes().insert(CounterNode(*this, is_user, name, last_loop_cnt));
}

const NcpNode& ModelArena::get_ncp_node(const NcpIdent& ident) const { return nodes().get(ident); }

NcpNode& ModelArena::get_ncp_node_mut(const NcpIdent& ident) { return nodes().get_mut(ident); }

// Takes the node out of its group, runs f on it and puts it back, the pattern the drivers below
// rely on.
void ModelArena::take_ncp_node_erased(const NcpIdent& ident, FunctionRef<void(NcpNode&)> f) {
  nodes().take(ident, f);
}

// Both steps run in one take, prelim first, because assign_final reads what assign_prelim builds
// (a counter's support signals, for one). Passing both flags is only sound once every predecessor
// already has its exit.
void ModelArena::assign_ncp_node(const NcpIdent& ident, bool prelim, bool final) {
  take_ncp_node(ident, [&](NcpNode& node) {
    if (prelim) node.assign_prelim(*this);
    if (final) node.assign_final(*this);
  });
}

void ModelArena::dry_assign_asm_node(const NcpIdent& ident) {
  expect_asm(ident, "dry_assign_asm_node");
  // expect_asm first gives a fatal message naming this operation; take_as then holds the node out
  // of the store while the call runs.
  auto node = nodes().take_as<AsmNode>(ident, "asm node operation");
  node->dry_assign(*this);
}

void ModelArena::init_asm_node_clk_src(const NcpIdent& ident) {
  expect_asm(ident, "init_asm_node_clk_src");
  auto node = nodes().take_as<AsmNode>(ident, "asm node operation");
  node->set_clk_src(*this);
}

void ModelArena::assign_asm_from_state_node(const NcpIdent& ident) {
  expect_asm(ident, "assign_asm_from_state_node");
  auto node = nodes().take_as<AsmNode>(ident, "asm node operation");
  node->assign_from_state_node(*this);
}

void ModelArena::set_asm_node_clk_src_direct(const NcpIdent& ident, const HcpIdent& clk) {
  expect_asm(ident, "set_asm_node_clk_src_direct");
  auto node = nodes().take_as<AsmNode>(ident, "asm node operation");
  node->set_clk_src_direct(*this, clk);
}

void ModelArena::apply_asm_node_pending_pre_cond(const NcpIdent& ident) {
  expect_asm(ident, "apply_asm_node_pending_pre_cond");
  auto node = nodes().take_as<AsmNode>(ident, "asm node operation");
  node->apply_pending_pre_cond(*this);
}

}  // namespace velora
