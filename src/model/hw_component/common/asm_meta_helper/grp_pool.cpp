/*
 * Merges the assignments of one step into per-destination groups and makes each group one grouped
 * event. On each insert_asms call, every existing group of an assigned destination takes at most
 * one joinable assignment, and the leftovers open new groups in order. The index is caught up
 * before and after each insertion so that it covers every group.
 */
#include "model/hw_component/common/asm_meta_helper/grp_pool.h"

#include "common/error.h"
#include "model/hw_component/common/asm_meta_helper/pending_asms.h"
#include "model/model_arena.h"

namespace velora {

AssignMeta AssignMetaGrpGroup::gen_assign_meta(ModelArena& arena) const {
  if (update_events.empty()) fatal("update_events must have at least one entry (first_ue from construction)");
  UpdateEventIdent grp = arena.make_ue_grp(update_events);
  return AssignMeta(des, grp, ClockMode::ClkUnused);
}

void AssignMetaGrpPool::insert_asms(ModelArena& arena, std::vector<AssignMeta> asms) {
  PendingAsms pending(std::move(asms));
  // Indexes any groups appended to the public list since the last insertion; a group missing from
  // the index could never take an assignment.
  index_.catch_up(groups);
  // A group can only take an assignment to its own destination.
  index_.for_each_assigned(pending, [&](std::size_t g) {
    AssignMetaGrpGroup& group = groups[g];
    if (group.update_events.empty()) fatal("update_events must be initialised before try_push_event");
    if (auto ue = pending.take_joinable(arena, group.des, group.update_events.front()))
      group.update_events.push_back(*ue);
  });
  pending.for_each_remaining([&](const AssignMeta& meta) { groups.push_back({meta.des, {meta.ue}}); });
  // Indexes the groups just opened so the next insertion can join them.
  index_.catch_up(groups);
}

std::vector<AssignMeta> AssignMetaGrpPool::gen_assign_metas(ModelArena& arena) const {
  std::vector<AssignMeta> out;
  out.reserve(groups.size());
  for (const AssignMetaGrpGroup& group : groups) out.push_back(group.gen_assign_meta(arena));
  return out;
}

}  // namespace velora
