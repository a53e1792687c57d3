// What the loop compilers share: the element rules of a one-body block, the
// checked condition of a loop factory, and the back edge of a loop.
//
// The back edge leads from the end of an iteration to the start of the next.
// If the body can finish in the cycle it starts (its entry reaches its exit
// through combinational control nodes only: a cif or pick without a default
// branch, an inner cwhile, a block made only of such), a back edge straight
// from the body's exit would close a loop of combinational signals. Such a
// back edge passes through one state instead.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/flow_block/common/flow_block_base.h"
#include "model/flow_block/common/node_wrap.h"
#include "model/hw_component/common/slice.h"

namespace velora {

class ModelArena;

namespace loop_detail {

/// Adds the one body of a loop; fatal `second_body_msg` when it has one.
void add_body(FlowBlockBase& base, const FlowBlockIdent& block, const char* second_body_msg);

/// The summary of the block's first sub-block.
NodeWrap body_summary(ModelArena& arena, const FlowBlockBase& base);

/// The condition of a new loop or wait: checks the name, then that `cond`
/// narrowed by `cond_slice` is one bit that fits the signal (the ValueErrors
/// of the condition check), before anything is created.
void check_cond(const ModelArena& arena, std::string_view name, const HcpIdent& cond, const OptSlice& cond_slice);

/// Whether the block summarised by `body` can finish in the cycle it starts:
/// some entry node reaches the exit node through nodes without state.
bool can_finish_in_entry_cycle(const ModelArena& arena, const NodeWrap& body);

/// The predecessor (and its condition) through which the next iteration
/// starts when the body exits under `cond`.
struct BackEdge {
  NcpIdent pred;
  std::optional<HcpIdent> cond;
  /// The state made on the edge, if any.
  std::optional<NcpIdent> state;
};

/// The back edge from the exit of `body` under `cond`: the exit itself, or,
/// when the body can finish in the cycle it starts, a new state node
/// `state_name` with the block's control nodes, entered from the exit under
/// `cond` and already assigned.
BackEdge make_back_edge(ModelArena& arena, FlowBlockBase& base, const NodeWrap& body,
                        const std::optional<HcpIdent>& cond, const std::string& state_name);

}  // namespace loop_detail
}  // namespace velora
