// Cond chains: a cif or sif head (`FlowBlockCond`) with cselif and cselse
// continuations (`FlowBlockCondElif`), each holding one timed body; the
// first branch whose condition holds runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/flow_block/cond/flow_block_branch.h"
#include "model/hw_component/common/slice.h"

namespace velora {

class FlowBlockCond final : public FlowBlockRecord<FlowBlockType::CondIf> {
 public:
  HcpIdent cond;
  /// True for sif: the condition is tested in a state of its own.
  bool sequential = false;

  FlowBlockCond() = default;
  FlowBlockCond(std::string_view name, const HcpIdent& condition, bool is_sequential)
      : FlowBlockRecord(name), cond(condition), sequential(is_sequential) {}

  /// Fatal "cond block does not accept direct asm nodes; use a sub-block".
  void add_element_in_flow_block(const NcpIdent& node) override;
  /// One body; fatal "cond block already has a body sub-block" for a second,
  /// ValueError for a zero-cycle one.
  void add_sub_flow_block(const FlowBlockIdent& block) override;
  /// CondElif continuations only (an equality test on the type).
  void add_con_flow_block(const FlowBlockIdent& block) override;
  /// A continuation after the cselse is refused (ValueError).
  void add_closed_child(ModelArena& arena, const FlowBlockIdent& child) override;
  /// "cond block must have at least one body block", or the refusal of a
  /// zero-cycle body.
  std::optional<std::string> check_prefinalize() const override;
  void build_hw_component(ModelArena& arena) override;

 private:
  const char* not_built_message() const override;
};

/// A cselif (with a condition) or cselse (without).
class FlowBlockCondElif final : public FlowBlockBranch<FlowBlockType::CondElif> {
 public:
  FlowBlockCondElif() = default;
  FlowBlockCondElif(std::string_view name, const std::optional<HcpIdent>& condition)
      : FlowBlockBranch(name, condition) {}

  /// Outside every block, or inside the body of its head: ValueError (a
  /// continuation follows its closed head).
  std::optional<std::string> placement_problem(const FlowBlockStackEntry* parent) const override;

 private:
  const TimedBodyRules& rules() const override;
};

/// A cif (`sequential` false: the condition is tested as the block is
/// entered) or sif (tested in a state of its own, one cycle later).
FlowBlockIdent make_flow_block_cif(ModelArena& arena, std::string_view name, const HcpIdent& cond,
                                   const OptSlice& cond_slice, bool sequential);
FlowBlockIdent make_flow_block_cselif(ModelArena& arena, std::string_view name, const HcpIdent& cond,
                                      const OptSlice& cond_slice);
FlowBlockIdent make_flow_block_cselse(ModelArena& arena, std::string_view name);

}  // namespace velora
