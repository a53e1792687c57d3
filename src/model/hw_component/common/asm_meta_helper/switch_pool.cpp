/*
 * Builds one switch event per destination from the cases of a switch, fed one case per insert_asms
 * call. Each call records the case's match value. It then lets each group of an assigned
 * destination take one joinable assignment, filling the cases it skipped with empty entries, and
 * opens groups for the rest. gen_assign_metas pads every group up to the last case and turns it
 * into a UeSwitch-backed AssignMeta.
 */
#include "model/hw_component/common/asm_meta_helper/switch_pool.h"

#include <string>

#include "common/error.h"
#include "model/hw_component/common/asm_meta_helper/pending_asms.h"
#include "model/model_arena.h"

namespace velora {

AssignMeta AssignMetaSwitchGroup::gen_assign_meta(ModelArena& arena) const {
  if (match_vals.size() != update_events.size()) {
    const std::string m = std::to_string(match_vals.size()), u = std::to_string(update_events.size());
    fatal_not_equal("match_vals length (" + m + ") must equal update_events length (" + u + ")", m, u);
  }
  UpdateEventIdent sw = arena.make_ue_switch(selector, match_vals, update_events);
  return AssignMeta(des, sw, ClockMode::ClkUnused);
}

void AssignMetaSwitchPool::push_entry(AssignMetaSwitchGroup& group, std::size_t index, const OptUeIdent& ue) const {
  if (group.match_vals.size() != group.update_events.size())
    fatal_not_equal("match_vals and update_events length must match", std::to_string(group.match_vals.size()),
                    std::to_string(group.update_events.size()));
  // Entries are taken by case index, so a group's match values follow the case order from its
  // first_case on.
  group.match_vals.push_back(case_vals_[index]);
  group.update_events.push_back(ue);
}

void AssignMetaSwitchPool::insert_asms(ModelArena& arena, const HcpIdent& selector, std::int32_t match_val,
                                       std::vector<AssignMeta> asms) {
  // The case's index is its position in case_vals_, which push_entry uses to look up the match
  // value.
  const std::size_t index = case_vals_.size();
  case_vals_.push_back(match_val);
  PendingAsms pending(std::move(asms));
  index_.catch_up(groups);
  // Only a group of an assigned destination can take an assignment; the
  // cases it skipped become its empty entries when it takes one.
  index_.for_each_assigned(pending, [&](std::size_t g) {
    AssignMetaSwitchGroup& group = groups[g];
    std::optional<UpdateEventIdent> ue = pending.take_joinable(arena, group.des, first_present(group.update_events));
    if (!ue) return;
    // Fills the cases skipped since the group's last entry. For example, a group opened at case 0
    // with one event that is joined at case 3 gets empty entries for cases 1 and 2, then case 3.
    for (std::size_t k = group.first_case + group.update_events.size(); k < index; ++k) push_entry(group, k, std::nullopt);
    push_entry(group, index, ue);
  });
  pending.for_each_remaining([&](const AssignMeta& meta) {
    // The group keeps the selector passed with the case that opened it.
    groups.push_back(AssignMetaSwitchGroup{meta.des, selector, {match_val}, {meta.ue}, index});
  });
  index_.catch_up(groups);
}

std::vector<AssignMeta> AssignMetaSwitchPool::gen_assign_metas(ModelArena& arena) const {
  std::vector<AssignMeta> out;
  out.reserve(groups.size());
  for (const AssignMetaSwitchGroup& group : groups) {
    // The cases after the group's last entry each give it an empty entry.
    AssignMetaSwitchGroup full = group;
    for (std::size_t k = group.first_case + group.update_events.size(); k < case_vals_.size(); ++k)
      push_entry(full, k, std::nullopt);
    out.push_back(full.gen_assign_meta(arena));
  }
  return out;
}

}  // namespace velora
