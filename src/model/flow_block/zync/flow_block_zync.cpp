// Zync schematic.
//
// 1. The assignments of the block (direct assignment nodes and zero-cycle
//    sub-blocks, in program order) are merged into one assignment node
//    "zync_asm_{G}".
// 2. One state node "zync_state_{G}" is the block's entry; S is its exit.
// 3. Every bind i requests its leaf with S ("zync_req_{G}_{i}" = S AND its
//    condition, when it has one), driving the leaf's request wire
//    combinationally; its grant term is the leaf's acknowledge
//    ("zync_grant_term_{G}_{i}" = acknowledge AND condition, when it has one).
//    The grant G is the left-to-right chain of the terms ("node_logic_expr"),
//    ORed, or ANDed with match_all.
// 4. The state stays active while the grant is missing (it is its own
//    predecessor under "zync_no_grant_{G}" = NOT G); the block's start control
//    node, when there is one, enters it too.
// 5. The assignments fire while the state is active and G holds.
// 6. The block is left through the join "zync_exit_{G}" = S AND G: only in
//    the cycle of the grant, so what follows the block starts once, in the
//    next cycle, however long the block waited. The join is recorded as a
//    grant's exit with the arbiters whose acknowledge G follows, for the
//    pipeline entrances it may reach (grant_paths.h).
// The cycle count is not fixed. The state's final assignment is left to
// whoever enters the block.
#include "model/flow_block/zync/flow_block_zync.h"

#include <string>
#include <utility>

#include "common/error.h"
#include "model/common/diagnostics.h"
#include "model/complex_hardware/arb/arb.h"
#include "model/complex_hardware/common/ccp_store.h"
#include "model/flow_block/common/flow_block_store.h"
#include "model/hw_component/sp_reg/ctrl_hw.h"
#include "model/model_arena.h"
#include "model/nodes/comb_nodes.h"
#include "model/nodes/ncp_node.h"
#include "model/nodes/node_store.h"

