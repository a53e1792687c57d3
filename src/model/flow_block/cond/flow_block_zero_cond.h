// Zero-cycle cond chains: a zif head (`FlowBlockZeroCondIf`) with zelif and
// zelse continuations (`FlowBlockZeroCondElif`) over assignments only. The
// chain compiles into one assignment node with one conditional update event
// per destination, which the enclosing block treats like one assignment.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/flow_block/common/flow_block_record.h"
#include "model/hw_component/common/assign_meta.h"
#include "model/hw_component/common/slice.h"

namespace velora {

class FlowBlockZeroCondIf final : public FlowBlockRecord<FlowBlockType::ZeroCondIf> {
 public:
  HcpIdent cond;
  /// The head's own content, merged (set by the build).
  std::vector<AssignMeta> merged_metas;
  /// "zcif_result_{G}", once built.
  std::optional<NcpIdent> result_node;

  FlowBlockZeroCondIf() = default;
  FlowBlockZeroCondIf(std::string_view name, const HcpIdent& condition) : FlowBlockRecord(name), cond(condition) {}

  /// Assignment nodes.
  void add_element_in_flow_block(const NcpIdent& node) override;
  /// Fatal "zero-cond-if sub blocks must have BasicNodeFlow join policy" for
  /// a timed block.
  void add_sub_flow_block(const FlowBlockIdent& block) override;
  /// ZeroCondElif only (an equality test on the type).
  void add_con_flow_block(const FlowBlockIdent& block) override;
  /// A continuation after the zelse is refused (ValueError).
  void add_closed_child(ModelArena& arena, const FlowBlockIdent& child) override;
  /// Fatal "it has not generated yet" before the build.
  std::optional<NcpIdent> summarize_as_node() const override;
  NodeWrap summarize_as_block() const override { return FlowBlock::summarize_as_block(); }
  /// Passes: continuations may still follow.
  std::optional<std::string> check_prefinalize() const override { return std::nullopt; }
  /// The whole chain (head and continuations so far) must assign something.
  std::optional<std::string> check_complete(const ModelArena& arena) const override;
  void build_hw_component(ModelArena& arena) override;

  /// Whether the head or one of its continuations holds an assignment.
  bool chain_has_content(const ModelArena& arena) const;
};

class FlowBlockZeroCondElif final : public FlowBlockRecord<FlowBlockType::ZeroCondElif> {
 public:
  /// Absent for zelse.
  std::optional<HcpIdent> cond;
  /// The block's content, merged (set by the build).
  std::vector<AssignMeta> merged_metas;

  FlowBlockZeroCondElif() = default;
  FlowBlockZeroCondElif(std::string_view name, const std::optional<HcpIdent>& condition)
      : FlowBlockRecord(name), cond(condition) {}

  void add_element_in_flow_block(const NcpIdent& node) override;
  /// Fatal "zero-cond-if sub blocks must have BasicNodeFlow join policy" for
  /// a timed block.
  void add_sub_flow_block(const FlowBlockIdent& block) override;
  /// Fatal "zlif not supported con flow blocks".
  void add_con_flow_block(const FlowBlockIdent& block) override;
  NodeWrap summarize_as_block() const override { return FlowBlock::summarize_as_block(); }
  std::optional<std::string> check_prefinalize() const override { return std::nullopt; }
  /// A zelse opened right after its chain ends the chain: the whole chain
  /// must assign something.
  std::optional<std::string> check_complete(const ModelArena& arena) const override;
  /// Outside every block, or inside the body of its head: ValueError (a
  /// continuation follows its closed head).
  std::optional<std::string> placement_problem(const FlowBlockStackEntry* parent) const override;
  void build_hw_component(ModelArena& arena) override;
};

FlowBlockIdent make_flow_block_zif(ModelArena& arena, std::string_view name, const HcpIdent& cond,
                                   const OptSlice& cond_slice);
/// A zelif (with a condition) or zelse (without).
FlowBlockIdent make_flow_block_zelif(ModelArena& arena, std::string_view name, const HcpIdent& cond,
                                     const OptSlice& cond_slice);
FlowBlockIdent make_flow_block_zelse(ModelArena& arena, std::string_view name);

}  // namespace velora
