// Cond schematic (a cif or sif head with its cselif / cselse continuations).
//
// 1. An entry node E: for a cif the pseudo join "cif_cond_{G}" (the condition
//    is tested in the cycle the block is entered), for a sif the state node
//    "sif_cond_{G}" (tested one cycle later). The block's start control node,
//    when there is one, enters it too.
// 2. Every body is entered from E under its branch condition: the head's body
//    under C, continuation i under the condition chain's step i (its
//    condition AND no earlier one; the cselse under "no earlier one").
// 3. The exit "cif_exit_{G}" (pseudo join) follows the exit of every body;
//    without a cselse it also follows E under "no condition held", so the
//    block is left at once when no branch runs.
// 4. The cycle count is the common count of the ways through the block (each
//    body, and the skip path of 0 cycles when there is one), plus the cycle
//    of the sif's state; -1 when they differ or the block has a start node.
//    The bodies' entries get their final assignment here; E's is left to
//    whoever enters the block.
#include "model/flow_block/cond/flow_block_cond.h"

#include <string>
#include <vector>

#include "common/error.h"
#include "model/flow_block/common/flow_block_store.h"
#include "model/flow_block/cond/cond_common.h"
#include "model/model_arena.h"
#include "model/nodes/ncp_node.h"

namespace velora {

VELORA_FLOW_BLOCK_GROUP(CondIf, FlowBlockCond)
VELORA_FLOW_BLOCK_GROUP(CondElif, FlowBlockCondElif)

namespace {

constexpr TimedBodyRules kHeadRules = {
    "cond block does not accept direct asm nodes; use a sub-block",
    "cond block already has a body sub-block",
    "cond block",
    "cond block must have at least one body block",
    "cond block must have at least one body block",
    "cond block has not been built",
};

constexpr TimedBodyRules kElifRules = {
    "cond elif/else block does not accept direct asm nodes; use a sub-block",
    "cond elif/else already has a body sub-block",
    "cond elif/else block",
    "cond elif/else block has no body sub-block",
    "cond elif/else block has no body sub-block",
    "cond elif/else block has not been built",
};

}  // namespace

// ---------------------------------------------------------------- factories

FlowBlockIdent make_flow_block_cif(ModelArena& arena, std::string_view name, const HcpIdent& cond,
                                   const OptSlice& cond_slice, bool sequential) {
  const HcpIdent c = make_block_cond(arena, name, cond, cond_slice);
  return arena.blocks().insert(FlowBlockCond(name, c, sequential));
}

FlowBlockIdent make_flow_block_cselif(ModelArena& arena, std::string_view name, const HcpIdent& cond,
                                      const OptSlice& cond_slice) {
  const HcpIdent c = make_block_cond(arena, name, cond, cond_slice);
  return arena.blocks().insert(FlowBlockCondElif(name, c));
}

FlowBlockIdent make_flow_block_cselse(ModelArena& arena, std::string_view name) {
  return arena.blocks().insert(FlowBlockCondElif(name, std::nullopt));
}

// ---------------------------------------------------------------- head

void FlowBlockCond::add_element_in_flow_block(const NcpIdent&) { fatal(kHeadRules.no_asm); }

void FlowBlockCond::add_sub_flow_block(const FlowBlockIdent& block) { add_timed_body(base, block, kHeadRules); }

void FlowBlockCond::add_con_flow_block(const FlowBlockIdent& block) {
  expect_block_kind(block, FlowBlockType::CondElif, "cond block con blocks must be CondElif");
  base.push_con_block(block);
}

void FlowBlockCond::add_closed_child(ModelArena& arena, const FlowBlockIdent& child) {
  refuse_continuation_after_else<FlowBlockCondElif>(arena, base, child, "cond", "cselse");
  FlowBlock::add_closed_child(arena, child);
}

std::optional<std::string> FlowBlockCond::check_prefinalize() const { return check_timed_body(base, kHeadRules); }

const char* FlowBlockCond::not_built_message() const { return kHeadRules.not_built; }

void FlowBlockCond::build_hw_component(ModelArena& arena) {
  if (base.sub_blocks_i.empty()) fatal(kHeadRules.no_body_build);
  const std::uint64_t g = base.ident.ident_base.global_id;
  const std::optional<NcpIdent> start = base.int_start_node();

  const NcpIdent entry = sequential ? arena.make_state_node(false, "sif_cond_" + std::to_string(g))
                                    : arena.make_pseudo_node("cif_cond_" + std::to_string(g), 1, LogicOp::BitwiseOr);
  {
    NcpNode& e = arena.get_ncp_node_mut(entry);
    e.fill_ext_node(base.ext_nodes, false);
    if (start) e.add_depend_node(*start, {});
  }
  base.generated_nodes.push_back(entry);
  arena.assign_ncp_node(entry, true, false);

  std::vector<NodeWrap> bodies;
  bodies.reserve(1 + base.con_blocks_i.size());
  CycleSamples cycles;
  const auto enter_body = [&](NodeWrap body, const HcpIdent& branch_cond) {
    for (const NcpIdent& n : body.entry_nodes()) arena.get_ncp_node_mut(n).add_depend_node(entry, branch_cond);
    cycles.add(body.cycle());
    bodies.push_back(std::move(body));
  };
  enter_body(timed_body_summary(arena, base, kHeadRules), cond);

  CondChain chain(arena, "cif", g, cond);
  for (std::size_t i = 0; i < base.con_blocks_i.size(); ++i) {
    auto elif = arena.blocks().take_as<FlowBlockCondElif>(base.con_blocks_i[i], "cond chain");
    NodeWrap body = elif->summarize_as_block();
    enter_body(std::move(body), chain.step(i, elif->cond));
  }

  const NcpIdent exit = arena.make_pseudo_node("cif_exit_" + std::to_string(g), 1, LogicOp::BitwiseOr);
  {
    NcpNode& x = arena.get_ncp_node_mut(exit);
    x.fill_ext_node(base.ext_nodes, false);
    for (const NodeWrap& body : bodies) x.add_depend_node(body.exit_node(), {});
    if (const std::optional<HcpIdent>& none = chain.none_taken()) {
      // No branch runs: the block is left in the cycle it is entered.
      x.add_depend_node(entry, *none);
      cycles.add(0);
    }
  }
  base.generated_nodes.push_back(exit);
  if (start) cycles.add(IN_CONSIST_CYCLE_USED);

  arena.assign_ncp_node(exit, true, true);
  for (const NodeWrap& body : bodies)
    for (const NcpIdent& n : body.entry_nodes()) arena.assign_ncp_node(n, false, true);

  std::int32_t cycle = cycles.common();
  if (sequential) cycle = add_cycles(arena.get_ncp_node(entry).get_cycle_used(), cycle);
  summary.emplace(std::vector<NcpIdent>{entry}, exit, cycle);
}

// ---------------------------------------------------------------- continuation

const TimedBodyRules& FlowBlockCondElif::rules() const { return kElifRules; }

std::optional<std::string> FlowBlockCondElif::placement_problem(const FlowBlockStackEntry* parent) const {
  if (!continuation_misplaced(parent, FlowBlockType::CondIf)) return std::nullopt;
  return misplaced_text("cselif/cselse", base.ident, "must follow its cif/sif chain");
}

}  // namespace velora
