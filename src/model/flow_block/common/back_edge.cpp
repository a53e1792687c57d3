/*
 * Builds the back edge from the end of a body run to the start of the next. It returns either the
 * body's exit or a new state node placed between that exit and the next start. The state is needed
 * when some entry reaches the exit through stateless nodes only.
 */
#include "model/flow_block/common/back_edge.h"

#include "model/model_arena.h"
#include "model/nodes/comb_paths.h"
#include "model/nodes/ncp_node.h"

namespace velora {

bool can_finish_in_entry_cycle(const ModelArena& arena, const NodeWrap& body) {
  return reaches_without_state(arena, body.exit_node(), body.entry_nodes());
}

BackEdge make_back_edge(ModelArena& arena, FlowBlockBase& base, const NodeWrap& body,
                        const std::optional<HcpIdent>& cond, const std::string& state_name, bool through_state) {
  // With no state, the exit node keeps the exit condition and no state is reported.
  if (!through_state) return {body.exit_node(), cond, std::nullopt};
  const NcpIdent state = arena.make_state_node(false, state_name);
  NcpNode& node = arena.get_ncp_node_mut(state);
  node.fill_ext_node(base.ext_nodes, false);
  // The exit condition moves onto the state's entry, so the returned edge carries no condition.
  node.add_depend_node(body.exit_node(), cond);
  base.generated_nodes.push_back(state);
  arena.assign_ncp_node(state, true, true);
  return {state, std::nullopt, state};
}

}  // namespace velora
