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

#include "model/flow_block/common/flow_block_record.h"
#include "model/hw_component/common/assign_meta.h"

namespace velora {

class FlowBlockZeroSwitch final : public FlowBlockRecord<FlowBlockType::ZeroSwitch> {
 public:
  /// The selector (the `state_i` of the factory).
  HcpIdent selector;
  /// Its width, read when the block was made.
  std::int32_t selector_width = 0;
  /// "zsw_result_{G}", once built.
  std::optional<NcpIdent> result_node;

  FlowBlockZeroSwitch() = default;
  FlowBlockZeroSwitch(std::string_view name, const HcpIdent& sel, std::int32_t width)
      : FlowBlockRecord(name), selector(sel), selector_width(width) {}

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
  NodeWrap summarize_as_block() const override { return FlowBlock::summarize_as_block(); }
  std::optional<std::string> check_prefinalize() const override { return std::nullopt; }
  /// Some case must assign something.
  std::optional<std::string> check_complete(const ModelArena& arena) const override;
  void build_hw_component(ModelArena& arena) override;

 private:
  /// The values of the cases added so far.
  std::unordered_set<std::int32_t> case_values_;
};

class FlowBlockZeroSwitchCase final : public FlowBlockRecord<FlowBlockType::ZeroSwitchCase> {
 public:
  std::int32_t match_val = 0;
  /// The case's content, merged (set by the build).
  std::vector<AssignMeta> merged_metas;

  FlowBlockZeroSwitchCase() = default;
  FlowBlockZeroSwitchCase(std::string_view name, std::int32_t value) : FlowBlockRecord(name), match_val(value) {}

  void add_element_in_flow_block(const NcpIdent& node) override;
  /// Fatal "zero-switch-case sub blocks must have BasicNodeFlow join policy"
  /// for a timed block.
  void add_sub_flow_block(const FlowBlockIdent& block) override;
  /// Fatal "zero-switch-case does not accept continuation blocks".
  void add_con_flow_block(const FlowBlockIdent& block) override;
  NodeWrap summarize_as_block() const override { return FlowBlock::summarize_as_block(); }
  std::optional<std::string> check_prefinalize() const override { return std::nullopt; }
  /// Anywhere but in a zstate: ValueError.
  std::optional<std::string> placement_problem(const FlowBlockStackEntry* parent) const override;
  void build_hw_component(ModelArena& arena) override;
};

FlowBlockIdent make_flow_block_zstate(ModelArena& arena, std::string_view name, const HcpIdent& state);
FlowBlockIdent make_flow_block_zcase(ModelArena& arena, std::string_view name, std::int32_t match_val);

}  // namespace velora
