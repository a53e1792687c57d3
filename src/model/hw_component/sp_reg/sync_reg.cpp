/*
 * Builds the synchronisation hardware of a sync node: one register bit per joined branch, a test
 * wire showing the branches that finish in the current cycle, and an end condition that holds once
 * the recorded bits and the finishing bits together fill every slot. build_support_signal must run
 * before build_update_event, which is fatal otherwise. build_update_event can be rerun, because it
 * drops the events its previous build left on both the register and the test wire. Depend entry i
 * fills bit slot i, and the number of entries must equal size.
 */
#include "model/hw_component/sp_reg/sync_reg.h"

#include <string>

#include "common/error.h"
#include "model/hw_component/sp_reg/ctrl_hw.h"
#include "model/model_arena.h"

namespace velora {

NcpIdent SyncReg::do_asm(const HcpIdent&, const OptSlice&, std::int32_t, std::int32_t, ModelArena&) {
  fatal("SyncReg::do_asm() is not supported; use build_update_event()");
}

void SyncReg::build_support_signal(ModelArena& arena, const std::optional<HcpIdent>& reset) {
  const std::string n = ident.ident_base.abs_name();
  const Slice whole{0, size};
  Support s;
  s.up_state = ctrl_hw::make_const(arena, n + "_UP_STATE", 1, 1);
  s.up_full = ctrl_hw::make_const_ones(arena, n + "_UP_FULL", size);
  s.down_full = ctrl_hw::make_const(arena, n + "_DOWN_FULL", size, 0);
  s.test_wire = ctrl_hw::make_wire(arena, n + "_TEST_WIRE", size);
  // The OR counts a branch finishing this cycle as already recorded. For example, with size 3,
  // register 011 and test wire 100 give 111, which equals UP_FULL, so the end holds in that same
  // cycle.
  HcpIdent or_test = ctrl_hw::make_expr(arena, n + "_OR_TEST", LogicOp::BitwiseOr, ident, whole, s.test_wire, whole);
  s.end_expr = ctrl_hw::make_expr(arena, n + "_END_EXPR", LogicOp::RelationEq, or_test, std::nullopt, s.up_full,
                                  std::nullopt);
  // The reset signal is used here as an operand; the caller must pass a 1-bit signal for the ANDs
  // to be meaningful.
  if (reset) {
    const HcpIdent test_end = ctrl_hw::make_expr(arena, n + "_TEST_END", LogicOp::RelationEq, s.test_wire, whole,
                                                 s.up_full, std::nullopt);
    const HcpIdent reset_inv =
        ctrl_hw::make_expr_single(arena, n + "_RESET_INV", LogicOp::BitwiseInvr, *reset, std::nullopt);
    const HcpIdent kept = ctrl_hw::make_expr(arena, n + "_END_KEPT", LogicOp::BitwiseAnd, s.end_expr, std::nullopt,
                                             reset_inv, std::nullopt);
    const HcpIdent fresh = ctrl_hw::make_expr(arena, n + "_END_FRESH", LogicOp::BitwiseAnd, test_end, std::nullopt,
                                              *reset, std::nullopt);
    s.end_expr = ctrl_hw::make_expr(arena, n + "_RUN_END", LogicOp::BitwiseOr, kept, std::nullopt, fresh,
                                    std::nullopt);
  }
  // The inverted end gates recording, so bits are not set in the cycle in which they are cleared.
  s.end_expr_inv = ctrl_hw::make_expr_single(arena, n + "_END_EXPR_INV", LogicOp::BitwiseInvr, s.end_expr,
                                             std::nullopt);
  support = s;
}

void SyncReg::build_update_event(ModelArena& arena) {
  const std::string n = ident.ident_base.abs_name();
  trigger_sig.integrity_check(n, arena, ident, size);
  if (!support) fatal("build_support_signal must be called first");
  const Support& s = *support;
  const std::optional<HcpIdent> clk = trigger_sig.clk_sig_i();

  // The same built_ range removes both sets of events, because the test wire events are created
  // inside this register's build.
  drop_built_events(hcp_assign.update_pool, built_);
  ctrl_hw::drop_events_of(arena, s.test_wire, built_);
  built_ = begin_build();
  const Slice whole{0, size};
  const Slice bit0{0, 1};
  auto add = [&](const std::optional<HcpIdent>& a, const std::optional<HcpIdent>& b, const HcpIdent& value,
                 Slice des, Slice src, std::int32_t priority) {
    add_update_event(ctrl_hw::make_event(arena, a, b, value, des, src, priority, ClockMode::PosEdge, clk));
  };
  // When the end holds, the whole register is cleared to DOWN_FULL at base priority 50.
  add(s.end_expr, std::nullopt, s.down_full, whole, whole, 50);
  // A branch records its end unless the synchronisation completes (the node
  // exits and the bits clear); in a held cycle the node cannot exit, so the
  // ends are recorded then too (ends in a held cycle come from a run entered
  // in it) and the node exits once the hold is over.
  HcpIdent record = s.end_expr_inv;
  if (auto hold = trigger_sig.hold()) {
    add(hold, std::nullopt, ident, whole, whole, 51);
    // Recording is allowed when the sync is not ending or when hold is active.
    record = ctrl_hw::make_expr(arena, n + "_RECORD", LogicOp::BitwiseOr, s.end_expr_inv, std::nullopt, *hold,
                                std::nullopt);
  }
  const std::int32_t count = static_cast<std::int32_t>(trigger_sig.depends.size());
  for (std::int32_t i = 0; i < count; ++i) {
    const TriggerPair& p = trigger_sig.depends[static_cast<std::size_t>(i)];
    HcpIdent act = record;
    // Without a qualifier the slot uses the shared record signal; with one, a per-slot AND named
    // "_ACT_COND_i" is built.
    if (p.qualifier)
      act = ctrl_hw::make_expr(arena, n + "_ACT_COND_" + std::to_string(i), LogicOp::BitwiseAnd, record,
                               std::nullopt, *p.qualifier, std::nullopt);
    const Slice slot{i, i + 1};
    // Bit i is loaded from bit 0 of UP_STATE on the clock edge when the act condition and the
    // trigger both hold.
    add(act, p.trigger, s.up_state, slot, bit0, 53);
    // The test wire bit i follows qualifier AND trigger with no clock, so a branch finishing now
    // shows up in the same cycle, before the register records it.
    ctrl_hw::add_event(arena, s.test_wire,
                       ctrl_hw::make_event(arena, p.qualifier, p.trigger, s.up_state, slot, bit0, 53,
                                           ClockMode::ClkFree, std::nullopt));
  }
  if (auto rst = trigger_sig.int_reset()) add(rst, std::nullopt, s.down_full, whole, whole, 52);
  if (auto mrst = trigger_sig.mrst()) add(mrst, std::nullopt, s.down_full, whole, whole, DEFAULT_UE_PRI_RST);
  end_build(built_);

  // This check runs after end_build, so on failure the events are already appended.
  if (count != size)
    fatal("SyncReg '" + n + "': " + std::to_string(count) + " of " + std::to_string(size) + " bit slots filled");
}

}  // namespace velora
