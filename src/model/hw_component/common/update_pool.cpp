/*
 * Orders a component's events by priority and sub-priority, and forwards dependency gathering and
 * remapping to each event through the arena's kind dispatch.
 */
#include "model/hw_component/common/update_pool.h"

#include <algorithm>

#include "model/model_arena.h"
#include "model/hw_component/common/event_store.h"

namespace velora {

void UpdatePool::sort_events(const ModelArena& arena) {
  if (events_.size() < 2) return;
  struct Keyed {
    std::int32_t priority;
    std::int64_t sub_priority;
    UpdateEventIdent ue;
  };
  // Keys are copied out once, so the comparator never reaches into the arena.
  std::vector<Keyed> keyed;
  keyed.reserve(events_.size());
  for (const UpdateEventIdent& ue : events_) {
    const UeCommon& c = arena.get_ue_common(ue);
    keyed.push_back({c.priority, c.sub_priority, ue});
  }
  // Stable, so equal keys keep insertion order: A(10,0), B(1,0), C(10,0) sort to B, A, C.
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return a.priority != b.priority ? a.priority < b.priority : a.sub_priority < b.sub_priority;
  });
  for (std::size_t i = 0; i < keyed.size(); ++i) events_[i] = keyed[i].ue;
}

void UpdatePool::gather_dep_hcps(ModelArena& arena, DepSink out) const {
  for (const UpdateEventIdent& ue : events_) arena.visit_ue(ue, [&](const auto& e) { e.gather_dep_hcps(arena, out); });
}

void UpdatePool::remap_dep_hcps(const HcpIdentMap& map, ModelArena& arena) {
  // Each event is taken out of its slot, so its remap can use the arena mutably.
  for (const UpdateEventIdent& ue : events_) arena.take_ue(ue, [&](auto& e) { e.remap_dep_hcps(map, arena); });
}

}  // namespace velora
