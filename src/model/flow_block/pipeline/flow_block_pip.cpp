// Pipeline schematic.
//
// With R the arbiter's master request wire and B the summary of the body:
// 1. The entrance E "pip_entrance_{G}" is a pseudo join: it fires when the
//    parent enters the block, when B exits, when the wait state fires and on
//    the block's start pulse (when it has one).
// 2. From E the body is entered under R; under "pip_no_mreq_{G}" = NOT R the
//    wait state W "pip_wait4syn_{G}" is entered instead, which returns to E
//    one cycle later.
// 3. E's signal becomes the arbiter's master acknowledge, so every leaf is
//    acknowledged only in a cycle in which the stage accepts work.
// 4. The block never exits: its exit is "pip_dummy_exit_{G}", an operator
//    node over the constant 0 "pip_zero_{G}".
// 5. When the body can finish in the cycle it starts, the back edge from B's
//    exit to E passes through the state "pip_back_{G}" (back_edge.h): the
//    body starts again one cycle after it ends.
// 6. E is recorded as the arbiter's entrance (grant_paths.h): its final
//    assignment, asked for by whoever enters the block, is deferred until
//    every flow block is compiled, when the predecessors through which a
//    zync's grant would close a loop get states of their own
//    (pipeline_entrances.h). W and the body's entries are assigned here.
// Before the common build the block adopts the arbiter's user hold and reset
// (and the reset as start with auto_restart).
#include "model/flow_block/pipeline/flow_block_pip.h"

#include <string>

#include "common/error.h"
#include "model/complex_hardware/arb/arb.h"
#include "model/complex_hardware/common/ccp_store.h"
#include "model/flow_block/common/back_edge.h"
#include "model/flow_block/common/flow_block_store.h"
#include "model/flow_block/cond/flow_block_branch.h"
#include "model/flow_block/pipeline/pipeline_entrances.h"
#include "model/hw_component/sp_reg/ctrl_hw.h"
#include "model/model_arena.h"
#include "model/nodes/comb_nodes.h"
#include "model/nodes/ncp_node.h"
#include "model/nodes/node_store.h"

