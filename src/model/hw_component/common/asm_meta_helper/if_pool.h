// Merging the branches of a zero-cycle if / elif / else chain: per
// destination, one conditional event whose entries are the branches.
//
// A group that starts at the first branch follows the chain's own conditions
// (the plain condition of each later branch, and an unconditional entry for
// the else). A group that starts at a later branch must not apply when an
// earlier branch was taken, so each of its entries is guarded by the relative
// condition of its branch (the condition under which exactly that branch is
// the one taken), the else branch included; such a group never has an
// unconditional entry.
//
// Every branch after the one that starts a group gives it an entry, empty
// when the branch does not assign the group's destination. While the chain
// is filled, a group holds its entries only up to the last branch that
// assigned it, and an insertion visits only the groups of the destinations
// it assigns; the empty entries of the later branches are added when the
// merged events are made. So the work is linear in the number of
// assignments plus the number of entries of the merged events.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/hw_component/common/asm_meta_helper/pending_asms.h"
#include "model/hw_component/common/assign_meta.h"

namespace velora {

class ModelArena;

struct AssignMetaIfGroup {
  HcpIdent des;
  std::vector<HcpIdent> cond_rel_vecs;    ///< one per entry with a condition
  std::vector<OptUeIdent> update_events;  ///< one per branch from `first_branch` on
  bool starts_at_head = true;             ///< started at the chain's first branch
  std::size_t first_branch = 0;           ///< the branch of the first entry

  /// A `UeCond` over (condition k, event k); with one event more than
  /// conditions the last entry is the else.
  AssignMeta gen_assign_meta(ModelArena& arena) const;
};

class AssignMetaIfPool {
 public:
  /// One call per branch, in branch order: `branch_cond` is absent for the
  /// else branch; `rel_cond` is the condition under which this branch is the
  /// one taken.
  void insert_asms(ModelArena& arena, const std::optional<HcpIdent>& branch_cond, const HcpIdent& rel_cond,
                   std::vector<AssignMeta> asms);
  std::vector<AssignMeta> gen_assign_metas(ModelArena& arena) const;

  std::vector<AssignMetaIfGroup> groups;

 private:
  struct Branch {
    std::optional<HcpIdent> cond;
    HcpIdent rel_cond;
  };
  /// Appends the entry of `branch` to `group` (fatal "the number of cond and
  /// ue should match" after the else entry).
  void push_entry(AssignMetaIfGroup& group, std::size_t branch, const OptUeIdent& ue) const;

  std::vector<Branch> branches_;
  GroupIndex index_;
};

}  // namespace velora
