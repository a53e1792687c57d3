// The zero-cycle switch: a zstate block (`FlowBlockZeroSwitch`) over a
// selector signal, with zcase cases (`FlowBlockZeroSwitchCase`) of
// assignments, each for one value of the selector. It compiles into one
// assignment node with one switch update event per destination.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "model/flow_block/cond/zero_cycle_block.h"

namespace velora {

class FlowBlockZeroSwitch final : public ZeroCycleRecord<FlowBlockType::ZeroSwitch> {
 public:
  /// The selector (the `state_i` of the factory).
  HcpIdent selector;
  /// Its width, read when the block was made.
  std::int32_t selector_width = 0;
  /// "zsw_result_{G}", once built.
  std::optional<NcpIdent> result_node;

  FlowBlockZeroSwitch() = default;
  FlowBlockZeroSwitch(std::string_view name, const HcpIdent& sel, std::int32_t width)
      : ZeroCycleRecord(name), selector(sel), selector_width(width) {}

  /// Fatal "FlowBlockZeroSwitch add_element_in_flow_block shouldn't be called!".
  void add_element_in_flow_block(const NcpIdent& node) override;
  /// ZeroSwitchCase only (an equality test on the type).
  void add_sub_flow_block(const FlowBlockIdent& block) override;
  /// Fatal "FlowBlockZeroSwitch add_con_flow_block shouldn't be called!".
  void add_con_flow_block(const FlowBlockIdent& block) override;
  /// A case whose value the selector cannot take, or a second case of one
  /// value, is refused (ValueError naming the value).
  void add_closed_child(ModelArena& arena, const FlowBlockIdent& child) override;
  /// Fatal "zero-switch has not been built yet" before the build.
  std::optional<NcpIdent> summarize_as_node() const override;
  /// Some case must assign something.
  std::optional<std::string> check_complete(const ModelArena& arena) const override;
  void build_hw_component(ModelArena& arena) override;

 private:
  /// The selector values the cases added so far match.
  std::unordered_set<std::int32_t> case_values_;
};

class FlowBlockZeroSwitchCase final : public ZeroCycleContent<FlowBlockType::ZeroSwitchCase> {
 public:
  std::int32_t match_val = 0;

  FlowBlockZeroSwitchCase() = default;
  FlowBlockZeroSwitchCase(std::string_view name, std::int32_t value) : ZeroCycleContent(name), match_val(value) {}

  /// Fatal "zero-switch-case does not accept continuation blocks".
  void add_con_flow_block(const FlowBlockIdent& block) override;
  /// Anywhere but in a zstate: ValueError.
  std::optional<std::string> placement_problem(const FlowBlockStackEntry* parent) const override;
  void build_hw_component(ModelArena& arena) override { merge_content(arena); }

 private:
  const char* timed_sub_refusal() const override;
};

FlowBlockIdent make_flow_block_zstate(ModelArena& arena, std::string_view name, const HcpIdent& state);
FlowBlockIdent make_flow_block_zcase(ModelArena& arena, std::string_view name, std::int32_t match_val);

}  // namespace velora
