/*
 * Walks the control graph backwards from a node along depend entries, through stateless nodes
 * only, to answer same-cycle questions. These are whether an entry reaches an exit and which zync
 * grant exits feed a node.
 */
#include "model/nodes/comb_paths.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "model/model_arena.h"
#include "model/nodes/ncp_node.h"

namespace velora {

namespace {

/// Visits `start`, a node without state, and every node without state that
/// reaches it through such nodes, until `stop` returns true for one of them;
/// returns whether it did.
template <typename Stop>
bool walk_back(const ModelArena& arena, const NcpIdent& start, Stop stop) {
  // A start node with state ends the walk at once, without testing stop.
  if (!is_combinational_node(arena, start)) return false;
  // Seeding seen with start stops a loop back to it from being walked again.
  std::unordered_set<std::uint64_t> seen{start.ident_base.global_id};
  std::vector<NcpIdent> todo{start};
  while (!todo.empty()) {
    const NcpIdent n = todo.back();
    todo.pop_back();
    // Stop is tested as each node is popped, so start itself is tested first.
    if (stop(n)) return true;
    for (const DependEntry& d : arena.get_ncp_node(n).get_node_triggers().depends())
      if (is_combinational_node(arena, d.pred) && seen.insert(d.pred.ident_base.global_id).second) todo.push_back(d.pred);
  }
  return false;
}

}  // namespace

bool is_combinational_node(const ModelArena& arena, const NcpIdent& node) {
  // The Opr type is checked first because OprNode reports no state; its triggers are fatal to
  // read.
  return node.node_type != NodeType::Opr && !arena.get_ncp_node(node).is_state_full_node();
}

bool reaches_without_state(const ModelArena& arena, const NcpIdent& exit, std::span<const NcpIdent> entries) {
  std::unordered_set<std::uint64_t> targets;
  for (const NcpIdent& e : entries) targets.insert(e.ident_base.global_id);
  return walk_back(arena, exit, [&](const NcpIdent& n) { return targets.count(n.ident_base.global_id) != 0; });
}

void for_each_grant_exit(const ModelArena& arena, const NcpIdent& node,
                         FunctionRef<void(const GrantPaths::GrantExit&)> visit) {
  // Returning false keeps the walk going, so every reachable grant exit is visited.
  walk_back(arena, node, [&](const NcpIdent& n) {
    if (const GrantPaths::GrantExit* g = arena.grant_paths.grant_exit(n)) visit(*g);
    return false;
  });
}

}  // namespace velora
