// Sequence schematic.
//
// 1. Every element gets its summary: a SubFlow sub-block its NodeWrap; a
//    direct assignment node, or the assignment node a BasicNodeFlow
//    sub-block reduces to, a new state node "seq_state_{G}_{i}" that becomes
//    the node's only parent.
// 2. Each element's entry gets the previous element's exit as predecessor;
//    the first element is also entered by the block's start control node.
// 3. Nodes are assigned in element order, so every predecessor has its exit
//    before a successor's final assignment reads it. The first element's
//    entry is left without its final assignment: whoever adds its
//    predecessors (the parent block or the module) runs it.
// 4. The summary: the first element's entries, the last element's exit, and
//    the sum of the element cycle counts (-1 when any is not fixed).
#include "model/flow_block/seq/flow_block_seq.h"

#include <string>

#include "common/error.h"
#include "model/flow_block/common/flow_block_store.h"
#include "model/model_arena.h"
#include "model/nodes/ncp_node.h"

namespace velora {

VELORA_FLOW_BLOCK_GROUP(Sequential, FlowBlockSeq)

namespace {
/// "seq_state_{block id}_{element}"
constinit const NumberedFormat kStateName{"seq_state_", "_", ""};
}  // namespace

void FlowBlockSeq::add_element_in_flow_block(const NcpIdent& node) {
  expect_asm_node(node, "flow-block basic nodes must be AsmNode");
  elements.push_back({SequenceEle::Kind::Basic, static_cast<std::uint32_t>(base.basic_nodes.size())});
  base.push_basic_node(node);
}

void FlowBlockSeq::add_sub_flow_block(const FlowBlockIdent& block) {
  SequenceEle::Kind kind = SequenceEle::Kind::SubFlow;
  switch (block.join_policy) {
    case FlowBlockJoinPolicy::SubFlow: break;
    case FlowBlockJoinPolicy::BasicNodeFlow: kind = SequenceEle::Kind::BasicFlow; break;
    case FlowBlockJoinPolicy::ConFlow:
      fatal("FlowBlockSeq::add_sub_flow_block: ConFlow children are not allowed as sub-blocks of a seq");
  }
  elements.push_back({kind, static_cast<std::uint32_t>(base.sub_blocks_i.size())});
  base.push_sub_block(block);
}

std::optional<std::string> FlowBlockSeq::check_prefinalize() const {
  if (base.sub_blocks_i.empty() && base.basic_nodes.empty()) return std::string("seq flow block has no element");
  if (!base.con_blocks_i.empty()) return std::string("seq flow block does not support con blocks");
  return std::nullopt;
}

namespace {

/// One element while the sequence is compiled, in three words: a sequence
/// of 10^6 assignments keeps 10^6 steps alive through the whole compile.
/// A SubFlow element refers to its summary in `SeqWork::wraps`; the other
/// two kinds to their state node in the block's `generated_nodes` and to
/// their assignment node (in `basic_nodes` for a direct one, in
/// `SeqWork::flow_asms` for a BasicNodeFlow sub-block's).
struct SeqStep {
  std::uint32_t ref = 0;
  std::uint32_t asm_ref = 0;
  std::int32_t cycle = 0;
};

struct SeqWork {
  const std::vector<SequenceEle>& elements;
  const FlowBlockBase& base;
  std::vector<SeqStep> steps;
  std::vector<NodeWrap> wraps;
  std::vector<NcpIdent> flow_asms;

  bool is_sub_flow(std::size_t i) const { return elements[i].kind == SequenceEle::Kind::SubFlow; }
  const NodeWrap& wrap(std::size_t i) const { return wraps[steps[i].ref]; }
  const NcpIdent& state_node(std::size_t i) const { return base.generated_nodes[steps[i].ref]; }
  const NcpIdent& asm_node(std::size_t i) const {
    return elements[i].kind == SequenceEle::Kind::Basic ? base.basic_nodes[steps[i].asm_ref]
                                                         : flow_asms[steps[i].asm_ref];
  }
  const NcpIdent& exit(std::size_t i) const { return is_sub_flow(i) ? wrap(i).exit_node() : state_node(i); }