namespace velora {

VELORA_FLOW_BLOCK_GROUP(Pipeline, FlowBlockPip)

namespace {

constexpr TimedBodyRules kBodyRules = {
    "pipeline block does not accept direct asm nodes; use a sub-block",
    "pipeline block already has a body sub-block",
    "pipeline block",
    "pipeline block must have exactly one body sub-block",
    "pipeline flow block must have exactly one sub-block",
    "pipeline block has not been built",
};

// Generated names, each followed by the block's global id.
constexpr const char* kNoMreqName = "pip_no_mreq_";
constexpr const char* kWaitName = "pip_wait4syn_";
constexpr const char* kEntranceName = "pip_entrance_";
constexpr const char* kZeroName = "pip_zero_";
constexpr const char* kDummyExitName = "pip_dummy_exit_";

}  // namespace

// ---------------------------------------------------------------- factory

FlowBlockIdent make_flow_block_pip(ModelArena& arena, std::string_view name, const CcpIdent& arb,
                                   std::int32_t priority, bool auto_req, bool auto_restart) {
  constexpr std::string_view op = "mk_flow_block_pip";
  check_name_len(name);
  arena.ccps().get_as<Arb>(arb, op).check_leaves_addable(arena, op, 1);
  if (auto_req)
    arb_add_leaf_locked(arena, arb, priority, ArbLockedChannel::Req);
  else
    arb_add_leaf(arena, arb, priority);
  return arena.blocks().insert(FlowBlockPip(name, arb, auto_restart));
}

// ---------------------------------------------------------------- element rules

void FlowBlockPip::add_element_in_flow_block(const NcpIdent&) { fatal(kBodyRules.no_asm); }

void FlowBlockPip::add_sub_flow_block(const FlowBlockIdent& block) { add_timed_body(base, block, kBodyRules); }

std::optional<std::string> FlowBlockPip::check_prefinalize() const {
  if (base.sub_blocks_i.size() != 1) return std::string(kBodyRules.no_body_check);
  if (!base.con_blocks_i.empty()) return std::string("pipeline block does not support con blocks");
  return check_timed_body(base, kBodyRules);
}

const char* FlowBlockPip::not_built_message() const { return kBodyRules.not_built; }

// ---------------------------------------------------------------- build

void FlowBlockPip::adopt_ext_sources(ModelArena& arena) {
  const Arb& a = arena.ccps().get_as<Arb>(arb, "pipeline");
  if (a.user_hold) base.hold_srcs.push_back(*a.user_hold);
  if (a.user_reset) {
    base.rst_srcs.push_back(*a.user_reset);
    if (auto_restart) base.start_srcs.push_back(*a.user_reset);
  }
}

void FlowBlockPip::build_hw_component(ModelArena& arena) {
  if (base.sub_blocks_i.size() != 1)
    fatal_not_equal(kBodyRules.no_body_build, std::to_string(base.sub_blocks_i.size()), "1");
  if (!base.basic_nodes.empty()) fatal("pipeline flow block does not support basic nodes");
  if (!base.con_blocks_i.empty()) fatal("pipeline flow block does not support con blocks");
  const std::string g = std::to_string(base.ident.ident_base.global_id);

  const HcpIdent mreq = arena.ccps().get_as<Arb>(arb, "pipeline").master_req;
  const HcpIdent no_mreq =
      ctrl_hw::make_expr_single(arena, std::string(kNoMreqName) + g, LogicOp::BitwiseInvr, mreq, std::nullopt);

  const NcpIdent wait = arena.make_state_node(false, std::string(kWaitName) + g);
  arena.get_ncp_node_mut(wait).fill_ext_node(base.ext_nodes, false);
  base.generated_nodes.push_back(wait);
  const NcpIdent entrance = arena.make_pseudo_node(std::string(kEntranceName) + g, 1, LogicOp::BitwiseOr);
  arena.get_ncp_node_mut(entrance).fill_ext_node(base.ext_nodes, false);
  arena.nodes().get_as_mut<PseudoNode>(entrance, "pipeline").role = PseudoRole::Entrance;
  arena.grant_paths.add_entrance(entrance, arb, base.ident.ident_base.global_id);
  base.generated_nodes.push_back(entrance);

  const NodeWrap body = timed_body_summary(arena, base, kBodyRules);
  const BackEdge back = make_back_edge(arena, base, body, std::nullopt, std::string(kPipBackName) + g,
                                       can_finish_in_entry_cycle(arena, body));
  arena.get_ncp_node_mut(wait).add_depend_node(entrance, no_mreq);
  for (const NcpIdent& n : body.entry_nodes()) arena.get_ncp_node_mut(n).add_depend_node(entrance, mreq);
  {
    NcpNode& e = arena.get_ncp_node_mut(entrance);
    e.add_depend_node(back.pred, back.cond);
    e.add_depend_node(wait, {});
    if (std::optional<NcpIdent> start = base.int_start_node()) e.add_depend_node(*start, {});
  }

  const HcpIdent zero = arena.make_val(false, std::string(kZeroName) + g, 1, 0);
  const NcpIdent dummy_exit = arena.make_opr_node(std::string(kDummyExitName) + g, zero);
  base.generated_nodes.push_back(dummy_exit);

  arb_set_master_ack_src(arena, arb, arena.get_ncp_node(entrance).get_exit_opr());

  arena.assign_ncp_node(entrance, true, false);
  arena.assign_ncp_node(wait, true, true);
  for (const NcpIdent& n : body.entry_nodes()) arena.assign_ncp_node(n, false, true);

  summary.emplace(std::vector<NcpIdent>{entrance}, dummy_exit, IN_CONSIST_CYCLE_USED);
}

}  // namespace velora
