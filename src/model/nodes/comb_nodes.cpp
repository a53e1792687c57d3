/*
 * Gives pseudo joins their final assignment and makes every OprNode operation except reading its
 * signal fatal. An entrance is only recorded in the arena's grant paths. Every other pseudo node
 * folds its depend entries, left to right, into the join expression it was created with.
 */
#include "model/nodes/comb_nodes.h"

#include "common/error.h"
#include "model/hw_component/sp_reg/ctrl_hw.h"
#include "model/model_arena.h"

namespace velora {

void PseudoNode::assign_final(ModelArena& arena) {
  // The entrance's final assignment is deferred until every flow block is compiled; it is recorded
  // with the module now being compiled.
  if (role == PseudoRole::Entrance) {
    arena.grant_paths.defer(ident, arena.current_module_entry().module);
    return;
  }
  join(arena);
}

void PseudoNode::join(ModelArena& arena) {
  if (triggers.depends().empty()) fatal("PseudoNode requires at least one depend node");
  std::optional<HcpIdent> acc;
  for (const DependEntry& d : triggers.depends()) {
    HcpIdent term = resolve_node_exit_opr(arena, d.pred);
    // Each term is the predecessor's exit, ANDed with the entry's condition when one is present.
    if (d.cond)
      term = ctrl_hw::make_expr(arena, ctrl_hw::kLogicChainName, LogicOp::BitwiseAnd, term, std::nullopt, *d.cond,
                                std::nullopt);
    if (!acc) {
      acc = term;
      continue;
    }
    // The operator is checked only from the second term on. For depends (A, c) and (B, none) with
    // OR, the result is (A AND c) OR B.
    if (join_op != LogicOp::BitwiseAnd && join_op != LogicOp::BitwiseOr)
      fatal("assertion failed: op == LogicOp::BitwiseAnd || op == LogicOp::BitwiseOr");
    acc = ctrl_hw::make_expr(arena, ctrl_hw::kLogicChainName, join_op, *acc, std::nullopt, term, std::nullopt);
  }
  // The result is written into the existing join_expr, so successors that read it before this
  // point still see it.
  ctrl_hw::assign_expr_src(arena, join_expr, *acc);
}

const NodeTriggers& OprNode::get_node_triggers() const { fatal("OprNode has no triggers"); }

NodeTriggers& OprNode::get_node_triggers_mut() { fatal("OprNode has no triggers"); }

void OprNode::assign_final(ModelArena&) { fatal("OprNode: assign() is not implemented"); }

}  // namespace velora
