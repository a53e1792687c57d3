// The blocks of the conditional family that hold one timed body: the cif /
// sif head, its cselif / cselse continuations and the pif / pidef branches of
// a pick. `TimedBodyRules` gives each kind its texts; `FlowBlockBranch` is the
// whole of a branch (an optional condition and the body, whose summary is the
// branch's own: the head compiles the branches).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/error.h"
#include "model/flow_block/common/flow_block_record.h"

namespace velora {

struct TimedBodyRules {
  const char* no_asm;          ///< refusal of a direct assignment node
  const char* second_body;     ///< refusal of a second body
  std::string_view holder;     ///< the block as the refusal of a zero-cycle body names it
  const char* no_body_check;   ///< check_prefinalize text without a body
  const char* no_body_build;   ///< fatal text of a build without a body
  const char* not_built;       ///< summarize_as_block before the build
};

/// The one body: fatal `second_body` for another, ValueError for a zero-cycle
/// one.
void add_timed_body(FlowBlockBase& base, const FlowBlockIdent& block, const TimedBodyRules& rules);
/// `no_body_check` without a body, the refusal of a zero-cycle body, or
/// nothing.
std::optional<std::string> check_timed_body(const FlowBlockBase& base, const TimedBodyRules& rules);
/// The summary of the built body (fatal `no_body_build` without one).
NodeWrap timed_body_summary(const ModelArena& arena, const FlowBlockBase& base, const TimedBodyRules& rules);

template <FlowBlockType Type>
class FlowBlockBranch : public FlowBlockRecord<Type> {
 public:
  /// Absent for the else / default branch.
  std::optional<HcpIdent> cond;

  void add_element_in_flow_block(const NcpIdent&) override { fatal(rules().no_asm); }
  void add_sub_flow_block(const FlowBlockIdent& block) override { add_timed_body(this->base, block, rules()); }
  std::optional<std::string> check_prefinalize() const override { return check_timed_body(this->base, rules()); }
  void build_hw_component(ModelArena& arena) override { this->summary = timed_body_summary(arena, this->base, rules()); }

 protected:
  FlowBlockBranch() = default;
  FlowBlockBranch(std::string_view name, const std::optional<HcpIdent>& condition)
      : FlowBlockRecord<Type>(name), cond(condition) {}

  virtual const TimedBodyRules& rules() const = 0;
  const char* not_built_message() const override { return rules().not_built; }
};

}  // namespace velora