namespace velora {

VELORA_FLOW_BLOCK_GROUP(Zync, FlowBlockZync)

namespace {

// Generated names ("{}" is the block's global id, then the bind index).
constexpr std::string_view kAsmName = "zync_asm_";
constexpr std::string_view kStateName = "zync_state_";
constexpr std::string_view kReqName = "zync_req_";
constexpr std::string_view kGrantTermName = "zync_grant_term_";
constexpr std::string_view kNoGrantName = "zync_no_grant_";
constexpr std::string_view kExitName = "zync_exit_";

std::string named(std::string_view prefix, const std::string& gid) {
  std::string out(prefix);
  out.append(gid);
  return out;
}

std::string named(std::string_view prefix, const std::string& gid, std::size_t index) {
  std::string out = named(prefix, gid);
  out.push_back('_');
  out.append(std::to_string(index));
  return out;
}

/// "zync block '{}': All-mode grant is AND over (ack & cond); the target may
/// activate when not all conditions are satisfied"
std::string all_mode_warning(const FlowBlockIdent& block) {
  std::string text = "zync block '";
  text.append(block.ident_base.rel_name());
  text.append("': All-mode grant is AND over (ack & cond); the target may activate when not all conditions are "
              "satisfied");
  return text;
}

}  // namespace

// ---------------------------------------------------------------- factories

FlowBlockIdent make_flow_block_zync_multi(ModelArena& arena, std::string_view name,
                                          const std::vector<ZyncBindRequest>& binds, bool match_all,
                                          std::string_view op) {
  if (binds.empty()) fatal("ZyncSchematic::new: at least one arb bind required");
  check_name_len(name);
  // Every refusal before the first leaf: a later bind's refusal must not
  // leave the leaves of the earlier ones behind.
  struct LeafCount {
    CcpIdent arb;
    std::size_t count;
  };
  std::vector<LeafCount> per_arb;
  for (const ZyncBindRequest& b : binds) {
    arena.ccps().get_as<Arb>(b.arb, op);
    if (b.cond) check_cond_slice_match(ctrl_hw::width_of(arena, *b.cond), std::nullopt);
    bool counted = false;
    for (LeafCount& c : per_arb)
      if (c.arb.ident_base.global_id == b.arb.ident_base.global_id) {
        ++c.count;
        counted = true;
      }
    if (!counted) per_arb.push_back({b.arb, 1});
  }
  for (const LeafCount& c : per_arb) arena.ccps().get_as<Arb>(c.arb, op).check_leaves_addable(arena, op, c.count);

  std::vector<ZyncArbBind> made;
  made.reserve(binds.size());
  for (const ZyncBindRequest& b : binds) {
    const std::size_t leaf = b.auto_ack ? arb_add_leaf_locked(arena, b.arb, b.priority, ArbLockedChannel::Ack)
                                        : arb_add_leaf(arena, b.arb, b.priority);
    made.push_back({b.cond, b.arb, static_cast<std::uint32_t>(leaf)});
  }
  return arena.blocks().insert(FlowBlockZync(name, std::move(made), match_all));
}

FlowBlockIdent make_flow_block_zync(ModelArena& arena, std::string_view name, const CcpIdent& arb,
                                    std::int32_t priority, bool auto_ack) {
  return make_flow_block_zync_multi(arena, name, {ZyncBindRequest{arb, priority, auto_ack, std::nullopt}}, false,
                                    "mk_flow_block_zync");
}

// ---------------------------------------------------------------- element rules

void FlowBlockZync::add_element_in_flow_block(const NcpIdent& node) {
  expect_asm_node(node, "flow-block basic nodes must be AsmNode");
  base.push_basic_node(node);
}

void FlowBlockZync::add_sub_flow_block(const FlowBlockIdent& block) {
  if (block.join_policy != FlowBlockJoinPolicy::BasicNodeFlow)
    fatal("zync block accepts only basic-flow sub-blocks; use a direct asm node or a basic-flow block");
  base.push_sub_block(block);
}

std::optional<std::string> FlowBlockZync::check_prefinalize() const {
  if (base.sub_blocks_i.empty() && base.basic_nodes.empty())
    return std::string("zync block must hold at least one basic node or basic-flow sub-block");
  if (!base.con_blocks_i.empty()) return std::string("zync block does not support con blocks");
  return std::nullopt;
}

// ---------------------------------------------------------------- schematic

void FlowBlockZync::build_hw_component(ModelArena& arena) {
  if (match_all && binds.size() > 1) arena.diagnostics().warn_line(all_mode_warning(base.ident));
  if (!base.con_blocks_i.empty()) fatal("zync flow block does not support con blocks");
  for (const FlowBlockIdent& sub : base.sub_blocks_i)
    if (sub.join_policy != FlowBlockJoinPolicy::BasicNodeFlow)
      fatal("zync flow block supports only basic nodes or basic-flow sub-blocks");
  if (base.sub_blocks_i.empty() && base.basic_nodes.empty())
    fatal("zync flow block must hold at least one basic node or basic-flow sub-block");
  const std::string g = std::to_string(base.ident.ident_base.global_id);

  const NcpIdent asm_node = arena.make_asm_node_many(named(kAsmName, g), base.gen_unified_asm_meta_flat(arena));
  arena.get_ncp_node_mut(asm_node).fill_ext_node(base.ext_nodes, false);

  const NcpIdent state = arena.make_state_node(false, named(kStateName, g));
  arena.get_ncp_node_mut(state).fill_ext_node(base.ext_nodes, false);
  base.generated_nodes.push_back(state);
  arena.assign_ncp_node(state, true, false);
  const HcpIdent s = arena.get_ncp_node(state).get_exit_opr();

  std::optional<HcpIdent> grant;
  std::vector<CcpIdent> acked_arbs;  // whose acknowledge the grant follows
  for (std::size_t i = 0; i < binds.size(); ++i) {
    const ZyncArbBind& bind = binds[i];
    ArbLeaf leaf;
    {
      const Arb& arb = arena.ccps().get_as<Arb>(bind.arb, "zync");
      if (bind.leaf >= arb.leaves.size()) fatal("ZyncSchematic::build: channel index out of range for arb");
      leaf = arb.leaves[bind.leaf];
    }
    if (!leaf.ack_locked) acked_arbs.push_back(bind.arb);
    const HcpIdent req =
        bind.cond ? ctrl_hw::make_expr(arena, named(kReqName, g, i), LogicOp::BitwiseAnd, s, std::nullopt,
                                       *bind.cond, std::nullopt)
                  : s;
    if (ctrl_hw::width_of(arena, leaf.req) != 1) fatal("assertion failed: self.is_size_in_range_rel(b.get_size())");
    arena.bind_src(leaf.req, req, std::nullopt, 0, 1, DEFAULT_UE_PRI_INTERNAL_MIN, ClockMode::ClkFree, std::nullopt);
    const HcpIdent term =
        bind.cond ? ctrl_hw::make_expr(arena, named(kGrantTermName, g, i), LogicOp::BitwiseAnd, leaf.ack,
                                       std::nullopt, *bind.cond, std::nullopt)
                  : leaf.ack;
    grant = grant ? ctrl_hw::make_expr(arena, ctrl_hw::kLogicChainName, match_all ? LogicOp::BitwiseAnd : LogicOp::BitwiseOr,
                                       *grant, std::nullopt, term, std::nullopt)
                  : term;
  }
  if (!grant) fatal("zync block must contend on at least one arb bind");

  const HcpIdent no_grant =
      ctrl_hw::make_expr_single(arena, named(kNoGrantName, g), LogicOp::BitwiseInvr, *grant, std::nullopt);
  {
    NcpNode& st = arena.get_ncp_node_mut(state);
    st.add_depend_node(state, no_grant);
    if (std::optional<NcpIdent> start = base.int_start_node()) st.add_depend_node(*start, {});
  }
  arena.get_ncp_node_mut(asm_node).add_depend_node(state, *grant);
  arena.assign_asm_from_state_node(asm_node);

  const NcpIdent exit = arena.make_pseudo_node(named(kExitName, g), 1, LogicOp::BitwiseOr);
  arena.nodes().get_as_mut<PseudoNode>(exit, "zync").role = PseudoRole::GrantExit;
  arena.grant_paths.add_grant_exit(exit, std::move(acked_arbs));
  {
    NcpNode& x = arena.get_ncp_node_mut(exit);
    x.fill_ext_node(base.ext_nodes, false);
    x.add_depend_node(state, *grant);
  }
  base.generated_nodes.push_back(exit);
  arena.assign_ncp_node(exit, true, true);

  summary.emplace(std::vector<NcpIdent>{state}, exit, IN_CONSIST_CYCLE_USED);
}

}  // namespace velora
