// The five trigger roles shared by the node-level and the signal-level
// trigger records.
//
// A control node is steered by up to five triggers (hold, internal reset,
// internal start, master reset, clock), as nodes in its trigger record and
// as their exit signals in the record it hands to its special register. Most
// nodes carry only a few of the five (often none, or clock and master
// reset), so the present ones are kept in a short list rather than in five
// slots. Both lists keep their usual length (two present triggers, one
// depend entry) inside the record, without heap blocks of their own; a node,
// which often has no triggers at all, holds its record out of line
// (node_triggers.h).
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "util/containers/small_vec.h"

namespace velora {

/// The five trigger roles, in record order.
enum class TriggerSlot : std::uint8_t { Hold = 0, IntReset, IntStart, Mrst, Clk };

/// A list of `T` keeping its first `N` elements inline (none: a vector).
template <class T, std::uint32_t N>
using TriggerList = std::conditional_t<(N > 0), SmallVec<T, (N > 0 ? N : 1)>, std::vector<T>>;

/// The present triggers, of value type `V`, and the depend entries, of type
/// `Depend`, of one record, the first `InlinePresent` and `InlineDepends` of
/// them inside the record.
template <class V, class Depend, std::uint32_t InlinePresent = 0, std::uint32_t InlineDepends = 0>
class TriggerSlots {
 public:
  /// In the order they were added.
  TriggerList<Depend, InlineDepends> depends;

  std::optional<V> get(TriggerSlot slot) const {
    for (const Present& p : present_)
      if (p.slot == slot) return p.value;
    return std::nullopt;
  }
  bool has(TriggerSlot slot) const {
    return std::any_of(present_.begin(), present_.end(), [slot](const Present& p) { return p.slot == slot; });
  }
  /// Overwrites the slot; an absent value clears it.
  void set(TriggerSlot slot, const std::optional<V>& value) {
    auto it = std::find_if(present_.begin(), present_.end(), [slot](const Present& p) { return p.slot == slot; });
    if (value) {
      if (it != present_.end())
        it->value = *value;
      else
        present_.push_back({slot, *value});
    } else if (it != present_.end()) {
      TriggerList<Present, InlinePresent> kept;
      for (const Present& p : present_)
        if (p.slot != slot) kept.push_back(p);
      present_ = std::move(kept);
    }
  }

  std::optional<V> hold() const { return get(TriggerSlot::Hold); }
  std::optional<V> int_reset() const { return get(TriggerSlot::IntReset); }
  std::optional<V> int_start() const { return get(TriggerSlot::IntStart); }
  std::optional<V> mrst() const { return get(TriggerSlot::Mrst); }
  std::optional<V> clk() const { return get(TriggerSlot::Clk); }

 private:
  struct Present {
    TriggerSlot slot;
    V value;
  };
  TriggerList<Present, InlinePresent> present_;
};

}  // namespace velora
