/*
 * Keeps a flow block's own contents and control sources. Each pushed basic node, sub-block and
 * continuation block takes the next value of one shared element counter as its key, so the three
 * lists can later be merged back into program order. During the build, propagate_ext_sources
 * passes reset, hold, master reset and clock sources down to the children. Then build_ext_nodes
 * turns each source list into one control node, and prepare_basic_nodes hands those nodes to the
 * block's direct assignment nodes. gen_unified_asm_meta_flat merges the assignment metas of basic
 * nodes and zero-cycle sub-blocks in key order.
 */
#include "model/flow_block/common/flow_block_base.h"

#include <string>

#include "common/error.h"
#include "model/hw_component/common/asm_meta_helper/grp_pool.h"
#include "model/model_arena.h"
#include "model/nodes/asm_node.h"
#include "model/nodes/node_store.h"
#include "model/flow_block/common/flow_block.h"

namespace velora {

// Node and key are pushed together, so basic_nodes and basic_node_keys stay the same length, and
// the post-increment makes keys grow with each pushed element.
void FlowBlockBase::push_basic_node(const NcpIdent& node) {
  basic_nodes.push_back(node);
  basic_node_keys.push_back(element_counter++);
}

void FlowBlockBase::push_sub_block(const FlowBlockIdent& block) {
  sub_blocks_i.push_back(block);
  sub_block_keys.push_back(element_counter++);
}

void FlowBlockBase::push_con_block(const FlowBlockIdent& block) {
  con_blocks_i.push_back(block);
  con_block_keys.push_back(element_counter++);
}

// Clk breaks out to the return after the switch, which also serves any value outside the five
// listed.
std::vector<HcpIdent>& FlowBlockBase::sources(ExtSigType kind) {
  switch (kind) {
    case ExtSigType::Hold: return hold_srcs;
    case ExtSigType::Reset: return rst_srcs;
    case ExtSigType::Start: return start_srcs;
    case ExtSigType::Mrst: return mrst_srcs;
    case ExtSigType::Clk: break;
  }
  return clk_srcs;
}

// The mutable overload only selects a member reference and writes nothing, so the const overload
// can reuse it.
const std::vector<HcpIdent>& FlowBlockBase::sources(ExtSigType kind) const {
  return const_cast<FlowBlockBase*>(this)->sources(kind);
}

// Sources are appended, not replaced: a child keeps its own and gains the parent's after them, and
// start sources are not passed down. The build propagates before it enters the children, so a
// grandchild receives what its parent already gathered from every ancestor.
void FlowBlockBase::propagate_ext_sources(ModelArena& arena) const {
  // With nothing to pass on, no child is taken at all.
  if (rst_srcs.empty() && hold_srcs.empty() && mrst_srcs.empty() && clk_srcs.empty()) return;
  for (std::size_t i = 0, n = child_count(); i < n; ++i) {
    arena.take_flow_block(child_at(i), [&](FlowBlock& child) {
      FlowBlockBase& cb = child.get_base_mut();
      cb.rst_srcs.insert(cb.rst_srcs.end(), rst_srcs.begin(), rst_srcs.end());
      cb.hold_srcs.insert(cb.hold_srcs.end(), hold_srcs.begin(), hold_srcs.end());
      cb.mrst_srcs.insert(cb.mrst_srcs.end(), mrst_srcs.begin(), mrst_srcs.end());
      cb.clk_srcs.insert(cb.clk_srcs.end(), clk_srcs.begin(), clk_srcs.end());
    });
  }
}

namespace {

constinit const NumberedFormat kHoldName{"flow_hold_", "", ""};
constinit const NumberedFormat kResetName{"flow_rst_", "", ""};
constinit const NumberedFormat kStartName{"flow_start_", "", ""};
constinit const NumberedFormat kMasterResetName{"flow_mrst_", "", ""};
constinit const NumberedFormat kClockName{"flow_clk_", "", ""};

/// The control node over `srcs` (absent without sources): the one source,
/// or the OR chain of all of them, each link named like the node.
std::optional<NcpIdent> make_ext_node(ModelArena& arena, const NumberedFormat& format, std::uint64_t gid,
                                      const std::vector<HcpIdent>& srcs) {
  if (srcs.empty()) return std::nullopt;
  // Every OR link and the final node share one generated name from the prefix and the block's
  // global id. For example, sources A, B, C give two OR expressions, (A|B) then ((A|B)|C), and
  // then the operator node over the last one.
  const GenName name = GenName::numbered(format, gid);
  HcpIdent acc = srcs.front();
  for (std::size_t i = 1; i < srcs.size(); ++i)
    acc = arena.make_expression(false, name, LogicOp::BitwiseOr, acc, srcs[i], std::nullopt, std::nullopt);
  return arena.make_opr_node(name, acc);
}

}  // namespace

// The clock limit is checked first, so the fatal error comes before any control node is made.
void FlowBlockBase::build_ext_nodes(ModelArena& arena) {
  const std::uint64_t gid = ident.ident_base.global_id;
  if (clk_srcs.size() > 1)
    fatal("ExtSigType::Clk supports exactly one signal, got " + std::to_string(clk_srcs.size()));
  // A slot whose kind has no sources is set to absent.
  ext_nodes.set(TriggerSlot::Hold, make_ext_node(arena, kHoldName, gid, hold_srcs));
  ext_nodes.set(TriggerSlot::IntReset, make_ext_node(arena, kResetName, gid, rst_srcs));
  ext_nodes.set(TriggerSlot::IntStart, make_ext_node(arena, kStartName, gid, start_srcs));
  ext_nodes.set(TriggerSlot::Mrst, make_ext_node(arena, kMasterResetName, gid, mrst_srcs));
  ext_nodes.set(TriggerSlot::Clk, make_ext_node(arena, kClockName, gid, clk_srcs));
}

// These are three whole passes rather than one per node. Every node gets its control nodes before
// any clock source is set, and every clock source is set before any pending precondition is
// applied.
void FlowBlockBase::prepare_basic_nodes(ModelArena& arena) const {
  for (const NcpIdent& node : basic_nodes) arena.get_ncp_node_mut(node).fill_ext_node(ext_nodes, false);
  for (const NcpIdent& node : basic_nodes) arena.init_asm_node_clk_src(node);
  for (const NcpIdent& node : basic_nodes) arena.apply_asm_node_pending_pre_cond(node);
}

namespace {

// Any node that is not an AsmNode is fatal; the metas are copied into a new vector.
std::vector<AssignMeta> asm_metas_of(const ModelArena& arena, const NcpIdent& node) {
  if (node.node_type != NodeType::Asm)
    fatal_not_equal("flow-block basic nodes must be AsmNode", variant_name(node.node_type),
                    variant_name(NodeType::Asm));
  const auto& metas = arena.nodes().get_as<AsmNode>(node, "gen_unified_asm_meta_flat").asm_metas;
  return std::vector<AssignMeta>(metas.begin(), metas.end());
}

}  // namespace

std::vector<AssignMeta> FlowBlockBase::gen_unified_asm_meta_flat(ModelArena& arena) const {
  // Both lists are already in key order (keys grow with every element), so
  // program order is their merge by key.
  AssignMetaGrpPool pool;
  std::size_t bi = 0;
  std::size_t si = 0;
  // Only BasicNodeFlow sub-blocks, the zero-cycle ones, take part in the merge; the others are
  // skipped by advancing si.
  const auto next_basic_flow = [&] {
    while (si < sub_blocks_i.size() && sub_blocks_i[si].join_policy != FlowBlockJoinPolicy::BasicNodeFlow) ++si;
  };
  next_basic_flow();
  while (bi < basic_nodes.size() || si < sub_blocks_i.size()) {
    // For example, basic keys {0, 2} and a BasicNodeFlow sub-block key {1} give the order basic 0,
    // sub-block 1, basic 2.
    const bool take_basic =
        si >= sub_blocks_i.size() || (bi < basic_nodes.size() && basic_node_keys[bi] < sub_block_keys[si]);
    if (take_basic) {
      pool.insert_asms(arena, asm_metas_of(arena, basic_nodes[bi]));
      ++bi;
    } else {
      // The sub-block is summarized while it is taken from the store; an absent summary node is
      // fatal.
      std::optional<NcpIdent> node =
          arena.take_flow_block(sub_blocks_i[si], [](FlowBlock& b) { return b.summarize_as_node(); });
      if (!node) fatal("BasicNodeFlow summarize_as_node must return an AsmNode");
      pool.insert_asms(arena, asm_metas_of(arena, *node));
      ++si;
      next_basic_flow();
    }
  }
  return pool.gen_assign_metas(arena);
}

// Sorts the sub-blocks into the two allowed policies, keeping their order. A ConFlow entry is
// fatal, because continuations are kept in con_blocks_i.
SplitSubBlocks FlowBlockBase::scan_sub_blocks_by_policy() const {
  SplitSubBlocks out;
  for (const FlowBlockIdent& b : sub_blocks_i) {
    switch (b.join_policy) {
      case FlowBlockJoinPolicy::BasicNodeFlow: out.basic_flow.push_back(b); break;
      case FlowBlockJoinPolicy::SubFlow: out.sub_flow.push_back(b); break;
      case FlowBlockJoinPolicy::ConFlow: fatal("scan_sub_blocks_by_policy: ConFlow not allowed in sub_blocks_i");
    }
  }
  return out;
}

}  // namespace velora
