/*
 * Handles the one body of a single-body branch block: it is accepted once and only if it is not
 * zero-cycle, checked before finalizing, and its built summary becomes the block's own, with error
 * texts taken from the caller's TimedBodyRules.
 */
#include "model/flow_block/cond/flow_block_branch.h"

#include "model/flow_block/cond/cond_common.h"
#include "model/model_arena.h"

namespace velora {

void add_timed_body(FlowBlockBase& base, const FlowBlockIdent& block, const TimedBodyRules& rules) {
  if (!base.sub_blocks_i.empty()) fatal(rules.second_body);
  // Checked before the push, so a refused body never enters sub_blocks_i.
  if (auto problem = zero_cycle_body_problem(rules.holder, block)) value_error(std::move(*problem));
  base.push_sub_block(block);
}

std::optional<std::string> check_timed_body(const FlowBlockBase& base, const TimedBodyRules& rules) {
  if (base.sub_blocks_i.empty()) return std::string(rules.no_body_check);
  return zero_cycle_body_problem(rules.holder, base.sub_blocks_i.front());
}

NodeWrap timed_body_summary(const ModelArena& arena, const FlowBlockBase& base, const TimedBodyRules& rules) {
  if (base.sub_blocks_i.empty()) fatal(rules.no_body_build);
  return arena.get_flow_block(base.sub_blocks_i.front()).summarize_as_block();
}

}  // namespace velora
