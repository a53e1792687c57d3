// The ModelArena operations that create and reach update events.
#include <string>

#include "common/error.h"
#include "model/controller/asm_priority.h"
#include "model/hw_component/common/event_store.h"
#include "model/model_arena.h"

namespace velora {

namespace event_store_detail {
void ue_untype() { fatal("UpdateEventIdent has UeType::Untype"); }
void foreign_event(const UpdateEventIdent& ident) {
  fatal("update event " + ident.name() + " belongs to another model");
}
}  // namespace event_store_detail

namespace {

// Both `make_ue_basic` and `make_ue_add_dis` refuse a free-running clock paired with a clock
// source.
constexpr const char* kClkFreeWithSrc = "make_ue_*: clk_src must be None when clk_mode is ClkFree";


// Draws a fresh global id and records the kind in both the identifier and the common part, so
// `get_type` and `name` agree.
template <class T>
T new_ue() {
  T ue;
  ue.ident = UpdateEventIdent(T::kType);
  ue.common.ue_type = T::kType;
  return ue;
}

/// Priority, clock mode and clock source of the first present event, or
/// (0, ClkUnused, absent) when there is none.
void copy_clocking_from_first(const ModelArena& arena, const std::vector<OptUeIdent>& ues, UeCommon& out) {
  for (const OptUeIdent& ue : ues) {
    // Empty branches are skipped, so the first non-empty event decides the clocking, and later
    // events are not consulted.
    if (!ue) continue;
    const UeCommon& c = arena.get_ue_common(*ue);
    out.priority = c.priority;
    out.clk_mode = c.clk_mode;
    out.clk_src = c.clk_src;
    return;
  }
  out.priority = 0;
  out.clk_mode = ClockMode::ClkUnused;
  out.clk_src.reset();
}

}  // namespace

UpdateEventIdent ModelArena::make_ue_basic(const HcpIdent& src, std::int32_t des_start, std::int32_t des_stop,
                                           std::int32_t src_start, std::int32_t src_stop, std::int32_t priority,
                                           ClockMode clk_mode, bool use_cur_priority,
                                           const std::optional<HcpIdent>& clk_src) {
  // Checked before anything is stored, so a refused call leaves no event behind.
  if (clk_mode == ClockMode::ClkFree && clk_src) fatal(kClkFreeWithSrc);
  UeBasic ue = new_ue<UeBasic>();
  // With `use_cur_priority`, the `priority` argument is ignored.
  ue.common.priority = use_cur_priority ? get_cur_priority() : priority;
  ue.common.clk_mode = clk_mode;
  ue.common.clk_src = clk_src;
  ue.src = src;
  // The slices are stored as given; nothing here checks them against any width.
  ue.des_slice = Slice{des_start, des_stop};
  ue.src_slice = Slice{src_start, src_stop};
  return events().insert(std::move(ue));
}

UpdateEventIdent ModelArena::make_ue_full(const std::optional<HcpIdent>& cond_a,
                                          const std::optional<HcpIdent>& cond_b, const HcpIdent& src,
                                          std::int32_t des_start, std::int32_t des_stop, std::int32_t src_start,
                                          std::int32_t src_stop, std::int32_t priority, ClockMode clk_mode,
                                          bool use_cur_priority, const std::optional<HcpIdent>& clk_src) {
  // The basic event is always stored. With a condition, it becomes the only entry of a conditional
  // wrapper, so two events are stored and the wrapper's identifier is returned.
  UpdateEventIdent basic =
      make_ue_basic(src, des_start, des_stop, src_start, src_stop, priority, clk_mode, use_cur_priority, clk_src);
  if (!cond_a && !cond_b) return basic;
  return make_ue_add_dis(cond_a, cond_b, basic);
}

UpdateEventIdent ModelArena::make_ue_add_dis(const std::optional<HcpIdent>& cond_a,
                                             const std::optional<HcpIdent>& cond_b, const UpdateEventIdent& inner) {
  if (!cond_a && !cond_b) fatal("internal error: entered unreachable code");
  // Checked before anything is made, so that a refused wrapper leaves no
  // stray "cond_dis_expr" behind.
  const UeCommon inner_common = get_ue_common(inner);
  if (inner_common.clk_mode == ClockMode::ClkFree && inner_common.clk_src) fatal(kClkFreeWithSrc);
  HcpIdent cond;
  // With two conditions, bit 0 of each is ANDed into a new expression component. With one, that
  // signal is used directly.
  if (cond_a && cond_b)
    cond = make_expression(false, "cond_dis_expr", LogicOp::BitwiseAnd, *cond_a, *cond_b, Slice{0, 1}, Slice{0, 1});
  else
    cond = cond_a ? *cond_a : *cond_b;
  UeCond ue = new_ue<UeCond>();
  // The wrapper takes the inner event's priority and clocking, so `is_joinable` treats wrapper and
  // inner alike.
  ue.common.priority = inner_common.priority;
  ue.common.clk_mode = inner_common.clk_mode;
  ue.common.clk_src = inner_common.clk_src;
  // A single entry whose condition is present, with no else: the inner event applies only while
  // the condition holds.
  ue.add_entry(cond, inner);
  return events().insert(std::move(ue));
}

UpdateEventIdent ModelArena::make_ue_mux(const UpdateEventIdent& left, const UpdateEventIdent& right,
                                         const std::optional<HcpIdent>& cond) {
  const UeCommon l = get_ue_common(left);
  const UeCommon& r = get_ue_common(right);
  // Only unclocked events can be muxed, and both sides must share one priority, which the result
  // keeps.
  if (l.clk_mode != ClockMode::ClkUnused)
    fatal_not_equal("make_ue_mux: left  operand must be ClkUnused", variant_name(l.clk_mode), "ClkUnused");
  if (r.clk_mode != ClockMode::ClkUnused)
    fatal_not_equal("make_ue_mux: right operand must be ClkUnused", variant_name(r.clk_mode), "ClkUnused");
  if (l.priority != r.priority)
    fatal_not_equal("make_ue_mux: left/right operands must share priority", std::to_string(l.priority),
                    std::to_string(r.priority));
  UeCond ue = new_ue<UeCond>();
  ue.common.priority = l.priority;
  ue.common.clk_mode = ClockMode::ClkUnused;
  // `cond` must be present. An absent one makes the left entry the else, and adding the right
  // entry is then fatal.
  ue.add_entry(cond, left);
  ue.add_entry(std::nullopt, right);
  return events().insert(std::move(ue));
}

UpdateEventIdent ModelArena::make_ue_grp(std::vector<UpdateEventIdent> children) {
  UeGrp ue = new_ue<UeGrp>();
  // An empty list keeps the record defaults (priority 10, ClkUnused). Empty slots in
  // `make_ue_cond` and `make_ue_switch` give priority 0 instead.
  if (!children.empty()) {
    const UeCommon& first = get_ue_common(children.front());
    ue.common.priority = first.priority;
    ue.common.clk_mode = first.clk_mode;
    ue.common.clk_src = first.clk_src;
  }
  ue.children = std::move(children);
  return events().insert(std::move(ue));
}

UpdateEventIdent ModelArena::make_ue_cond(const std::vector<std::optional<HcpIdent>>& conds,
                                          const std::vector<OptUeIdent>& ues) {
  UeCond ue = new_ue<UeCond>();
  copy_clocking_from_first(*this, ues, ue.common);
  ue.conds.reserve(ues.size());
  ue.ues.reserve(ues.size());
  for (std::size_t k = 0; k < ues.size(); ++k)
    ue.add_entry(k < conds.size() ? conds[k] : std::nullopt, ues[k]);
  return events().insert(std::move(ue));
}

UpdateEventIdent ModelArena::make_ue_switch(const HcpIdent& selector, std::vector<std::int32_t> match_vals,
                                            std::vector<OptUeIdent> ues) {
  UeSwitch ue = new_ue<UeSwitch>();
  copy_clocking_from_first(*this, ues, ue.common);
  ue.selector = selector;
  // Match values pair with `sub_stmts` by index.
  ue.sub_stmt_idxs = std::move(match_vals);
  ue.sub_stmts = std::move(ues);
  return events().insert(std::move(ue));
}

const UeCommon& ModelArena::get_ue_common(const UpdateEventIdent& ident) const {
  // `visit_ue` dispatches on the identifier's kind; the result refers into the stored record.
  return visit_ue(ident, [](const auto& ue) -> const UeCommon& { return ue.common; });
}

UeCommon& ModelArena::get_ue_common_mut(const UpdateEventIdent& ident) {
  // The arena is not const here, so giving up the const of the shared view is sound.
  return const_cast<UeCommon&>(get_ue_common(ident));
}

}  // namespace velora
