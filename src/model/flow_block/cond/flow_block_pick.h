// Pick blocks: a pick (`FlowBlockPick`) with pif branches and at most one
// pidef default branch (`FlowBlockPickIf`), each holding one timed body.
// Every branch whose condition holds runs; the default runs when none holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/flow_block/cond/flow_block_branch.h"
#include "model/hw_component/common/slice.h"

namespace velora {

class FlowBlockPick final : public FlowBlockRecord<FlowBlockType::Pick> {
 public:
  FlowBlockPick() = default;
  explicit FlowBlockPick(std::string_view name) : FlowBlockRecord(name) {}

  /// Fatal "pick block does not accept direct asm nodes; use a pif/pidef
  /// branch".
  void add_element_in_flow_block(const NcpIdent& node) override;
  /// PickIf only (an equality test on the type).
  void add_sub_flow_block(const FlowBlockIdent& block) override;
  /// Fatal "pick block does not accept continuation blocks".
  void add_con_flow_block(const FlowBlockIdent& block) override;
  /// A second pidef is refused (ValueError naming the pick).
  void add_closed_child(ModelArena& arena, const FlowBlockIdent& child) override;
  /// "pick block must have at least one pif branch".
  std::optional<std::string> check_prefinalize() const override;
  /// Writes the warning line of a pick block, then compiles it.
  void build_hw_component(ModelArena& arena) override;

 private:
  const char* not_built_message() const override { return "pick block has not been built"; }

  /// Whether a pidef branch was added.
  bool has_default_ = false;
};

/// A pif (with a condition) or pidef (the default branch, without).
class FlowBlockPickIf final : public FlowBlockBranch<FlowBlockType::PickIf> {
 public:
  FlowBlockPickIf() = default;
  FlowBlockPickIf(std::string_view name, const std::optional<HcpIdent>& condition)
      : FlowBlockBranch(name, condition) {}

  /// Anywhere but in a pick: ValueError.
  std::optional<std::string> placement_problem(const FlowBlockStackEntry* parent) const override;

 private:
  const TimedBodyRules& rules() const override;
};

FlowBlockIdent make_flow_block_pick(ModelArena& arena, std::string_view name);
FlowBlockIdent make_flow_block_pif(ModelArena& arena, std::string_view name, const HcpIdent& cond,
                                   const OptSlice& cond_slice);
FlowBlockIdent make_flow_block_pidef(ModelArena& arena, std::string_view name);

}  // namespace velora
