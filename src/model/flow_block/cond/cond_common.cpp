/*
 * Implements the helpers that the conditional block kinds share: condition checks made before
 * anything is created, the not-yet-taken signal of an if/elif/else chain, the common cycle count
 * of branches, and the texts of their refusals. make_block_cond runs every check before
 * resolve_cond_slice creates any node. CondChain is built on the head's condition and then stepped
 * once per continuation, in order; each conditioned step extends the running AND of inverted
 * conditions.
 */
#include "model/flow_block/cond/cond_common.h"

#include "common/error.h"
#include "model/hw_component/sp_reg/ctrl_hw.h"
#include "model/nodes/ncp_node.h"

namespace velora {

// The checks run in order: name length, readability, then width against the slice.
void check_block_cond(const ModelArena& arena, std::string_view name, const HcpIdent& cond, const OptSlice& slice) {
  check_name_len(name);
  arena.require_readable(cond, "condition");
  check_cond_slice_match(ctrl_hw::width_of(arena, cond), slice);
}

HcpIdent make_block_cond(ModelArena& arena, std::string_view name, const HcpIdent& cond, const OptSlice& slice) {
  check_block_cond(arena, name, cond, slice);
  return arena.resolve_cond_slice(name, cond, slice);
}

// ---------------------------------------------------------------- CondChain

CondChain::CondChain(ModelArena& arena, std::string_view prefix, std::uint64_t gid, const HcpIdent& head_cond)
    : arena_(arena), prefix_(prefix), gid_(gid) {
  // N is created right away, so a head with no continuations still gets its inverted condition
  // node.
  none_taken_ = ctrl_hw::make_expr_single(arena_, prefix_ + "_not_cond_" + std::to_string(gid_),
                                          LogicOp::BitwiseInvr, head_cond, std::nullopt);
}

HcpIdent CondChain::step(std::size_t i, const std::optional<HcpIdent>& cond) {
  // An else takes N as its whole condition; resetting N makes any further else fatal.
  if (!cond) {
    // The element rules keep a chain to one else, its last branch.
    if (!none_taken_) fatal("CondChain::step: a second else branch");
    HcpIdent branch = *none_taken_;
    none_taken_.reset();
    return branch;
  }
  // For example, head C and an elif C1 at i = 1: the branch is C1 AND ~C, and N becomes ~C AND
  // ~C1, where ~C1 is named "{prefix}_not_elif_{G}_1". A following else gets that N.
  const HcpIdent branch =
      none_taken_ ? ctrl_hw::make_expr(arena_, ctrl_hw::kLogicChainName, LogicOp::BitwiseAnd, *cond, std::nullopt,
                                       *none_taken_, std::nullopt)
                  : *cond;
  // The inverse is built on every conditioned step, including the last one.
  const HcpIdent inv =
      ctrl_hw::make_expr_single(arena_, prefix_ + "_not_elif_" + std::to_string(gid_) + "_" + std::to_string(i),
                                LogicOp::BitwiseInvr, *cond, std::nullopt);
  // While N is absent, the branch is Ci alone and N starts again as ~Ci.
  none_taken_ = none_taken_ ? ctrl_hw::make_expr(arena_, ctrl_hw::kLogicChainName, LogicOp::BitwiseAnd, *none_taken_,
                                                 std::nullopt, inv, std::nullopt)
                            : inv;
  return branch;
}

// ---------------------------------------------------------------- CycleSamples

void CycleSamples::add(std::int32_t cycle) {
  // The first sample fixes the reference, and later samples only compare with it. For example, 3,
  // 3, 5 gives IN_CONSIST_CYCLE_USED, while 2, 2 gives 2.
  if (!any_) {
    first_ = cycle;
    any_ = true;
  } else if (cycle != first_) {
    same_ = false;
  }
}

std::int32_t CycleSamples::common() const {
  if (!any_) fatal("assertion failed: !self.samples.is_empty()");
  return same_ ? first_ : IN_CONSIST_CYCLE_USED;
}

// ---------------------------------------------------------------- content and texts

std::optional<std::string> zero_cycle_body_problem(std::string_view holder, const FlowBlockIdent& body) {
  // Only BasicNodeFlow counts as zero-cycle here; bodies of any other policy pass.
  if (body.join_policy != FlowBlockJoinPolicy::BasicNodeFlow) return std::nullopt;
  std::string text(holder);
  text.append(" cannot hold a zero-cycle block (");
  text.append(printed(body.block_type));
  text.append(") as its body; wrap it in a seq block");
  return text;
}

void expect_block_kind(const FlowBlockIdent& block, FlowBlockType expected, const char* message) {
  if (block.block_type != expected) fatal_not_equal(message, variant_name(block.block_type), variant_name(expected));
}

NcpIdent make_zero_cycle_result(ModelArena& arena, const FlowBlockBase& block, std::string name,
                                std::vector<AssignMeta> metas, std::string_view what) {
  // The check runs before the node is made, so no node is created for empty metas.
  if (metas.empty()) fatal(no_assignment_text(what, block.ident));
  const NcpIdent node = arena.make_asm_node_many(name, std::move(metas));
  arena.get_ncp_node_mut(node).fill_ext_node(block.ext_nodes, false);
  return node;
}

void refuse_after_else(std::string_view family, const FlowBlockIdent& head, std::string_view else_word) {
  std::string text(family);
  text.append(" chain '");
  text.append(head.ident_base.rel_name());
  text.append("' already ended with its ");
  text.append(else_word);
  text.append("; no continuation can follow it");
  value_error(std::move(text));
}

std::string no_assignment_text(std::string_view what, const FlowBlockIdent& block) {
  std::string text(what);
  text.append(" '");
  text.append(block.ident_base.rel_name());
  text.append("' has no assignment");
  return text;
}

bool continuation_misplaced(const FlowBlockStackEntry* parent, FlowBlockType head_type) {
  // With no parent, the continuation stands outside every block and has no head.
  if (parent == nullptr) return true;
  // A parent of the head's type that is still Open is that head's body. A LazyClosed one is the
  // head being continued, so it answers false.
  return parent->block.block_type == head_type && parent->status == BlockTrackStatus::Open;
}

std::string misplaced_text(std::string_view kinds, const FlowBlockIdent& block, std::string_view rule) {
  std::string text(kinds);
  text.append(" block '");
  text.append(block.ident_base.rel_name());
  text.append("' ");
  text.append(rule);
  return text;
}

}  // namespace velora
