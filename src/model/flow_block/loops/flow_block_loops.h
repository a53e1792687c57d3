// Loop blocks: while loops (cwhile tests its condition as an iteration
// starts, swhile in a state of its own), do-while loops (test at the end of
// each iteration) and counter loops (a fixed number of iterations, counted
// in a counter register that is the loop's index signal).
//
// Each loop holds exactly one body block. When the body can finish in the
// cycle it starts, the edge that leads from the end of an iteration back to
// the start of the next passes through a state of its own ("cwhile_back_{}",
// "dowhile_back_{}", "cloop_back_{}": the block's global id), so that no
// loop of combinational control signals can close through it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/error.h"
#include "model/flow_block/common/flow_block_record.h"
#include "model/flow_block/loops/loop_common.h"
#include "model/hw_component/common/slice.h"

namespace velora {

/// What the three loop kinds share: the element rules of a block with one
/// body (texts from the kind's `rule()`), its check_prefinalize, and the
/// state on the back edge.
template <FlowBlockType Type>
class FlowBlockLoop : public FlowBlockRecord<Type> {
 public:
  /// The state on the back edge, when the body can finish in the cycle it
  /// starts (set by the build).
  std::optional<NcpIdent> back_state;

  /// Fatal: a loop holds a body block, no assignments.
  void add_element_in_flow_block(const NcpIdent&) override { fatal(rule().no_asm); }
  /// One body; fatal for a second, ValueError for a zero-cycle one.
  void add_sub_flow_block(const FlowBlockIdent& block) override { loop_detail::add_body(this->base, block, rule()); }
  std::optional<std::string> check_prefinalize() const override {
    return loop_detail::body_problem(this->base, rule());
  }

 protected:
  FlowBlockLoop() = default;
  explicit FlowBlockLoop(std::string_view name) : FlowBlockRecord<Type>(name) {}

  virtual const loop_detail::BodyRule& rule() const = 0;
  const char* not_built_message() const override { return rule().not_built; }
};

/// Texts: "while block does not accept direct asm nodes; use a sub-block",
/// "while block already has a body sub-block", "while block must have one
/// body block", "while block does not support con blocks", "while block has
/// not been built".
class FlowBlockWhile final : public FlowBlockLoop<FlowBlockType::WhileLoop> {
 public:
  HcpIdent cond;
  /// True for swhile: the condition is tested in a state of its own.
  bool sequential = false;

  FlowBlockWhile() = default;
  FlowBlockWhile(std::string_view name, const HcpIdent& condition, bool is_sequential)
      : FlowBlockLoop(name), cond(condition), sequential(is_sequential) {}

  void build_hw_component(ModelArena& arena) override;

 private:
  const loop_detail::BodyRule& rule() const override;
};

/// Texts as for while blocks, with "do-while block" and "must have exactly
/// one body block".
class FlowBlockDoWhile final : public FlowBlockLoop<FlowBlockType::DoWhile> {
 public:
  HcpIdent cond;

  FlowBlockDoWhile() = default;
  FlowBlockDoWhile(std::string_view name, const HcpIdent& condition) : FlowBlockLoop(name), cond(condition) {}

  void build_hw_component(ModelArena& arena) override;

 private:
  const loop_detail::BodyRule& rule() const override;
};

/// Texts as for do-while blocks, with "counter loop".
class FlowBlockCounterLoop final : public FlowBlockLoop<FlowBlockType::CounterLoop> {
 public:
  /// The counter register, set by the build.
  std::optional<HcpIdent> loop_index;
  /// How many times the body runs (> 0).
  std::int32_t last_loop_cnt = 0;

  FlowBlockCounterLoop() = default;
  /// Fatal "counter loop count must be positive" for a count <= 0.
  FlowBlockCounterLoop(std::string_view name, std::int32_t count);

  /// The counter register; before the build fatal "counter loop has not been
  /// built yet".
  HcpIdent get_loop_id_expr_i() const override;
  void build_hw_component(ModelArena& arena) override;

 private:
  const loop_detail::BodyRule& rule() const override;
};

// ---- factories (nothing is created when one of them fails)

/// A cwhile (`sequential` false) or swhile (true) over `cond`, narrowed by
/// `cond_slice` ("{name}_CONDSLICE" when the slice selects part of it).
/// ValueError unless the selected condition is one bit that fits the signal.
FlowBlockIdent make_flow_block_while(ModelArena& arena, std::string_view name, const HcpIdent& cond,
                                     const OptSlice& cond_slice, bool sequential);
/// A do-while over `cond` (checked and narrowed like a while condition).
FlowBlockIdent make_flow_block_do_while(ModelArena& arena, std::string_view name, const HcpIdent& cond,
                                        const OptSlice& cond_slice);
/// A counter loop running its body `last_loop_cnt` times (fatal "counter loop
/// count must be positive" for a count <= 0).
FlowBlockIdent make_flow_block_counter_loop(ModelArena& arena, std::string_view name, std::int32_t last_loop_cnt);

}  // namespace velora
