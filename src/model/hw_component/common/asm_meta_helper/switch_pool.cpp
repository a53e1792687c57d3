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
  group.match_vals.push_back(case_vals_[index]);
  group.update_events.push_back(ue);
}

void AssignMetaSwitchPool::index_new_groups() {
  for (; indexed_ < groups.size(); ++indexed_) by_des_[groups[indexed_].des.ident_base.global_id].push_back(indexed_);
}

void AssignMetaSwitchPool::insert_asms(ModelArena& arena, const HcpIdent& selector, std::int32_t match_val,
                                       std::vector<AssignMeta> asms) {
  const std::size_t index = case_vals_.size();
  case_vals_.push_back(match_val);
  PendingAsms pending(std::move(asms));
  index_new_groups();
  // Only a group of an assigned destination can take an assignment; the
  // cases it skipped become its empty entries when it takes one.
  pending.for_each_des([&](std::uint64_t des_id) {
    auto it = by_des_.find(des_id);
    if (it == by_des_.end()) return;
    for (std::size_t g : it->second) {
      AssignMetaSwitchGroup& group = groups[g];
      std::optional<UpdateEventIdent> ue = pending.take_joinable(arena, group.des, first_present(group.update_events));
      if (!ue) continue;
      for (std::size_t c = group.first_case + group.update_events.size(); c < index; ++c)
        push_entry(group, c, std::nullopt);
      push_entry(group, index, ue);
    }
  });
  pending.for_each_remaining([&](const AssignMeta& meta) {
    groups.push_back(AssignMetaSwitchGroup{meta.des, selector, {match_val}, {meta.ue}, index});
  });
  index_new_groups();
}

std::vector<AssignMeta> AssignMetaSwitchPool::gen_assign_metas(ModelArena& arena) const {
  std::vector<AssignMeta> out;
  out.reserve(groups.size());
  for (const AssignMetaSwitchGroup& group : groups) out.push_back(group.gen_assign_meta(arena));
  return out;
}

}  // namespace velora
