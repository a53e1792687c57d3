// The back edge of a block that runs its body again and again (the loops,
// the pipeline stage): it leads from the end of a run to the start of the
// next.
//
// If the body can finish in the cycle it starts (its entry reaches its exit
// through combinational control nodes only: a cif or pick without a default
// branch, an inner cwhile, a block made only of such), a back edge straight
// from the body's exit would close a loop of combinational signals. Such a
// back edge passes through one state instead: the next run starts one cycle
// after the body ends. A pipeline stage does the same when the body's end
// can be a zync's grant (see comb_nodes.h).
#pragma once

#include <optional>
#include <string>

#include "model/flow_block/common/flow_block_base.h"
#include "model/flow_block/common/node_wrap.h"

namespace velora {

class ModelArena;

/// Whether the block summarised by `body` can finish in the cycle it starts:
/// some entry node reaches the exit node through nodes without state.
bool can_finish_in_entry_cycle(const ModelArena& arena, const NodeWrap& body);

/// The predecessor (and its condition) through which the next run starts
/// when the body exits under `cond`.
struct BackEdge {
  NcpIdent pred;
  std::optional<HcpIdent> cond;
  /// The state made on the edge, if any.
  std::optional<NcpIdent> state;
};

/// The back edge from the exit of `body` under `cond`: the exit itself, or,
/// with `through_state`, a new state node `state_name` with the block's
/// control nodes, entered from the exit under `cond` and already assigned.
BackEdge make_back_edge(ModelArena& arena, FlowBlockBase& base, const NodeWrap& body,
                        const std::optional<HcpIdent>& cond, const std::string& state_name, bool through_state);

}  // namespace velora
