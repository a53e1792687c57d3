/*
 * Thin wrappers that create generated (not user) constants, wires and expressions through the
 * arena's factories, plus helpers that move update events onto components and events. Helpers that
 * change a component or event take it out of the arena (take_as, take_hcp, take_ue), change it and
 * let it go back, so callers never hold one directly. make_expr_empty and assign_expr_src work as
 * a pair: an expression can be created and named before its single source exists and receive that
 * source later. make_event forwards to make_ue_full with each slice split into its start and stop.
 */
#include "model/hw_component/sp_reg/ctrl_hw.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/error.h"
#include "model/hw_component/component_store.h"
#include "model/hw_component/common/event_store.h"
#include "model/hw_component/sp_reg/sp_reg_base.h"
#include "model/model_arena.h"

namespace velora::ctrl_hw {

HcpIdent make_const(ModelArena& arena, const NameArg& name, std::int32_t width, std::uint64_t value) {
  return arena.make_val(false, name, width, value);
}

HcpIdent make_const_ones(ModelArena& arena, const NameArg& name, std::int32_t width) {
  // The limb count rounds up: width 64 gives 1 limb, width 65 gives (65+63)/64 = 2 limbs, width 0
  // gives none. Every limb is all ones, including any bits of the top limb above `width`.
  std::vector<std::uint64_t> limbs((static_cast<std::size_t>(width) + 63) / 64, ~std::uint64_t{0});
  return arena.make_val_vv(false, name, width, limbs);
}

HcpIdent make_wire(ModelArena& arena, const NameArg& name, std::int32_t width) {
  return arena.make_wire(false, name, width);
}

HcpIdent make_expr(ModelArena& arena, const NameArg& name, LogicOp op, const HcpIdent& a, const OptSlice& a_slice,
                   const HcpIdent& b, const OptSlice& b_slice) {
  return arena.make_expression(false, name, op, a, b, a_slice, b_slice);
}

HcpIdent make_expr_single(ModelArena& arena, const NameArg& name, LogicOp op, const HcpIdent& a,
                          const OptSlice& a_slice) {
  return arena.make_expression_single(false, name, op, a, a_slice);
}

HcpIdent make_expr_empty(ModelArena& arena, const NameArg& name, std::int32_t width) {
  return arena.make_expression_empty(false, name, width);
}

void assign_expr_src(ModelArena& arena, const HcpIdent& expr_i, const HcpIdent& src) {
  // The source width is its whole destination slice's stop, read through the arena before the
  // expression is taken out.
  std::int32_t src_width = width_of(arena, src);
  auto expr = arena.hcps().take_as<Expression>(expr_i, "assign_expr_src");
  // Either flag means the expression already has a source, so this rejects both a second call and
  // an expression created with operands.
  if (expr->has_operands || expr->a) fatal("multiple expression assign detected");
  if (src_width != expr->width)
    fatal_not_equal("src expression assign wrapper doesn't cover entire expression", std::to_string(src_width),
                    std::to_string(expr->width));
  // Operand `a` carries no slice, so all bits of `src` feed the expression, whose width was just
  // checked to be equal.
  expr->op = LogicOp::Assign;
  expr->a = ExprOperand{src, std::nullopt};
  expr->has_operands = true;
}

// NaN gives 0, values outside the int32 range clamp (3e9 gives 2147483647), and values inside
// truncate toward zero (2.9 gives 2, -2.9 gives -2).
std::int32_t saturate_i32(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

// Removes events that a build left on a component other than the register itself, such as the
// SyncReg test wire.
void drop_events_of(ModelArena& arena, const HcpIdent& des, const BuiltEvents& range) {
  arena.take_hcp(des, [&](auto& hcp) { drop_built_events(hcp.get_hcp_assign_mut().update_pool, range); });
}

// The stop of the destination slice equals the width only for a slice that starts at bit 0.
std::int32_t width_of(const ModelArena& arena, const HcpIdent& ident) { return arena.get_des_slice(ident).stop; }

void add_event(ModelArena& arena, const HcpIdent& des, const UpdateEventIdent& ue) {
  arena.take_hcp(des, [&](auto& hcp) { hcp.add_update_event(ue); });
}

void set_event_clk_src(ModelArena& arena, const UpdateEventIdent& ue, const HcpIdent& clk) {
  arena.take_ue(ue, [&](auto& event) { event.set_clk_src_i(clk); });
}

UpdateEventIdent make_event(ModelArena& arena, const std::optional<HcpIdent>& cond_a,
                            const std::optional<HcpIdent>& cond_b, const HcpIdent& src, Slice des_slice,
                            Slice src_slice, std::int32_t priority, ClockMode clk_mode,
                            const std::optional<HcpIdent>& clk_src) {
  // Each Slice is passed as its separate start and stop to make_ue_full.
  return arena.make_ue_full(cond_a, cond_b, src, des_slice.start, des_slice.stop, src_slice.start, src_slice.stop,
                            priority, clk_mode, false, clk_src);
}

}  // namespace velora::ctrl_hw