  void add_predecessor(ModelArena& arena, std::size_t i, const NcpIdent& pred) const {
    if (is_sub_flow(i)) {
      for (const NcpIdent& entry : wrap(i).entry_nodes()) arena.get_ncp_node_mut(entry).add_depend_node(pred, {});
    } else {
      arena.get_ncp_node_mut(state_node(i)).add_depend_node(pred, {});
    }
  }
};

}  // namespace

void FlowBlockSeq::build_hw_component(ModelArena& arena) {
  if (elements.empty()) fatal("seq flow block has no element");
  if (!base.con_blocks_i.empty()) fatal("seq flow block does not support con blocks");

  SeqWork work{elements, base, std::vector<SeqStep>(elements.size()), {}, {}};
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const SequenceEle& ele = elements[i];
    SeqStep& step = work.steps[i];
    if (ele.kind == SequenceEle::Kind::SubFlow) {
      step.ref = static_cast<std::uint32_t>(work.wraps.size());
      work.wraps.push_back(
          arena.take_flow_block(base.sub_blocks_i[ele.index], [](FlowBlock& b) { return b.summarize_as_block(); }));
      step.cycle = work.wraps.back().cycle();
      continue;
    }
    if (ele.kind == SequenceEle::Kind::BasicFlow) {
      std::optional<NcpIdent> node = arena.take_flow_block(base.sub_blocks_i[ele.index],
                                                           [](FlowBlock& b) { return b.summarize_as_node(); });
      if (!node)
        fatal(
            "SequenceEle::Basic: asm_node_i unresolved (add_node forgot the AsmNode, or add_basic_block's block "
            "has no summary)");
      if (node->node_type != NodeType::Asm)
        fatal_not_equal("SequenceEle::Basic: summarize_as_node must yield an AsmNode for BasicNodeFlow sub-block",
                        variant_name(node->node_type), variant_name(NodeType::Asm));
      step.asm_ref = static_cast<std::uint32_t>(work.flow_asms.size());
      work.flow_asms.push_back(*node);
    } else {
      step.asm_ref = ele.index;
    }
    const NcpIdent state_node =
        arena.make_state_node(false, GenName::numbered(kStateName, base.ident.ident_base.global_id, i));
    NcpNode& state = arena.get_ncp_node_mut(state_node);
    state.fill_ext_node(base.ext_nodes, false);
    step.cycle = state.get_cycle_used();
    arena.get_ncp_node_mut(work.asm_node(i)).add_depend_node(state_node, {});
    step.ref = static_cast<std::uint32_t>(base.generated_nodes.size());
    base.generated_nodes.push_back(state_node);
  }

  const std::size_t count = work.steps.size();
  for (std::size_t i = 1; i < count; ++i) work.add_predecessor(arena, i, work.exit(i - 1));
  std::int32_t cycle = 0;
  if (std::optional<NcpIdent> start = base.int_start_node()) {
    work.add_predecessor(arena, 0, *start);
    cycle = IN_CONSIST_CYCLE_USED;
  }

  for (std::size_t i = 0; i < count; ++i) {
    if (work.is_sub_flow(i)) {
      if (i > 0)
        for (const NcpIdent& entry : work.wrap(i).entry_nodes()) arena.assign_ncp_node(entry, false, true);
    } else {
      arena.assign_ncp_node(work.state_node(i), true, i > 0);
      arena.assign_asm_from_state_node(work.asm_node(i));
    }
    cycle = add_cycles(cycle, work.steps[i].cycle);
  }

  std::vector<NcpIdent> entries =
      work.is_sub_flow(0) ? work.wrap(0).entry_nodes() : std::vector<NcpIdent>{work.state_node(0)};
  summary.emplace(std::move(entries), work.exit(count - 1), cycle);
}

}  // namespace velora
