// Zero-cycle cond schematic (a zif head with its zelif / zelse
// continuations, which are built before it).
//
// 1. Each branch's content (direct assignment nodes and zero-cycle
//    sub-blocks) is merged into one assignment per destination group.
// 2. The branches enter an if pool in order: the head with its condition C,
//    continuation i with its own condition (none for the zelse) and the
//    condition chain's step i (its condition AND no earlier one) as the
//    condition under which exactly that branch is taken.
// 3. The pool yields one conditional assignment per destination; one
//    assignment node "zcif_result_{G}" carries them all and stands for the
//    block in its parent. It gets the block's control nodes, so that hold and
//    reset stop it like any other assignment of the parent.
#include "model/flow_block/cond/flow_block_zero_cond.h"

#include "common/error.h"
#include "model/flow_block/common/flow_block_store.h"
#include "model/flow_block/cond/cond_common.h"
#include "model/flow_block/cond/zero_cycle_block.h"
#include "model/hw_component/common/asm_meta_helper/if_pool.h"
#include "model/model_arena.h"
#include "model/nodes/ncp_node.h"

namespace velora {

VELORA_FLOW_BLOCK_GROUP(ZeroCondIf, FlowBlockZeroCondIf)
VELORA_FLOW_BLOCK_GROUP(ZeroCondElif, FlowBlockZeroCondElif)

namespace {

constexpr const char* kTimedSubRefusal = "zero-cond-if sub blocks must have BasicNodeFlow join policy";
constexpr std::string_view kChainWhat = "zero-cond-if chain";

}  // namespace

// ---------------------------------------------------------------- factories

FlowBlockIdent make_flow_block_zif(ModelArena& arena, std::string_view name, const HcpIdent& cond,
                                   const OptSlice& cond_slice) {
  const HcpIdent c = make_block_cond(arena, name, cond, cond_slice);
  return arena.blocks().insert(FlowBlockZeroCondIf(name, c));
}

FlowBlockIdent make_flow_block_zelif(ModelArena& arena, std::string_view name, const HcpIdent& cond,
                                     const OptSlice& cond_slice) {
  const HcpIdent c = make_block_cond(arena, name, cond, cond_slice);
  return arena.blocks().insert(FlowBlockZeroCondElif(name, c));
}

FlowBlockIdent make_flow_block_zelse(ModelArena& arena, std::string_view name) {
  return arena.blocks().insert(FlowBlockZeroCondElif(name, std::nullopt));
}

// ---------------------------------------------------------------- head

const char* FlowBlockZeroCondIf::timed_sub_refusal() const { return kTimedSubRefusal; }

void FlowBlockZeroCondIf::add_con_flow_block(const FlowBlockIdent& block) {
  expect_block_kind(block, FlowBlockType::ZeroCondElif, "zero-cond-if con blocks must be ZeroCondElif");
  base.push_con_block(block);
}

void FlowBlockZeroCondIf::add_closed_child(ModelArena& arena, const FlowBlockIdent& child) {
  refuse_continuation_after_else<FlowBlockZeroCondElif>(arena, base, child, "zero-cond-if", "zelse");
  FlowBlock::add_closed_child(arena, child);
}

std::optional<NcpIdent> FlowBlockZeroCondIf::summarize_as_node() const {
  return built_result(result_node, "it has not generated yet");
}

bool FlowBlockZeroCondIf::chain_has_content(const ModelArena& arena) const {
  if (has_zero_cycle_content(base)) return true;
  for (const FlowBlockIdent& con : base.con_blocks_i)
    if (has_zero_cycle_content(arena.flow_block_base(con))) return true;
  return false;
}

std::optional<std::string> FlowBlockZeroCondIf::check_complete(const ModelArena& arena) const {
  if (chain_has_content(arena)) return std::nullopt;
  return no_assignment_text(kChainWhat, base.ident);
}

void FlowBlockZeroCondIf::build_hw_component(ModelArena& arena) {
  const std::uint64_t g = base.ident.ident_base.global_id;
  merge_content(arena);
  AssignMetaIfPool pool;
  pool.insert_asms(arena, cond, cond, merged_metas);
  CondChain chain(arena, "zcif", g, cond);
  for (std::size_t i = 0; i < base.con_blocks_i.size(); ++i) {
    auto elif = arena.blocks().take_as<FlowBlockZeroCondElif>(base.con_blocks_i[i], "zero-cond-if chain");
    const HcpIdent taken = chain.step(i, elif->cond);
    pool.insert_asms(arena, elif->cond, taken, elif->merged_metas);
  }
  result_node = make_zero_cycle_result(arena, base, "zcif_result_" + std::to_string(g), pool.gen_assign_metas(arena),
                                       kChainWhat);
}

// ---------------------------------------------------------------- continuation

const char* FlowBlockZeroCondElif::timed_sub_refusal() const { return kTimedSubRefusal; }

void FlowBlockZeroCondElif::add_con_flow_block(const FlowBlockIdent&) { fatal("zlif not supported con flow blocks"); }

std::optional<std::string> FlowBlockZeroCondElif::check_complete(const ModelArena& arena) const {
  if (cond) return std::nullopt;  // a zelif: more branches may follow
  // The chain this zelse ends: its head is the lazily closed entry right
  // below it on the flow-block stack.
  const std::vector<FlowBlockStackEntry>& stack = arena.flow_block_stack;
  const std::size_t n = stack.size();
  if (n < 2 || !(stack[n - 1].block == base.ident) || stack[n - 2].status != BlockTrackStatus::LazyClosed ||
      stack[n - 2].block.block_type != FlowBlockType::ZeroCondIf)
    return std::nullopt;
  const FlowBlockIdent& head = stack[n - 2].block;
  if (has_zero_cycle_content(base) ||
      arena.blocks().get_as<FlowBlockZeroCondIf>(head, "check_flow_block_prefinalize").chain_has_content(arena))
    return std::nullopt;
  return no_assignment_text(kChainWhat, head);
}

std::optional<std::string> FlowBlockZeroCondElif::placement_problem(const FlowBlockStackEntry* parent) const {
  if (!continuation_misplaced(parent, FlowBlockType::ZeroCondIf)) return std::nullopt;
  return misplaced_text("zelif/zelse", base.ident, "must follow its zif chain");
}

}  // namespace velora
