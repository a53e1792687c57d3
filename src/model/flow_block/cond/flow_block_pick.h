// Pick blocks: a pick (`FlowBlockPick`) with pif branches and at most one
// pidef default branch (`FlowBlockPickIf`), each holding one timed body.
// Every branch whose condition holds runs; the default runs when none holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/flow_block/common/flow_block_record.h"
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
  /// "pick block must have at least one pif branch".
  std::optional<std::string> check_prefinalize() const override;
  /// Writes the warning line of a pick block, then compiles it.
  void build_hw_component(ModelArena& arena) override;

 private:
  const char* not_built_message() const override { return "pick block has not been built"; }
};

class FlowBlockPickIf final : public FlowBlockRecord<FlowBlockType::PickIf> {
 public:
  /// Absent for pidef (the default branch).
  std::optional<HcpIdent> cond;

  FlowBlockPickIf() = default;
  FlowBlockPickIf(std::string_view name, const std::optional<HcpIdent>& condition)
      : FlowBlockRecord(name), cond(condition) {}

  /// Fatal "pick branch (pif/pidef) does not accept direct asm nodes; use a
  /// sub-block".
  void add_element_in_flow_block(const NcpIdent& node) override;
  /// One body; fatal "pick branch already has a body sub-block" for a
  /// second, ValueError for a zero-cycle one.
  void add_sub_flow_block(const FlowBlockIdent& block) override;
  /// "pick branch (pif/pidef) has no body sub-block", or the refusal of a
  /// zero-cycle body.
  std::optional<std::string> check_prefinalize() const override;
  /// Anywhere but in a pick: ValueError.
  std::optional<std::string> placement_problem(const FlowBlockStackEntry* parent) const override;
  /// The summary is the body's; the pick compiles its branches.
  void build_hw_component(ModelArena& arena) override;

 private:
  const char* not_built_message() const override { return "pick branch has not been built"; }
};

FlowBlockIdent make_flow_block_pick(ModelArena& arena, std::string_view name);
FlowBlockIdent make_flow_block_pif(ModelArena& arena, std::string_view name, const HcpIdent& cond,
                                   const OptSlice& cond_slice);
FlowBlockIdent make_flow_block_pidef(ModelArena& arena, std::string_view name);

}  // namespace velora
