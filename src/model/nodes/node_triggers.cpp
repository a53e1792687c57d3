/*
 * Defines the empty depend list shared by records that have no lists, and the copy of a block's
 * triggers into a node's record.
 */
#include "model/nodes/node_triggers.h"

namespace velora {

const NodeTriggers::DependList NodeTriggers::kNoDepends{};

void NodeTriggers::fill_ext(const NodeTriggers& ext, bool with_start) {
  set(TriggerSlot::Hold, ext.hold());
  set(TriggerSlot::IntReset, ext.int_reset());
  set(TriggerSlot::Mrst, ext.mrst());
  set(TriggerSlot::Clk, ext.clk());
  if (with_start) set(TriggerSlot::IntStart, ext.int_start());
}

}  // namespace velora
