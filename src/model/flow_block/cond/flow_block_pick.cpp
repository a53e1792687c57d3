// Pick schematic (a pick with its pif / pidef branches).
//
// 1. The entry "pick_entry_{G}" and the exit "pick_exit_{G}" are pseudo joins;
//    the block's start control node, when there is one, enters the entry.
// 2. Every pif branch is entered from the entry under its own condition, so
//    all branches whose conditions hold start together; their negations
//    "pick_not_{G}_{k}" are ANDed into "no condition holds".
// 3. The exit follows the exit of every pif branch. The pidef branch is
//    entered under "no condition holds" (unconditionally when there is no pif
//    branch) and the exit follows it too; without a pidef the exit follows the
//    entry under "no condition holds", so the block is left at once when no
//    branch runs.
// 4. The cycle count is the common count of the ways through the block (each
//    branch, and that skip path of 0 cycles); -1 when they differ or the
//    block has a start node.
// Branches are not exclusive and the exit is not a join: each branch that
// runs drives it when it ends. The compiler says so on every build.
//
// Branches are checked as they join the pick: a second pidef is refused.
#include "model/flow_block/cond/flow_block_pick.h"

#include <string>
#include <vector>

#include "common/error.h"
#include "model/common/diagnostics.h"
#include "model/flow_block/common/flow_block_store.h"
#include "model/flow_block/cond/cond_common.h"
#include "model/hw_component/sp_reg/ctrl_hw.h"
#include "model/model_arena.h"
#include "model/nodes/ncp_node.h"

