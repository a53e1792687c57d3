// Pipeline entrances that no grant reaches in a loop.
//
// Each recorded entrance E (the master acknowledge of its arbiter) has its
// depend entries: the back edge from its body, the wait state, the start
// pulse and whatever enters the stage. For each entry, a walk back through
// the nodes without state (comb_paths.h) finds the zync exits whose grant
// the entry can follow in the same cycle, and so the arbiters whose
// acknowledge it follows, and so the entrances of those arbiters' stages:
// edges E -> E' of a graph over the entrances. An edge on a cycle of that
// graph (E' = E, or E and E' in one strongly connected component) is a loop
// of combinational signals through grants and acknowledges. Every entry
// with such an edge reaches E through a state of its own instead, entered
// from the entry's predecessor under its condition: "pip_back_{G}" for the
// back edge (the body starts again one cycle after it ends), "pip_go_{G}"
// for what enters the stage (it enters one cycle later). Every loop is cut
// (an edge left in place lies on no cycle), and an entry that closes none
// keeps its direct path: a stage whose body ends with a handover to another
// stage takes its next item in the cycle of the handover.
//
// The walks and the graph are read before any state is added, so the result
// does not depend on the order of the entrances. The components are found
// by Tarjan's algorithm with an explicit stack; the cost is that of the
// walks plus the size of the graph.
#include "model/flow_block/pipeline/pipeline_entrances.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/error.h"
#include "model/model_arena.h"
#include "model/nodes/comb_nodes.h"
#include "model/nodes/comb_paths.h"
#include "model/nodes/ncp_node.h"
#include "model/nodes/node_store.h"

namespace velora {

namespace {

/// The strongly connected component of every vertex of `edges`.
std::vector<std::uint32_t> components(const std::vector<std::vector<std::uint32_t>>& edges) {
  const std::uint32_t n = static_cast<std::uint32_t>(edges.size());
  constexpr std::uint32_t kNone = UINT32_MAX;
  std::vector<std::uint32_t> index(n, kNone), low(n, 0), comp(n, kNone);
  std::vector<std::uint32_t> stack;
  std::vector<bool> on_stack(n, false);
  struct Frame {
    std::uint32_t v;
    std::size_t next;
  };
  std::vector<Frame> frames;
  std::uint32_t counter = 0, comps = 0;
  for (std::uint32_t root = 0; root < n; ++root) {
    if (index[root] != kNone) continue;
    frames.push_back({root, 0});
    index[root] = low[root] = counter++;
    stack.push_back(root);
    on_stack[root] = true;
    while (!frames.empty()) {
      Frame& f = frames.back();
      if (f.next < edges[f.v].size()) {
        const std::uint32_t w = edges[f.v][f.next++];
        if (index[w] == kNone) {
          index[w] = low[w] = counter++;
          stack.push_back(w);
          on_stack[w] = true;
          frames.push_back({w, 0});
        } else if (on_stack[w]) {
          low[f.v] = std::min(low[f.v], index[w]);
        }
        continue;
      }
      const std::uint32_t v = f.v;
      frames.pop_back();
      if (!frames.empty()) low[frames.back().v] = std::min(low[frames.back().v], low[v]);
      if (low[v] == index[v]) {
        std::uint32_t w;
        do {
          w = stack.back();
          stack.pop_back();
          on_stack[w] = false;
          comp[w] = comps;
        } while (w != v);
        ++comps;
      }
    }
  }
  return comp;
}

}  // namespace

void assign_pipeline_entrances(ModelArena& arena, InModule in_module) {
  const std::vector<GrantPaths::Entrance> entrances = arena.grant_paths.entrances();
  const std::uint32_t n = static_cast<std::uint32_t>(entrances.size());
  std::unordered_map<std::uint64_t, std::uint32_t> by_arb;  // arbiter global id -> entrance
  for (std::uint32_t k = 0; k < n; ++k) by_arb.emplace(entrances[k].arb.ident_base.global_id, k);

  // Per entrance, per depend entry: the entrances it follows through grants.
  std::vector<std::vector<std::vector<std::uint32_t>>> follows(n);
  std::vector<std::vector<std::uint32_t>> edges(n);
  for (std::uint32_t k = 0; k < n; ++k) {
    const GrantPaths::Entrance& e = entrances[k];
    if (!e.module) fatal("pipeline entrance was never entered");
    for (const DependEntry& d : arena.get_ncp_node(e.entrance).get_node_triggers().depends()) {
      std::vector<std::uint32_t>& targets = follows[k].emplace_back();
      for_each_grant_exit(arena, d.pred, [&](const GrantPaths::GrantExit& g) {
        for (const CcpIdent& arb : g.acked_arbs) {
          const auto it = by_arb.find(arb.ident_base.global_id);
          if (it != by_arb.end()) targets.push_back(it->second);
        }
      });
      edges[k].insert(edges[k].end(), targets.begin(), targets.end());
    }
  }
  const std::vector<std::uint32_t> comp = components(edges);

  for (std::uint32_t k = 0; k < n; ++k) {
    const GrantPaths::Entrance& e = entrances[k];
    in_module(*e.module, [&] {
      const std::size_t count = follows[k].size();
      for (std::size_t i = 0; i < count; ++i) {
        const std::vector<std::uint32_t>& targets = follows[k][i];
        if (std::none_of(targets.begin(), targets.end(), [&](std::uint32_t t) { return comp[t] == comp[k]; }))
          continue;
        const DependEntry d = arena.get_ncp_node(e.entrance).get_node_triggers().depends()[i];
        const NcpIdent state =
            arena.make_state_node(false, (i == 0 ? kPipBackName : kPipGoName) + std::to_string(e.block_id));
        NcpNode& node = arena.get_ncp_node_mut(state);
        node.fill_ext_node(arena.get_ncp_node(e.entrance).get_node_triggers(), false);
        node.add_depend_node(d.pred, d.cond);
        arena.assign_ncp_node(state, true, true);
        arena.get_ncp_node_mut(e.entrance).get_node_triggers_mut().replace_depend(i, {state, std::nullopt});
      }
      arena.nodes().take_as<PseudoNode>(e.entrance, "pipeline entrance")->join(arena);
    });
  }
  arena.grant_paths.clear();
}

}  // namespace velora
