/*
 * Builds one conditional event per destination from an if / elif / else chain, fed one branch per
 * insert_asms call. Each call records the branch's own and relative conditions. It then lets each
 * group of an assigned destination take one joinable assignment, padding the skipped branches with
 * empty entries, and opens groups for the rest. gen_assign_metas pads every group up to the last
 * branch and turns it into a UeCond-backed AssignMeta.
 */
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
  // One event more than conditions marks a trailing else entry, which gets an absent condition and
  // so is unconditional.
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
  // A group opened at a later branch guards every entry, including the else, by its branch's
  // relative condition. A head group adds the plain condition, or none for the else, which leaves
  // one event more than conditions.
  if (!group.starts_at_head)
    group.cond_rel_vecs.push_back(b.rel_cond);
  else if (b.cond)
    group.cond_rel_vecs.push_back(*b.cond);
}

void AssignMetaIfPool::insert_asms(ModelArena& arena, const std::optional<HcpIdent>& branch_cond,
                                   const HcpIdent& rel_cond, std::vector<AssignMeta> asms) {
  const std::size_t branch = branches_.size();
  branches_.push_back({branch_cond, rel_cond});
  PendingAsms pending(std::move(asms));
  index_.catch_up(groups);
  // Only a group of an assigned destination can take an assignment; the
  // branches it skipped become its empty entries when it takes one.
  index_.for_each_assigned(pending, [&](std::size_t g) {
    AssignMetaIfGroup& group = groups[g];
    std::optional<UpdateEventIdent> ue = pending.take_joinable(arena, group.des, first_present(group.update_events));
    if (!ue) return;
    // Fills the branches skipped since the group's last entry. For example, a group opened at
    // branch 1 with one event that is joined at branch 4 gets empty entries for branches 2 and 3,
    // then the entry for 4.
    for (std::size_t k = group.first_branch + group.update_events.size(); k < branch; ++k) push_entry(group, k, std::nullopt);
    push_entry(group, branch, ue);
  });
  pending.for_each_remaining([&](const AssignMeta& meta) {
    // The new group's first entry is guarded by the relative condition; it counts as a head group
    // only when opened at branch 0.
    groups.push_back(AssignMetaIfGroup{meta.des, {rel_cond}, {meta.ue}, branch == 0, branch});
  });
  index_.catch_up(groups);
}

std::vector<AssignMeta> AssignMetaIfPool::gen_assign_metas(ModelArena& arena) const {
  std::vector<AssignMeta> out;
  out.reserve(groups.size());
  for (const AssignMetaIfGroup& group : groups) {
    // The branches after the group's last entry each give it an empty entry.
    AssignMetaIfGroup full = group;
    for (std::size_t k = group.first_branch + group.update_events.size(); k < branches_.size(); ++k)
      push_entry(full, k, std::nullopt);
    out.push_back(full.gen_assign_meta(arena));
  }
  return out;
}

}  // namespace velora
