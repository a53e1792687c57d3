// The assignments handed to one insertion of a merge pool, indexed by
// destination so that each group finds its joining assignment without
// scanning the whole list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "model/hw_component/common/assign_meta.h"

namespace velora {

class ModelArena;

class PendingAsms {
 public:
  explicit PendingAsms(std::vector<AssignMeta> asms);

  /// Removes and returns the event of the first remaining assignment to `des`
  /// whose event is joinable with `group_first` (same priority, clock mode
  /// and clock source); nothing when there is none.
  std::optional<UpdateEventIdent> take_joinable(const ModelArena& arena, const HcpIdent& des,
                                                const UpdateEventIdent& group_first);

  /// Calls `f(global id)` once for each destination assigned.
  template <class F>
  void for_each_des(F&& f) const {
    for (const auto& entry : by_des_) f(entry.first);
  }

  /// Calls `f(const AssignMeta&)` for every remaining assignment, in order.
  template <class F>
  void for_each_remaining(F&& f) const {
    for (std::size_t i = 0; i < asms_.size(); ++i)
      if (!used_[i]) f(asms_[i]);
  }

 private:
  std::vector<AssignMeta> asms_;
  std::vector<bool> used_;
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> by_des_;
};

/// The groups of a merge pool by destination, in group order. Pools append
/// groups to their public list; `catch_up` indexes the new ones. An insertion
/// visits only the groups of the destinations it assigns, so merging stays
/// linear in the number of assignments.
class GroupIndex {
 public:
  template <class Group>
  void catch_up(const std::vector<Group>& groups) {
    for (; indexed_ < groups.size(); ++indexed_) by_des_[groups[indexed_].des.ident_base.global_id].push_back(indexed_);
  }
  /// Calls `f(group index)` for each group of each destination `pending`
  /// assigns, in group order per destination.
  template <class F>
  void for_each_assigned(const PendingAsms& pending, F&& f) const {
    pending.for_each_des([&](std::uint64_t des_id) {
      auto it = by_des_.find(des_id);
      if (it == by_des_.end()) return;
      for (std::size_t g : it->second) f(g);
    });
  }

 private:
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> by_des_;
  std::size_t indexed_ = 0;
};

/// The first present event of `ues` (groups always have one).
const UpdateEventIdent& first_present(const std::vector<OptUeIdent>& ues);

}  // namespace velora
