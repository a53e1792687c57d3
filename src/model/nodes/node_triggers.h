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
#include "util/containers/deep_box.h"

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

/// A node's triggers. Loose assignment nodes, most nodes of a large design,
/// never get any, so the record holds only a pointer to the lists: an empty
/// record is one word and allocates nothing. The first trigger or depend
/// entry allocates the lists in one block, with room for the usual two
/// triggers (clock and master reset) and one depend entry inside it.
class NodeTriggers {
 public:
  using Slots = TriggerSlots<NcpIdent, DependEntry, 2, 1>;
  using DependList = TriggerList<DependEntry, 1>;

  std::optional<NcpIdent> get(TriggerSlot slot) const { return slots_ ? slots_->get(slot) : std::nullopt; }
  bool has(TriggerSlot slot) const { return slots_ && slots_->has(slot); }
  /// Overwrites the slot; an absent value clears it (and allocates nothing).
  void set(TriggerSlot slot, const std::optional<NcpIdent>& value) {
    if (value) {
      lists().set(slot, value);
    } else if (slots_) {
      slots_->set(slot, value);
    }
  }
  std::optional<NcpIdent> hold() const { return get(TriggerSlot::Hold); }
  std::optional<NcpIdent> int_reset() const { return get(TriggerSlot::IntReset); }
  std::optional<NcpIdent> int_start() const { return get(TriggerSlot::IntStart); }
  std::optional<NcpIdent> mrst() const { return get(TriggerSlot::Mrst); }
  std::optional<NcpIdent> clk() const { return get(TriggerSlot::Clk); }

  /// The depend entries, in the order they were added.
  const DependList& depends() const { return slots_ ? slots_->depends : kNoDepends; }
  void add_depend(const NcpIdent& pred, const std::optional<HcpIdent>& cond) {
    lists().depends.push_back({pred, cond});
  }
  /// Overwrites depend entry `i` (which must exist).
  void replace_depend(std::size_t i, const DependEntry& entry) { lists().depends[i] = entry; }

  /// Copies hold, int_reset, mrst and clk of `ext` (absent values clear
  /// present ones); int_start only when `with_start`; never the depend list.
  void fill_ext(const NodeTriggers& ext, bool with_start);

 private:
  static const DependList kNoDepends;
  Slots& lists() {
    return slots_ ? *slots_ : slots_.emplace();
  }
  DeepBox<Slots> slots_;
};
static_assert(sizeof(NodeTriggers) == sizeof(void*), "a node without triggers keeps one word for them");

}  // namespace velora
