// Do-while schematic (condition C, block global id G).
//
// 1. The body runs once, entered from outside (by the parent, and by the
//    block's start control node when it has one): the block's entry nodes
//    are the body's, finalised by the parent.
// 2. At the end of every iteration C is tested: under C the body is entered
//    again (the back edge), under "dowhile_not_cond_{G}" = NOT C the exit
//    "dowhile_exit_{G}" fires.
// 3. When the body can finish in the cycle it starts, the back edge passes
//    through the state "dowhile_back_{G}", entered from the body's exit
//    under C (see loop_common.h).
// 4. The summary: the body's entries, exit X, and no fixed cycle count.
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

VELORA_FLOW_BLOCK_GROUP(DoWhile, FlowBlockDoWhile)

namespace {
constexpr loop_detail::BodyRule kBodyRule{true,
                                          "do-while block must have exactly one body block",
                                          "do-while block does not support con blocks",
                                          "do-while block already has a body sub-block",
                                          "do-while block",
                                          "do-while block does not accept direct asm nodes; use a sub-block",
                                          "do-while block has not been built"};
}  // namespace

const loop_detail::BodyRule& FlowBlockDoWhile::rule() const { return kBodyRule; }

void FlowBlockDoWhile::build_hw_component(ModelArena& arena) {
  loop_detail::require_body(base, kBodyRule);
  const std::string gid = std::to_string(base.ident.ident_base.global_id);

  const NodeWrap body = loop_detail::body_summary(arena, base);
  if (std::optional<NcpIdent> start = base.int_start_node())
    for (const NcpIdent& entry : body.entry_nodes()) arena.get_ncp_node_mut(entry).add_depend_node(*start, {});
  const BackEdge back = loop_detail::make_back_edge(arena, base, body, cond, "dowhile_back_" + gid);
  back_state = back.state;
  for (const NcpIdent& entry : body.entry_nodes())
    arena.get_ncp_node_mut(entry).add_depend_node(back.pred, back.cond);

  const HcpIdent not_cond =
      ctrl_hw::make_expr_single(arena, "dowhile_not_cond_" + gid, LogicOp::BitwiseInvr, cond, std::nullopt);
  const NcpIdent exit = loop_detail::make_exit(arena, base, "dowhile_exit_" + gid, body.exit_node(), not_cond);

  summary.emplace(body.entry_nodes(), exit, IN_CONSIST_CYCLE_USED);
}

FlowBlockIdent make_flow_block_do_while(ModelArena& arena, std::string_view name, const HcpIdent& cond,
                                        const OptSlice& cond_slice) {
  const HcpIdent c = make_block_cond(arena, name, cond, cond_slice);
  return arena.blocks().insert(FlowBlockDoWhile(name, c));
}

}  // namespace velora
