// Zero-cycle switch schematic (a zstate with its zcase cases, which are built
// before it).
//
// 1. Each case's content is merged into one assignment per destination group.
// 2. The cases enter a switch pool in order, each under its match value.
// 3. The pool yields one switch assignment per destination; one assignment
//    node "zsw_result_{G}" carries them all and stands for the block in its
//    parent, with the block's control nodes (hold and reset stop it).
//
// Cases are checked as they join the zstate: a value the selector can never
// take, and a value a case before already took, are refused. A negative
// value stands for its two's complement in the selector's width, as an int
// assigned to a signal does (-1 is the selector with every bit set), so it
// must fit that width as a signed number; -1 and 3 are one value of a 2-bit
// selector.
#include "model/flow_block/cond/flow_block_zero_switch.h"

#include "common/error.h"
#include "model/flow_block/common/flow_block_store.h"
#include "model/flow_block/cond/cond_common.h"
#include "model/flow_block/cond/zero_cycle_block.h"
#include "model/hw_component/common/asm_meta_helper/switch_pool.h"
#include "model/hw_component/common/update_event.h"
#include "model/hw_component/sp_reg/ctrl_hw.h"
#include "model/model_arena.h"
#include "model/nodes/ncp_node.h"

namespace velora {

VELORA_FLOW_BLOCK_GROUP(ZeroSwitch, FlowBlockZeroSwitch)
VELORA_FLOW_BLOCK_GROUP(ZeroSwitchCase, FlowBlockZeroSwitchCase)

namespace {

constexpr std::string_view kSwitchWhat = "zero-switch";

/// Whether a selector of `width` bits can take `value`: as it is, or, when
/// negative, as its two's complement in `width` bits.
bool selector_can_take(std::int32_t width, std::int32_t value) {
  if (value < 0) return width >= 32 || value >= -(std::int64_t{1} << (width - 1));
  return width >= 31 || value < (std::int32_t{1} << width);
}

}  // namespace

// ---------------------------------------------------------------- factories

FlowBlockIdent make_flow_block_zstate(ModelArena& arena, std::string_view name, const HcpIdent& state) {
  const std::int32_t width = ctrl_hw::width_of(arena, state);
  return arena.blocks().insert(FlowBlockZeroSwitch(name, state, width));
}

FlowBlockIdent make_flow_block_zcase(ModelArena& arena, std::string_view name, std::int32_t match_val) {
  return arena.blocks().insert(FlowBlockZeroSwitchCase(name, match_val));
}

// ---------------------------------------------------------------- zstate

void FlowBlockZeroSwitch::add_element_in_flow_block(const NcpIdent&) {
  fatal("FlowBlockZeroSwitch add_element_in_flow_block shouldn't be called!");
}

void FlowBlockZeroSwitch::add_sub_flow_block(const FlowBlockIdent& block) {
  expect_block_kind(block, FlowBlockType::ZeroSwitchCase, "zero-switch sub blocks must be ZeroSwitchCase");
  base.push_sub_block(block);
}

void FlowBlockZeroSwitch::add_con_flow_block(const FlowBlockIdent&) {
  fatal("FlowBlockZeroSwitch add_con_flow_block shouldn't be called!");
}

void FlowBlockZeroSwitch::add_closed_child(ModelArena& arena, const FlowBlockIdent& child) {
  if (child.block_type != FlowBlockType::ZeroSwitchCase) {
    FlowBlock::add_closed_child(arena, child);  // refused by the element rules
    return;
  }
  const std::int32_t value = arena.blocks().get_as<FlowBlockZeroSwitchCase>(child, "add_sub_flow_block").match_val;
  if (!selector_can_take(selector_width, value))
    value_error("zcase value " + std::to_string(value) + " can never match the " + std::to_string(selector_width) +
                "-bit selector of zstate '" + std::string(base.ident.ident_base.rel_name()) + "'");
  const std::int32_t matched = switch_matched_value(selector_width, value);
  if (case_values_.contains(matched)) {
    std::string text = "zstate '" + std::string(base.ident.ident_base.rel_name()) + "' already has a zcase for value " +
                       std::to_string(value);
    if (matched != value)
      text.append(" (" + std::to_string(matched) + " on its " + std::to_string(selector_width) + "-bit selector)");
    value_error(std::move(text));
  }
  FlowBlock::add_closed_child(arena, child);
  case_values_.insert(matched);
}

std::optional<NcpIdent> FlowBlockZeroSwitch::summarize_as_node() const {
  return built_result(result_node, "zero-switch has not been built yet");
}

std::optional<std::string> FlowBlockZeroSwitch::check_complete(const ModelArena& arena) const {
  for (const FlowBlockIdent& c : base.sub_blocks_i)
    if (has_zero_cycle_content(arena.flow_block_base(c))) return std::nullopt;
  return no_assignment_text(kSwitchWhat, base.ident);
}

void FlowBlockZeroSwitch::build_hw_component(ModelArena& arena) {
  AssignMetaSwitchPool pool;
  for (const FlowBlockIdent& c : base.sub_blocks_i) {
    auto sw_case = arena.blocks().take_as<FlowBlockZeroSwitchCase>(c, "zero-switch");
    pool.insert_asms(arena, selector, sw_case->match_val, sw_case->merged_metas);
  }
  result_node = make_zero_cycle_result(arena, base, "zsw_result_" + std::to_string(base.ident.ident_base.global_id),
                                       pool.gen_assign_metas(arena), kSwitchWhat);
}

// ---------------------------------------------------------------- zcase

const char* FlowBlockZeroSwitchCase::timed_sub_refusal() const {
  return "zero-switch-case sub blocks must have BasicNodeFlow join policy";
}

void FlowBlockZeroSwitchCase::add_con_flow_block(const FlowBlockIdent&) {
  fatal("zero-switch-case does not accept continuation blocks");
}

std::optional<std::string> FlowBlockZeroSwitchCase::placement_problem(const FlowBlockStackEntry* parent) const {
  if (parent != nullptr && parent->block.block_type == FlowBlockType::ZeroSwitch) return std::nullopt;
  return misplaced_text("zcase", base.ident, "can only be a case of a zstate block");
}

}  // namespace velora
