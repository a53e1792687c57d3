/*
 * Completes assignment nodes by handing each AssignMeta's update event to ctrl_hw::add_event, in
 * one of two ways. dry_assign hands the events over unchanged and needs no depend entry.
 * assign_from_state_node builds one AND chain from the single depend entry's condition, the
 * inverted hold and int_reset exits and the parent's state signal, and attaches it to every meta
 * as a pre-condition first. The generic assign_prelim and assign_final entry points are refused,
 * so callers must choose one of these two completions. Clock sources are given afterwards, and
 * only to edge-clocked metas that carry a typed event.
 */
#include "model/nodes/asm_node.h"

#include <string>

#include "common/error.h"
#include "model/hw_component/sp_reg/ctrl_hw.h"
#include "model/model_arena.h"

namespace velora {

ClockMode AsmNode::get_clock_mode() const {
  return asm_metas.empty() ? ClockMode::ClkUnused : asm_metas.front().clk_mode;
}

void AsmNode::assign_prelim(ModelArena&) { fatal("AsmNode::assign_prelim(): is not support in AsmNode"); }

void AsmNode::assign_final(ModelArena&) {
  fatal("AsmNode::assign_final(): use assign_from_state_node or dry_assign");
}

void AsmNode::dry_assign(ModelArena& arena) {
  if (asm_metas.empty()) fatal("assertion failed: !self.asm_metas.is_empty()");
  // Nothing here gates the events, so a depend entry would be silently ignored; it is refused
  // instead.
  if (!triggers.depends().empty())
    fatal_not_equal("dry assign must have no depend nodes", std::to_string(triggers.depends().size()), "0");
  for (const AssignMeta& meta : asm_metas) ctrl_hw::add_event(arena, meta.des, meta.ue);
}

void AsmNode::assign_from_state_node(ModelArena& arena) {
  if (triggers.depends().size() != 1)
    fatal_not_equal("AsmNode must have exactly one parent depend", std::to_string(triggers.depends().size()), "1");
  if (asm_metas.empty()) fatal("assertion failed: !self.asm_metas.is_empty()");
  // With exactly one depend entry, the front entry is the parent whose state gates the events.
  const DependEntry parent = triggers.depends().front();

  // pre = ((cond AND NOT hold) AND NOT int_reset) AND parent state; absent
  // parts drop out.
  std::optional<HcpIdent> pre = parent.cond;
  // The first part present becomes pre unchanged, and each later part is ANDed onto the running
  // chain. For example, with cond c and hold h and no reset, the result is ((c AND NOT h) AND S),
  // where S is the parent state.
  auto combine = [&](const HcpIdent& right) {
    if (!pre)
      pre = right;
    else
      pre = ctrl_hw::make_expr(arena, ctrl_hw::kLogicChainName, LogicOp::BitwiseAnd, *pre, std::nullopt, right,
                               std::nullopt);
  };
  // The hold and reset exits are inverted, so the event is suppressed in any cycle where either is
  // high.
  if (std::optional<NcpIdent> hold = triggers.hold())
    combine(ctrl_hw::make_expr_single(arena, "asm_hold_inv", LogicOp::BitwiseInvr,
                                      resolve_node_exit_opr(arena, *hold), std::nullopt));
  if (std::optional<NcpIdent> rst = triggers.int_reset())
    combine(ctrl_hw::make_expr_single(arena, "asm_rst_inv", LogicOp::BitwiseInvr,
                                      resolve_node_exit_opr(arena, *rst), std::nullopt));
  // An assignment node has no state of its own: naming itself as its parent
  // ends in the default refusal.
  combine(same_node(parent.pred, ident) ? get_state_operating()
                                        : arena.get_ncp_node(parent.pred).get_state_operating());

  // Every meta receives the same pre expression; no separate chain is built per meta.
  for (AssignMeta& meta : asm_metas) {
    if (pre) meta.add_specific_pre_condition(*pre, arena);
    ctrl_hw::add_event(arena, meta.des, meta.ue);
  }
}

namespace {

// UE_UNTYPE marks a meta with no event to clock, so it is skipped when clock sources are given.
bool has_event(const AssignMeta& meta) { return meta.ue.ue_type != UeType::UE_UNTYPE; }

}  // namespace

void AsmNode::set_clk_src(ModelArena& arena) {
  std::optional<NcpIdent> clk = triggers.clk();
  // Without a clk trigger, the events keep whatever clock source they already have.
  if (!clk) return;
  set_clk_src_direct(arena, resolve_node_exit_opr(arena, *clk));
}

void AsmNode::set_clk_src_direct(ModelArena& arena, const HcpIdent& clk) {
  // Metas whose clock mode is not an edge mode are left without a clock source.
  for (const AssignMeta& meta : asm_metas)
    if (is_edge(meta.clk_mode) && has_event(meta)) ctrl_hw::set_event_clk_src(arena, meta.ue, clk);
}

void AsmNode::apply_pending_pre_cond(ModelArena& arena) {
  for (AssignMeta& meta : asm_metas) meta.apply_pending_pre_cond(arena);
}

namespace {
constinit const NameAffix kAsmNodeName{"", "_asm"};
}  // namespace

// The event is not added to the destination's pool here; that happens in dry_assign or
// assign_from_state_node.
NcpIdent make_asm_node(ModelArena& arena, const HcpIdent& des, const UpdateEventIdent& ue, ClockMode clk_mode) {
  return arena.make_asm_node(false, des.ident_base.global_name_within(kAsmNodeName), AssignMeta(des, ue, clk_mode));
}

}  // namespace velora
