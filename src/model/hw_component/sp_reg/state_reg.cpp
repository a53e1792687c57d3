/*
 * Builds the update events of the 1-bit state register from its trigger record; assignment through
 * do_asm is always fatal. build_update_event can be run again, because it first drops the events
 * recorded in built_ by its previous build, then opens a new build range, appends its events and
 * closes that range. Every event is PosEdge on the record's clock signal and writes bit 0 from bit
 * 0 of its value.
 */
#include "model/hw_component/sp_reg/state_reg.h"

#include "common/error.h"
#include "model/hw_component/sp_reg/ctrl_hw.h"
#include "model/model_arena.h"

namespace velora {

NcpIdent StateReg::do_asm(const HcpIdent&, const OptSlice&, std::int32_t, std::int32_t, ModelArena&) {
  fatal("StateReg::do_asm() is not supported; use build_update_event()");
}

void StateReg::build_update_event(ModelArena& arena) {
  trigger_sig.integrity_check(arena, ident, 1);
  const std::optional<HcpIdent> clk = trigger_sig.clk_sig_i();
  if (!clk) fatal("StateReg::build_update_event: clk_sig_i not assigned");

  // The reservation is exact: one base event plus one per present slot and per depend entry. For
  // example, hold with two depends gives 4.
  drop_built_events(hcp_assign.update_pool, built_);
  const std::size_t count = 1 + std::size_t{trigger_sig.has(TriggerSlot::Hold)} + trigger_sig.depends.size() +
                            std::size_t{trigger_sig.has(TriggerSlot::IntReset)} +
                            std::size_t{trigger_sig.has(TriggerSlot::IntStart)} +
                            std::size_t{trigger_sig.has(TriggerSlot::Mrst)};
  hcp_assign.update_pool.reserve(hcp_assign.update_pool.size() + count);
  built_ = begin_build();
  const Slice bit{0, 1};
  auto add = [&](const std::optional<HcpIdent>& a, const std::optional<HcpIdent>& b, const HcpIdent& value,
                 std::int32_t priority) {
    add_update_event(ctrl_hw::make_event(arena, a, b, value, bit, bit, priority, ClockMode::PosEdge, clk));
  };
  // The base event has no condition, so without a higher-priority event the state clears on every
  // clock edge and lasts one cycle unless it is set again.
  add(std::nullopt, std::nullopt, unset_val, 50);
  // Under hold the state keeps its value, as every other special register
  // does: a held state resumes where it was, and no idle state wakes up.
  if (auto hold = trigger_sig.hold()) add(hold, std::nullopt, ident, 51);
  for (const TriggerPair& p : trigger_sig.depends) add(p.qualifier, p.trigger, set_val, 53);
  if (auto rst = trigger_sig.int_reset()) add(rst, std::nullopt, unset_val, 52);
  if (auto start = trigger_sig.int_start()) add(start, std::nullopt, set_val, 54);
  if (auto mrst = trigger_sig.mrst()) add(mrst, std::nullopt, unset_val, DEFAULT_UE_PRI_RST);
  end_build(built_);
}

}  // namespace velora
