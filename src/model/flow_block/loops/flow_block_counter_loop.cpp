// Counter-loop schematic (count K, block global id G).
//
// 1. The counter node "cloop_cnt_{G}" counts the completed iterations of the
//    current run in its register, the loop's index signal: every exit of the
//    body increments it, the exit that completes iteration K returns it to 0
//    (so every run, also one started again from an outer loop, counts from
//    0), and the block's reset and the master reset clear it. Its exit A is
//    1 while the count is K - 1, that is during the last iteration.
// 2. The loop node "cloop_loop_{G}" (combinational) is entered from outside
//    (by the parent, and by the block's start control node when it has one)
//    and when the body exits under "cloop_not_last_{G}" = NOT A; it enters
//    the body.
// 3. The exit "cloop_exit_{G}" fires when the body exits under A.
// 4. When the body can finish in the cycle it starts, the back edge passes
//    through the state "cloop_back_{G}", entered from the body's exit under
//    NOT A (see loop_common.h).
// 5. The summary: entry L (finalised by the parent), exit X, and K times the
//    body's count; not fixed when the body's count is not, when the product
//    overflows, or when the back edge passes through a state (the body's
//    duration is then not a fixed one).
#include <string>

#include "common/error.h"
#include "model/flow_block/common/flow_block_store.h"
#include "model/flow_block/loops/flow_block_loops.h"
#include "model/flow_block/loops/loop_common.h"
#include "model/hw_component/sp_reg/ctrl_hw.h"
#include "model/model_arena.h"
#include "model/nodes/node_store.h"
#include "model/nodes/reg_nodes.h"

namespace velora {

VELORA_FLOW_BLOCK_GROUP(CounterLoop, FlowBlockCounterLoop)

namespace {
void check_count(std::int32_t count) {
  if (count <= 0) fatal("counter loop count must be positive");
}
}  // namespace

FlowBlockCounterLoop::FlowBlockCounterLoop(std::string_view name, std::int32_t count)
    : FlowBlockLoop(name), last_loop_cnt(count) {
  check_count(count);
}


HcpIdent FlowBlockCounterLoop::get_loop_id_expr_i() const {
  if (!loop_index) fatal("counter loop has not been built yet");
  return *loop_index;
}

namespace {
constexpr loop_detail::BodyRule kBodyRule{true,
                                          "counter loop must have exactly one body block",
                                          "counter loop does not support con blocks",
                                          "counter loop already has a body sub-block",
                                          "counter loop",
                                          "counter loop does not accept direct asm nodes; use a sub-block",
                                          "counter loop has not been built"};
}  // namespace

const loop_detail::BodyRule& FlowBlockCounterLoop::rule() const { return kBodyRule; }

void FlowBlockCounterLoop::build_hw_component(ModelArena& arena) {
  loop_detail::require_body(base, kBodyRule);
  const std::string gid = std::to_string(base.ident.ident_base.global_id);

  const NodeWrap body = loop_detail::body_summary(arena, base);
  const NcpIdent& body_exit = body.exit_node();

  const NcpIdent counter = arena.make_counter_node(false, "cloop_cnt_" + gid, last_loop_cnt);
  NcpNode& counter_node = arena.get_ncp_node_mut(counter);
  counter_node.fill_ext_node(base.ext_nodes, false);
  counter_node.add_depend_node(body_exit, {});
  base.generated_nodes.push_back(counter);
  loop_index = arena.nodes().get_as<CounterNode>(counter, "counter loop").cnt_reg;
  arena.assign_ncp_node(counter, true, true);
  const HcpIdent at_last = arena.get_ncp_node(counter).get_exit_opr();

  const NcpIdent loop = loop_detail::make_join(arena, base, "cloop_loop_" + gid);
  if (std::optional<NcpIdent> start = base.int_start_node()) arena.get_ncp_node_mut(loop).add_depend_node(*start, {});

  const HcpIdent not_last =
      ctrl_hw::make_expr_single(arena, "cloop_not_last_" + gid, LogicOp::BitwiseInvr, at_last, std::nullopt);
  const BackEdge back = loop_detail::make_back_edge(arena, base, body, not_last, "cloop_back_" + gid);
  back_state = back.state;
  arena.get_ncp_node_mut(loop).add_depend_node(back.pred, back.cond);
  for (const NcpIdent& entry : body.entry_nodes()) arena.get_ncp_node_mut(entry).add_depend_node(loop, {});

  const NcpIdent exit = loop_detail::make_exit(arena, base, "cloop_exit_" + gid, body_exit, at_last);

  for (const NcpIdent& entry : body.entry_nodes()) arena.assign_ncp_node(entry, false, true);
  const std::int32_t cycle = back_state ? IN_CONSIST_CYCLE_USED : mul_cycles(last_loop_cnt, body.cycle());
  summary.emplace(std::vector<NcpIdent>{loop}, exit, cycle);
}

FlowBlockIdent make_flow_block_counter_loop(ModelArena& arena, std::string_view name, std::int32_t last_loop_cnt) {
  check_count(last_loop_cnt);
  check_name_len(name);
  return arena.blocks().insert(FlowBlockCounterLoop(name, last_loop_cnt));
}

}  // namespace velora
