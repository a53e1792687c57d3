// Assignment metadata: one assignment on its way to an update pool.
//
// Zero-cycle constructs turn many assignments into one update event per
// destination. `AssignMeta` carries one assignment (its destination and the
// event that currently represents it) until it is merged by the group, if and
// switch pools (asm_meta_helper/) or handed to an assignment node.
#pragma once

#include <optional>

#include "model/common/identifier.h"
#include "model/controller/clock_mode.h"
#include "model/hw_component/common/hcp_ident.h"
#include "model/hw_component/common/update_event.h"
#include "util/containers/deep_box.h"

namespace velora {

class ModelArena;

/// A condition still to be applied to an assignment. Only array writes with
/// an enable set one, so it is held out of line: one word in every record,
/// a heap block in the few that have one. Copies are deep.
class PendingCond {
 public:
  PendingCond& operator=(const HcpIdent& cond) {
    cond_.emplace(cond);
    return *this;
  }

  bool has_value() const noexcept { return static_cast<bool>(cond_); }
  explicit operator bool() const noexcept { return has_value(); }
  const HcpIdent& operator*() const noexcept { return *cond_; }
  const HcpIdent* operator->() const noexcept { return cond_.get(); }
  void reset() noexcept { cond_.reset(); }

 private:
  DeepBox<HcpIdent> cond_;
};

struct AssignMeta {
  /// The assigned component. The clock mode lives in the identifier's tail
  /// padding, which saves a word per record.
  [[no_unique_address]] HcpIdent des;
  ClockMode clk_mode = ClockMode::ClkUnused;
  PendingCond pending_pre_cond;              ///< a condition still to be applied
  UpdateEventIdent ue;                       ///< the event that currently represents the assignment
  UpdateEventIdent first_ue;                 ///< the event the record was built with

  AssignMeta() = default;
  AssignMeta(const HcpIdent& des_i, const UpdateEventIdent& ue_i, ClockMode mode)
      : des(des_i), clk_mode(mode), ue(ue_i), first_ue(ue_i) {}

  /// Applies the pending pre-condition, if any, and clears it.
  void apply_pending_pre_cond(ModelArena& arena);
  /// Wraps the current event in a one-entry conditional event on `cond`.
  void add_specific_pre_condition(const HcpIdent& cond, ModelArena& arena);
};
static_assert(sizeof(AssignMeta) == 96, "the clock mode shares the destination identifier's last word");

}  // namespace velora
