/*
 * Helpers the three loop kinds share for admitting and checking their single body and for making
 * the nodes a build needs. A build calls require_body first, because body_summary and
 * make_back_edge read the first sub-block. make_join and make_exit record each node they make in
 * the block's generated nodes.
 */
#include "model/flow_block/loops/loop_common.h"

#include <string>

#include "common/error.h"
#include "model/flow_block/common/flow_block.h"
#include "model/flow_block/cond/cond_common.h"
#include "model/model_arena.h"
#include "model/nodes/ncp_node.h"

namespace velora::loop_detail {

void add_body(FlowBlockBase& base, const FlowBlockIdent& block, const BodyRule& rule) {
  if (!base.sub_blocks_i.empty()) fatal(rule.second_body);
  if (auto problem = zero_cycle_body_problem(rule.holder, block)) value_error(std::move(*problem));
  base.push_sub_block(block);
}

std::optional<std::string> body_problem(const FlowBlockBase& base, const BodyRule& rule) {
  const std::size_t n = base.sub_blocks_i.size();
  // With exactly_one, any count other than 1 is a problem; without it, only an empty block is.
  if (rule.exactly_one ? n != 1 : n == 0) return std::string(rule.body_text);
  if (!base.con_blocks_i.empty()) return std::string(rule.con_text);
  return zero_cycle_body_problem(rule.holder, base.sub_blocks_i.front());
}

void require_body(const FlowBlockBase& base, const BodyRule& rule) {
  const std::size_t n = base.sub_blocks_i.size();
  // With exactly_one, a wrong count is reported against 1; without it, only an empty block is
  // fatal.
  if (rule.exactly_one && n != 1) fatal_not_equal(rule.body_text, std::to_string(n), "1");
  if (n == 0) fatal(rule.body_text);
  if (!base.con_blocks_i.empty()) fatal(rule.con_text);
}

NcpIdent make_join(ModelArena& arena, FlowBlockBase& base, const std::string& name) {
  // The node is one bit wide and combined by OR, so several incoming edges can join in it.
  const NcpIdent join = arena.make_pseudo_node(name, 1, LogicOp::BitwiseOr);
  arena.get_ncp_node_mut(join).fill_ext_node(base.ext_nodes, false);
  base.generated_nodes.push_back(join);
  return join;
}

NcpIdent make_exit(ModelArena& arena, FlowBlockBase& base, const std::string& name, const NcpIdent& pred,
                   const HcpIdent& cond) {
  const NcpIdent exit = make_join(arena, base, name);
  arena.get_ncp_node_mut(exit).add_depend_node(pred, cond);
  arena.assign_ncp_node(exit, true, true);
  return exit;
}

NodeWrap body_summary(ModelArena& arena, const FlowBlockBase& base) {
  return arena.take_flow_block(base.sub_blocks_i.front(), [](FlowBlock& b) { return b.summarize_as_block(); });
}

BackEdge make_back_edge(ModelArena& arena, FlowBlockBase& base, const NodeWrap& body,
                        const std::optional<HcpIdent>& cond, const std::string& state_name) {
  // A state is put on the back edge only when the body can finish in the cycle it is entered.
  return velora::make_back_edge(arena, base, body, cond, state_name, can_finish_in_entry_cycle(arena, body));
}

}  // namespace velora::loop_detail
