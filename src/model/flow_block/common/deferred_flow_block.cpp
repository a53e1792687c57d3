#include "model/flow_block/common/deferred_flow_block.h"

#include <string>

#include "common/error.h"
#include "model/flow_block/common/flow_block_store.h"
#include "model/model_arena.h"

namespace velora {

// The block kinds without a compiler yet, one line each (X(Kind)); every
// kind of the family list has its own record now.
#define VELORA_DEFERRED_KINDS_(X)

namespace {

using Sub = DeferredKindRules::Sub;
using Con = DeferredKindRules::Con;
constexpr FlowBlockType kAnyType = FlowBlockType::Sequential;  // unused by the rule

// The row of a kind that has a record of its own; never read.
constexpr DeferredKindRules kOwnRecord = {nullptr, DeferredKindRules::Sub::None, "", kAnyType,
                                          DeferredKindRules::Con::NotSupported, "", kAnyType, "", false};

// One row per block type, in FlowBlockType order.
constexpr DeferredKindRules kRules[kFlowBlockTypeCount] = {
    /* Sequential */ kOwnRecord,
    /* Parallel */ kOwnRecord,
    /* CondIf */ kOwnRecord,
    /* CondElif */ kOwnRecord,
    /* ZeroCondIf */ kOwnRecord,
    /* ZeroCondElif */ kOwnRecord,
    /* ZeroSwitch */ kOwnRecord,
    /* ZeroSwitchCase */ kOwnRecord,
    /* WhileLoop */ kOwnRecord,
    /* DoWhile */ kOwnRecord,
    /* CounterLoop */ kOwnRecord,
    /* Wait */ kOwnRecord,
    /* Pipeline */ kOwnRecord,
    /* Zync */ kOwnRecord,
    /* Pick */ kOwnRecord,
    /* PickIf */ kOwnRecord,
};

}  // namespace

const DeferredKindRules& deferred_rules(FlowBlockType type) { return kRules[static_cast<int>(type)]; }

// A kind's checks join this function with its line in the list above.
std::optional<std::string> deferred_check_prefinalize(FlowBlockType, const FlowBlockBase&) { return std::nullopt; }

namespace deferred_detail {

void not_buildable(FlowBlockType type) {
  std::string msg(printed(type));
  msg.append(" blocks cannot be built yet");
  fatal(std::move(msg));
}

void add_element(FlowBlockType type, FlowBlockBase& base, const NcpIdent& node) {
  const DeferredKindRules& r = deferred_rules(type);
  if (r.no_asm_msg != nullptr) fatal(r.no_asm_msg);
  expect_asm_node(node, "flow-block basic nodes must be AsmNode");
  base.push_basic_node(node);
}

void add_sub(FlowBlockType type, FlowBlockBase& base, const FlowBlockIdent& block) {
  const DeferredKindRules& r = deferred_rules(type);
  switch (r.sub) {
    case Sub::OneBody:
      if (!base.sub_blocks_i.empty()) fatal(r.sub_msg);
      break;
    case Sub::BasicFlowOnly:
      if (block.join_policy != FlowBlockJoinPolicy::BasicNodeFlow) fatal(r.sub_msg);
      break;
    case Sub::TypeOnly:
      if (block.block_type != r.sub_type)
        fatal_not_equal(r.sub_msg, variant_name(block.block_type), variant_name(r.sub_type));
      break;
    case Sub::None: fatal(r.sub_msg);
  }
  base.push_sub_block(block);
}

void add_con(FlowBlockType type, FlowBlockBase& base, const FlowBlockIdent& block) {
  const DeferredKindRules& r = deferred_rules(type);
  switch (r.con) {
    case Con::Any: break;
    case Con::TypeOnly:
      if (block.block_type != r.con_type)
        fatal_not_equal(r.con_msg, variant_name(block.block_type), variant_name(r.con_type));
      break;
    case Con::Refused: fatal(r.con_msg);
    case Con::NotSupported: fatal("add_con_flow_block: not supported by this block type");
  }
  base.push_con_block(block);
}

void not_built(FlowBlockType type) { fatal(deferred_rules(type).not_built_msg); }

}  // namespace deferred_detail

FlowBlockIdent make_flow_block_record(ModelArena& arena, FlowBlockType type, std::string_view name) {
  switch (type) {
    case FlowBlockType::Sequential: return arena.mk_flow_block_seq(name);
    case FlowBlockType::Parallel: return arena.mk_flow_block_par_auto(name);
#define VELORA_DEFERRED_RECORD_(V, ...) \
  case FlowBlockType::V:                \
    return arena.blocks().insert(DeferredFlowBlock<FlowBlockType::V>(name));
    VELORA_DEFERRED_KINDS_(VELORA_DEFERRED_RECORD_)
#undef VELORA_DEFERRED_RECORD_
    default:  // a kind with a record and factories of its own
      break;
  }
  std::string msg = "make_flow_block_record: ";
  msg.append(printed(type));
  msg.append(" blocks are made by their own factories");
  fatal(std::move(msg));
}

// The kinds whose compilers are not written yet; a kind's line moves to its
// own source file with its record.
#define VELORA_DEFERRED_GROUP_(V, ...) VELORA_FLOW_BLOCK_GROUP(V, DeferredFlowBlock<FlowBlockType::V>)
VELORA_DEFERRED_KINDS_(VELORA_DEFERRED_GROUP_)
#undef VELORA_DEFERRED_GROUP_

}  // namespace velora