namespace velora {

VELORA_FLOW_BLOCK_GROUP(Pick, FlowBlockPick)
VELORA_FLOW_BLOCK_GROUP(PickIf, FlowBlockPickIf)

namespace {

constexpr TimedBodyRules kBranchRules = {
    "pick branch (pif/pidef) does not accept direct asm nodes; use a sub-block",
    "pick branch already has a body sub-block",
    "pick branch (pif/pidef)",
    "pick branch (pif/pidef) has no body sub-block",
    "pick branch has no body sub-block",
    "pick branch has not been built",
};

}  // namespace

// ---------------------------------------------------------------- factories

FlowBlockIdent make_flow_block_pick(ModelArena& arena, std::string_view name) {
  return arena.blocks().insert(FlowBlockPick(name));
}

FlowBlockIdent make_flow_block_pif(ModelArena& arena, std::string_view name, const HcpIdent& cond,
                                   const OptSlice& cond_slice) {
  const HcpIdent c = make_block_cond(arena, name, cond, cond_slice);
  return arena.blocks().insert(FlowBlockPickIf(name, c));
}

FlowBlockIdent make_flow_block_pidef(ModelArena& arena, std::string_view name) {
  return arena.blocks().insert(FlowBlockPickIf(name, std::nullopt));
}

// ---------------------------------------------------------------- pick

void FlowBlockPick::add_element_in_flow_block(const NcpIdent&) {
  fatal("pick block does not accept direct asm nodes; use a pif/pidef branch");
}

void FlowBlockPick::add_sub_flow_block(const FlowBlockIdent& block) {
  expect_block_kind(block, FlowBlockType::PickIf, "pick sub blocks must be pif/pidef (PickIf)");
  base.push_sub_block(block);
}

void FlowBlockPick::add_con_flow_block(const FlowBlockIdent&) {
  fatal("pick block does not accept continuation blocks");
}

void FlowBlockPick::add_closed_child(ModelArena& arena, const FlowBlockIdent& child) {
  const bool is_default = child.block_type == FlowBlockType::PickIf &&
                          !arena.blocks().get_as<FlowBlockPickIf>(child, "add_sub_flow_block").cond;
  if (is_default && has_default_) {
    std::string text = "pick block '";
    text.append(base.ident.ident_base.rel_name());
    text.append("' accepts at most one pidef default branch; '");
    text.append(child.ident_base.rel_name());
    text.append("' is a second one");
    value_error(std::move(text));
  }
  FlowBlock::add_closed_child(arena, child);
  has_default_ = has_default_ || is_default;
}

std::optional<std::string> FlowBlockPick::check_prefinalize() const {
  if (base.sub_blocks_i.empty()) return std::string("pick block must have at least one pif branch");
  return std::nullopt;
}

void FlowBlockPick::build_hw_component(ModelArena& arena) {
  arena.diagnostics().warn_line("pick block '" + std::string(base.ident.ident_base.rel_name()) +
                                "': exit is NOT auto-synchronized; the matching branch drives the exit signal");
  if (base.sub_blocks_i.empty()) fatal("pick block must have at least one pif branch");
  const std::string g = std::to_string(base.ident.ident_base.global_id);
  const std::optional<NcpIdent> start = base.int_start_node();

  const NcpIdent entry = arena.make_pseudo_node("pick_entry_" + g, 1, LogicOp::BitwiseOr);
  {
    NcpNode& e = arena.get_ncp_node_mut(entry);
    e.fill_ext_node(base.ext_nodes, false);
    if (start) e.add_depend_node(*start, {});
  }
  base.generated_nodes.push_back(entry);
  arena.assign_ncp_node(entry, true, false);

  const NcpIdent exit = arena.make_pseudo_node("pick_exit_" + g, 1, LogicOp::BitwiseOr);
  arena.get_ncp_node_mut(exit).fill_ext_node(base.ext_nodes, false);
  base.generated_nodes.push_back(exit);

  std::vector<NodeWrap> branches;  // the pif branches, in order
  std::optional<NodeWrap> fallback;
  std::optional<HcpIdent> none_holds;
  CycleSamples cycles;
  for (const FlowBlockIdent& b : base.sub_blocks_i) {
    auto branch = arena.blocks().take_as<FlowBlockPickIf>(b, "pick");
    NodeWrap wrap = branch->summarize_as_block();
    cycles.add(wrap.cycle());
    if (!branch->cond) {
      // Refused as the second one was added.
      if (fallback) fatal("pick block accepts at most one pidef default branch");
      fallback = std::move(wrap);
      continue;
    }
    for (const NcpIdent& n : wrap.entry_nodes()) arena.get_ncp_node_mut(n).add_depend_node(entry, branch->cond);
    const HcpIdent inv = ctrl_hw::make_expr_single(arena, "pick_not_" + g + "_" + std::to_string(branches.size()),
                                                   LogicOp::BitwiseInvr, *branch->cond, std::nullopt);
    none_holds = none_holds ? ctrl_hw::make_expr(arena, ctrl_hw::kLogicChainName, LogicOp::BitwiseAnd, *none_holds,
                                                 std::nullopt, inv, std::nullopt)
                            : inv;
    branches.push_back(std::move(wrap));
  }

  {
    NcpNode& x = arena.get_ncp_node_mut(exit);
    for (const NodeWrap& w : branches) x.add_depend_node(w.exit_node(), {});
    if (!fallback) {
      if (none_holds) {
        // No branch runs: the block is left in the cycle it is entered.
        x.add_depend_node(entry, *none_holds);
        cycles.add(0);
      }
    } else {
      for (const NcpIdent& n : fallback->entry_nodes()) arena.get_ncp_node_mut(n).add_depend_node(entry, none_holds);
      x.add_depend_node(fallback->exit_node(), {});
    }
  }
  if (start) cycles.add(IN_CONSIST_CYCLE_USED);

  arena.assign_ncp_node(exit, true, true);
  for (const NodeWrap& w : branches)
    for (const NcpIdent& n : w.entry_nodes()) arena.assign_ncp_node(n, false, true);
  if (fallback)
    for (const NcpIdent& n : fallback->entry_nodes()) arena.assign_ncp_node(n, false, true);

  summary.emplace(std::vector<NcpIdent>{entry}, exit, cycles.common());
}

// ---------------------------------------------------------------- branch

const TimedBodyRules& FlowBlockPickIf::rules() const { return kBranchRules; }

std::optional<std::string> FlowBlockPickIf::placement_problem(const FlowBlockStackEntry* parent) const {
  if (parent != nullptr && parent->block.block_type == FlowBlockType::Pick) return std::nullopt;
  return misplaced_text("pif/pidef", base.ident, "can only be a branch of a pick block");
}

}  // namespace velora
