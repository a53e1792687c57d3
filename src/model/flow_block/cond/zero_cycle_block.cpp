/*
 * Helpers shared by the zero-cycle blocks: they append assignment nodes and BasicNodeFlow
 * sub-blocks to a block's base, report whether it holds any assignment, and return a built result
 * or stop fatally.
 */
#include "model/flow_block/cond/zero_cycle_block.h"

#include "common/error.h"

namespace velora {

void add_zero_cycle_node(FlowBlockBase& base, const NcpIdent& node) {
  expect_asm_node(node, "flow-block basic nodes must be AsmNode");
  base.push_basic_node(node);
}

void add_zero_cycle_sub(FlowBlockBase& base, const FlowBlockIdent& block, const char* refusal) {
  if (block.join_policy != FlowBlockJoinPolicy::BasicNodeFlow) fatal(refusal);
  base.push_sub_block(block);
}

bool has_zero_cycle_content(const FlowBlockBase& base) {
  if (!base.basic_nodes.empty()) return true;
  // Sub-blocks of any other join policy do not count as content.
  for (const FlowBlockIdent& sub : base.sub_blocks_i)
    if (sub.join_policy == FlowBlockJoinPolicy::BasicNodeFlow) return true;
  return false;
}

std::optional<NcpIdent> built_result(const std::optional<NcpIdent>& result, const char* not_built) {
  if (!result) fatal(not_built);
  return result;
}

}  // namespace velora
