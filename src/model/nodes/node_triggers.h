// Trigger records of control nodes.
//
// A control node is entered in the cycle after one of its predecessors exits
// (its depend entries) and is steered by up to five trigger nodes: hold,
// internal reset, internal start, master reset and clock. Flow blocks keep the
// same record for their external control nodes. Most nodes carry only a few
// of the five triggers (often none, or clock and master reset), so the present
// ones are kept in a short list rather than in five inline slots.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/common/identifier.h"
#include "model/common/trigger_slots.h"
#include "model/hw_component/common/hcp_ident.h"

namespace velora {

/// The cycle count of a node or block whose duration is not fixed.
inline constexpr std::int32_t IN_CONSIST_CYCLE_USED = -1;

// Arithmetic of cycle counts. Every compiler that sums or multiplies counts
// goes through these two: a count that is not fixed stays not fixed, and a
// result beyond the 32-bit range is not fixed either (a count that saturated
// would make two different long durations look equal).

/// a + b; IN_CONSIST_CYCLE_USED when either is, or when the sum overflows.
inline std::int32_t add_cycles(std::int32_t a, std::int32_t b) {
  if (a == IN_CONSIST_CYCLE_USED || b == IN_CONSIST_CYCLE_USED) return IN_CONSIST_CYCLE_USED;
  const std::int64_t sum = std::int64_t{a} + std::int64_t{b};
  return sum > INT32_MAX ? IN_CONSIST_CYCLE_USED : static_cast<std::int32_t>(sum);
}

/// times x cycles (times >= 0); IN_CONSIST_CYCLE_USED when `cycles` is, or
/// when the product overflows.
inline std::int32_t mul_cycles(std::int32_t times, std::int32_t cycles) {
  if (cycles == IN_CONSIST_CYCLE_USED || times < 0) return IN_CONSIST_CYCLE_USED;
  const std::int64_t product = std::int64_t{times} * std::int64_t{cycles};
  return product > INT32_MAX ? IN_CONSIST_CYCLE_USED : static_cast<std::int32_t>(product);
}

/// Node identity: equal identifier records and equal node types.
inline bool same_node(const NcpIdent& a, const NcpIdent& b) {
  return a.node_type == b.node_type && a.ident_base == b.ident_base;
}

/// Edge of the node graph: enter the owner in the cycle after `pred` exits,
/// provided that `cond` (when present) is 1.
struct DependEntry {
  NcpIdent pred;
  std::optional<HcpIdent> cond;
};

class NodeTriggers : public TriggerSlots<NcpIdent, DependEntry> {
 public:
  void add_depend(const NcpIdent& pred, const std::optional<HcpIdent>& cond) { depends.push_back({pred, cond}); }

  /// Copies hold, int_reset, mrst and clk of `ext` (absent values clear
  /// present ones); int_start only when `with_start`; never the depend list.
  void fill_ext(const NodeTriggers& ext, bool with_start);
};

}  // namespace velora
