// Wait blocks: a cycle wait (sywait) holds control for a fixed number of
// cycles, a condition wait (scwait) until a condition holds. A wait holds no
// elements; it compiles into one wait node that is both its entry and its
// exit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "model/flow_block/common/flow_block_record.h"
#include "model/hw_component/common/slice.h"

namespace velora {

class FlowBlockWait final : public FlowBlockRecord<FlowBlockType::Wait> {
 public:
  /// sywait: the number of cycles (>= 1).
  struct Cycles {
    std::int32_t count;
  };
  /// scwait: the condition and the bits of it that are tested.
  struct Cond {
    HcpIdent signal;
    Slice slice;
  };
  std::variant<Cycles, Cond> kind;

  FlowBlockWait() = default;
  FlowBlockWait(std::string_view name, std::variant<Cycles, Cond> wait_kind)
      : FlowBlockRecord(name), kind(std::move(wait_kind)) {}

  /// Fatal "wait block accepts no direct nodes".
  void add_element_in_flow_block(const NcpIdent& node) override;
  /// Fatal "wait block accepts no sub-blocks".
  void add_sub_flow_block(const FlowBlockIdent& block) override;
  /// "wait block accepts no sub-blocks" / "wait block does not support con
  /// blocks".
  std::optional<std::string> check_prefinalize() const override;
  void build_hw_component(ModelArena& arena) override;

 private:
  const char* not_built_message() const override { return "wait block has not been built"; }
};

/// A wait until `cond` holds, tested over the bits `cond_slice` selects (the
/// whole condition when the slice is absent or not valid). ValueError unless
/// they are one bit that fits the signal; no expression is made for the
/// slice.
FlowBlockIdent make_flow_block_scwait(ModelArena& arena, std::string_view name, const HcpIdent& cond,
                                      const OptSlice& cond_slice);
/// A wait of `cycle` cycles; ValueError "sywait cycle must be positive, got
/// {}" for a count below 1.
FlowBlockIdent make_flow_block_sywait(ModelArena& arena, std::string_view name, std::int32_t cycle);

}  // namespace velora
