// What the loop compilers share: the element rules of a one-body block, the
// checked condition of a loop factory, and the back edge of a loop
// (back_edge.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/flow_block/common/back_edge.h"
#include "model/flow_block/common/flow_block_base.h"
#include "model/flow_block/common/node_wrap.h"

namespace velora {

class ModelArena;

namespace loop_detail {

/// The texts of a loop kind: `body_text` when it has no body (or, with
/// `exactly_one`, not exactly one), `con_text` when it has continuation
/// blocks, `second_body` for the refusal of a second body; `holder` names
/// the loop in the refusal of a zero-cycle body.
struct BodyRule {
  bool exactly_one;
  const char* body_text;
  const char* con_text;
  const char* second_body;
  std::string_view holder;
  /// The refusal of a direct assignment node.
  const char* no_asm;
  /// summarize_as_block before the build.
  const char* not_built;
};
/// Adds the one body of a loop: fatal `second_body` when it has one,
/// ValueError for a zero-cycle body (it has no timed summary to loop over).
void add_body(FlowBlockBase& base, const FlowBlockIdent& block, const BodyRule& rule);
/// check_prefinalize of a loop: the body count, the continuations, a
/// zero-cycle body.
std::optional<std::string> body_problem(const FlowBlockBase& base, const BodyRule& rule);
/// The body count and the continuations when the block is built: fatal (an
/// equality assertion on the body count with `exactly_one`).
void require_body(const FlowBlockBase& base, const BodyRule& rule);

/// A new combinational join `name` (a pseudo node: the OR of its
/// predecessors' exits under their conditions) with the block's control
/// nodes, appended to its generated nodes.
NcpIdent make_join(ModelArena& arena, FlowBlockBase& base, const std::string& name);
/// The exit of a loop: a join entered from `pred` under `cond`, assigned.
NcpIdent make_exit(ModelArena& arena, FlowBlockBase& base, const std::string& name, const NcpIdent& pred,
                   const HcpIdent& cond);

/// The summary of the block's first sub-block.
NodeWrap body_summary(ModelArena& arena, const FlowBlockBase& base);

/// The back edge of a loop from the exit of `body` under `cond`: through the
/// state `state_name` when the body can finish in the cycle it starts.
BackEdge make_back_edge(ModelArena& arena, FlowBlockBase& base, const NodeWrap& body,
                        const std::optional<HcpIdent>& cond, const std::string& state_name);

}  // namespace loop_detail
}  // namespace velora
