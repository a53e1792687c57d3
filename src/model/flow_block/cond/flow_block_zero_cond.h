// Zero-cycle cond chains: a zif head (`FlowBlockZeroCondIf`) with zelif and
// zelse continuations (`FlowBlockZeroCondElif`) over assignments only. The
// chain compiles into one assignment node with one conditional update event
// per destination, which the enclosing block treats like one assignment.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/flow_block/cond/zero_cycle_block.h"
#include "model/hw_component/common/slice.h"

namespace velora {

class FlowBlockZeroCondIf final : public ZeroCycleContent<FlowBlockType::ZeroCondIf> {
 public:
  HcpIdent cond;
  /// "zcif_result_{G}", once built.
  std::optional<NcpIdent> result_node;

  FlowBlockZeroCondIf() = default;
  FlowBlockZeroCondIf(std::string_view name, const HcpIdent& condition) : ZeroCycleContent(name), cond(condition) {}

  /// ZeroCondElif only (an equality test on the type).
  void add_con_flow_block(const FlowBlockIdent& block) override;
  /// A continuation after the zelse is refused (ValueError).
  void add_closed_child(ModelArena& arena, const FlowBlockIdent& child) override;
  /// Fatal "it has not generated yet" before the build.
  std::optional<NcpIdent> summarize_as_node() const override;
  /// The whole chain (head and continuations so far) must assign something.
  std::optional<std::string> check_complete(const ModelArena& arena) const override;
  void build_hw_component(ModelArena& arena) override;

  /// Whether the head or one of its continuations holds an assignment.
  bool chain_has_content(const ModelArena& arena) const;

 private:
  const char* timed_sub_refusal() const override;
};

/// A zelif (with a condition) or zelse (without).
class FlowBlockZeroCondElif final : public ZeroCycleContent<FlowBlockType::ZeroCondElif> {
 public:
  std::optional<HcpIdent> cond;

  FlowBlockZeroCondElif() = default;
  FlowBlockZeroCondElif(std::string_view name, const std::optional<HcpIdent>& condition)
      : ZeroCycleContent(name), cond(condition) {}

  /// Fatal "zlif not supported con flow blocks".
  void add_con_flow_block(const FlowBlockIdent& block) override;
  /// A zelse opened right after its chain ends the chain: the whole chain
  /// must assign something.
  std::optional<std::string> check_complete(const ModelArena& arena) const override;
  /// Outside every block, or inside the body of its head: ValueError (a
  /// continuation follows its closed head).
  std::optional<std::string> placement_problem(const FlowBlockStackEntry* parent) const override;
  void build_hw_component(ModelArena& arena) override { merge_content(arena); }

 private:
  const char* timed_sub_refusal() const override;
};

FlowBlockIdent make_flow_block_zif(ModelArena& arena, std::string_view name, const HcpIdent& cond,
                                   const OptSlice& cond_slice);
/// A zelif (with a condition) or zelse (without).
FlowBlockIdent make_flow_block_zelif(ModelArena& arena, std::string_view name, const HcpIdent& cond,
                                     const OptSlice& cond_slice);
FlowBlockIdent make_flow_block_zelse(ModelArena& arena, std::string_view name);

}  // namespace velora
