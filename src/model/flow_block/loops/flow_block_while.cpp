// While schematic (condition C, block global id G).
//
// 1. The loop head H is entered from outside (by the parent, and by the
//    block's start control node when it has one) and at the end of every
//    iteration. For a cwhile it is the combinational join "cwhile_cond_{G}",
//    so C is tested in the cycle the loop is entered or an iteration ends;
//    for an swhile it is the state "swhile_cond_{G}", one cycle per test.
// 2. The body is entered from H under C; the exit "cwhile_exit_{G}" (both
//    kinds) leaves from H under "cwhile_not_cond_{G}" = NOT C.
// 3. The back edge runs from the body's exit to H. When the body can finish
//    in the cycle it starts and H is combinational, it passes through the
//    state "cwhile_back_{G}" (see loop_common.h); through a state head it is
//    safe as it is.
// 4. The summary: entry H (finalised by the parent), exit X, and no fixed
//    cycle count.
#include <string>

#include "common/error.h"
#include "model/flow_block/common/flow_block_store.h"
#include "model/flow_block/cond/cond_common.h"
#include "model/flow_block/loops/flow_block_loops.h"
#include "model/flow_block/loops/loop_common.h"
#include "model/hw_component/sp_reg/ctrl_hw.h"
#include "model/model_arena.h"
#include "model/nodes/ncp_node.h"

namespace velora {

VELORA_FLOW_BLOCK_GROUP(WhileLoop, FlowBlockWhile)

namespace {
constexpr loop_detail::BodyRule kBodyRule{false,
                                          "while block must have one body block",
                                          "while block does not support con blocks",
                                          "while block already has a body sub-block",
                                          "while block",
                                          "while block does not accept direct asm nodes; use a sub-block",
                                          "while block has not been built"};
}  // namespace

const loop_detail::BodyRule& FlowBlockWhile::rule() const { return kBodyRule; }

void FlowBlockWhile::build_hw_component(ModelArena& arena) {
  loop_detail::require_body(base, kBodyRule);
  const std::string gid = std::to_string(base.ident.ident_base.global_id);

  NcpIdent head;
  if (sequential) {
    head = arena.make_state_node(false, "swhile_cond_" + gid);
    arena.get_ncp_node_mut(head).fill_ext_node(base.ext_nodes, false);
    base.generated_nodes.push_back(head);
  } else {
    head = loop_detail::make_join(arena, base, "cwhile_cond_" + gid);
  }
  if (std::optional<NcpIdent> start = base.int_start_node()) arena.get_ncp_node_mut(head).add_depend_node(*start, {});
  arena.assign_ncp_node(head, true, false);

  const NodeWrap body = loop_detail::body_summary(arena, base);
  back_state.reset();
  if (sequential) {
    arena.get_ncp_node_mut(head).add_depend_node(body.exit_node(), {});
  } else {
    const BackEdge back =
        loop_detail::make_back_edge(arena, base, body, std::nullopt, "cwhile_back_" + gid);
    arena.get_ncp_node_mut(head).add_depend_node(back.pred, back.cond);
    back_state = back.state;
  }
  for (const NcpIdent& entry : body.entry_nodes()) arena.get_ncp_node_mut(entry).add_depend_node(head, cond);

  const HcpIdent not_cond =
      ctrl_hw::make_expr_single(arena, "cwhile_not_cond_" + gid, LogicOp::BitwiseInvr, cond, std::nullopt);
  const NcpIdent exit = loop_detail::make_exit(arena, base, "cwhile_exit_" + gid, head, not_cond);

  for (const NcpIdent& entry : body.entry_nodes()) arena.assign_ncp_node(entry, false, true);
  summary.emplace(std::vector<NcpIdent>{head}, exit, IN_CONSIST_CYCLE_USED);
}

FlowBlockIdent make_flow_block_while(ModelArena& arena, std::string_view name, const HcpIdent& cond,
                                     const OptSlice& cond_slice, bool sequential) {
  const HcpIdent c = make_block_cond(arena, name, cond, cond_slice);
  return arena.blocks().insert(FlowBlockWhile(name, c, sequential));
}

}  // namespace velora
