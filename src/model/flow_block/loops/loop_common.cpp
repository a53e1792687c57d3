// Whether a body can finish in the cycle it starts is read off the node
// graph the body's compiler built: starting at the body's exit, the walk
// follows depend entries backwards through nodes without state (pseudo joins
// and sync nodes, whose exits follow their predecessors' exits in the same
// cycle) and answers yes when it meets an entry node of the body. Nodes with
// state (states, waits, counters) take at least one clock edge between a
// predecessor's exit and their own, so the walk stops there; wrapped signals
// (OprNode) have no predecessors. Each node is visited once, with an explicit
// stack. The body's entries have no predecessors outside the body yet, so
// the walk stays inside the body, in the combinational logic that drives
// its exit signal: its cost is the size of that logic, not of the body.
#include "model/flow_block/loops/loop_common.h"

#include <string>
#include <unordered_set>
#include <vector>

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
  if (rule.exactly_one ? n != 1 : n == 0) return std::string(rule.body_text);
  if (!base.con_blocks_i.empty()) return std::string(rule.con_text);
  return zero_cycle_body_problem(rule.holder, base.sub_blocks_i.front());
}

void require_body(const FlowBlockBase& base, const BodyRule& rule) {
  const std::size_t n = base.sub_blocks_i.size();
  if (rule.exactly_one && n != 1) fatal_not_equal(rule.body_text, std::to_string(n), "1");
  if (n == 0) fatal(rule.body_text);
  if (!base.con_blocks_i.empty()) fatal(rule.con_text);
}

NcpIdent make_join(ModelArena& arena, FlowBlockBase& base, const std::string& name) {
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

bool can_finish_in_entry_cycle(const ModelArena& arena, const NodeWrap& body) {
  const auto stateless = [&](const NcpIdent& n) {
    return n.node_type != NodeType::Opr && !arena.get_ncp_node(n).is_state_full_node();
  };
  const NcpIdent& exit = body.exit_node();
  if (!stateless(exit)) return false;
  std::unordered_set<std::uint64_t> entries;
  for (const NcpIdent& e : body.entry_nodes()) entries.insert(e.ident_base.global_id);

  std::unordered_set<std::uint64_t> seen{exit.ident_base.global_id};
  std::vector<NcpIdent> todo{exit};
  while (!todo.empty()) {
    const NcpIdent n = todo.back();
    todo.pop_back();
    if (entries.count(n.ident_base.global_id) != 0) return true;
    for (const DependEntry& d : arena.get_ncp_node(n).get_node_triggers().depends())
      if (stateless(d.pred) && seen.insert(d.pred.ident_base.global_id).second) todo.push_back(d.pred);
  }
  return false;
}

BackEdge make_back_edge(ModelArena& arena, FlowBlockBase& base, const NodeWrap& body,
                        const std::optional<HcpIdent>& cond, const std::string& state_name) {
  if (!can_finish_in_entry_cycle(arena, body)) return {body.exit_node(), cond, std::nullopt};
  const NcpIdent state = arena.make_state_node(false, state_name);
  NcpNode& node = arena.get_ncp_node_mut(state);
  node.fill_ext_node(base.ext_nodes, false);
  node.add_depend_node(body.exit_node(), cond);
  base.generated_nodes.push_back(state);
  arena.assign_ncp_node(state, true, true);
  return {state, std::nullopt, state};
}

}  // namespace velora::loop_detail
