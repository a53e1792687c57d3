#include "model/hw_component/common/asm_meta_helper/if_pool.h"

#include <string>

#include "common/error.h"
#include "model/hw_component/common/asm_meta_helper/pending_asms.h"
#include "model/model_arena.h"

namespace velora {

AssignMeta AssignMetaIfGroup::gen_assign_meta(ModelArena& arena) const {
  const std::size_t u = update_events.size(), c = cond_rel_vecs.size();
  if (u != c && u != c + 1)
    fatal("update_events length (" + std::to_string(u) + ") must equal cond_rel_vecs length (" + std::to_string(c) +
          ") or be exactly 1 more (else branch)");
  std::vector<std::optional<HcpIdent>> conds(cond_rel_vecs.begin(), cond_rel_vecs.end());
  if (u == c + 1) conds.push_back(std::nullopt);
  UpdateEventIdent cond_ue = arena.make_ue_cond(conds, update_events);
  return AssignMeta(des, cond_ue, ClockMode::ClkUnused);
}

void AssignMetaIfPool::push_entry(AssignMetaIfGroup& group, std::size_t branch, const OptUeIdent& ue) const {
  if (group.cond_rel_vecs.size() != group.update_events.size())
    fatal_not_equal("the number of cond and ue should match", std::to_string(group.cond_rel_vecs.size()),
                    std::to_string(group.update_events.size()));
  const Branch& b = branches_[branch];
  group.update_events.push_back(ue);
  if (!group.starts_at_head)
    group.cond_rel_vecs.push_back(b.rel_cond);
  else if (b.cond)
    group.cond_rel_vecs.push_back(*b.cond);
}

void AssignMetaIfPool::index_new_groups() {
  for (; indexed_ < groups.size(); ++indexed_) by_des_[groups[indexed_].des.ident_base.global_id].push_back(indexed_);
}

void AssignMetaIfPool::insert_asms(ModelArena& arena, const std::optional<HcpIdent>& branch_cond,
                                   const HcpIdent& rel_cond, std::vector<AssignMeta> asms) {
  const std::size_t branch = branches_.size();
  branches_.push_back({branch_cond, rel_cond});
  PendingAsms pending(std::move(asms));
  index_new_groups();
  // Only a group of an assigned destination can take an assignment; the
  // branches it skipped become its empty entries when it takes one.
  pending.for_each_des([&](std::uint64_t des_id) {
    auto it = by_des_.find(des_id);
    if (it == by_des_.end()) return;
    for (std::size_t g : it->second) {
      AssignMetaIfGroup& group = groups[g];
      std::optional<UpdateEventIdent> ue = pending.take_joinable(arena, group.des, first_present(group.update_events));
      if (!ue) continue;
      for (std::size_t b = group.first_branch + group.update_events.size(); b < branch; ++b)
        push_entry(group, b, std::nullopt);
      push_entry(group, branch, ue);
    }
  });
  pending.for_each_remaining([&](const AssignMeta& meta) {
    groups.push_back(AssignMetaIfGroup{meta.des, {rel_cond}, {meta.ue}, branch == 0, branch});
  });
  index_new_groups();
}

std::vector<AssignMeta> AssignMetaIfPool::gen_assign_metas(ModelArena& arena) const {
  std::vector<AssignMeta> out;
  out.reserve(groups.size());
  for (const AssignMetaIfGroup& group : groups) out.push_back(group.gen_assign_meta(arena));
  return out;
}

}  // namespace velora
