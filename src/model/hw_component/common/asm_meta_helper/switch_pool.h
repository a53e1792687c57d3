// Merging the cases of a zero-cycle switch: per destination, one switch
// event whose entries are the cases.
//
// A group's entries run from the case that starts it to the last case that
// assigns its destination; the cases in between that do not assign it get an
// empty entry, the cases after the last one none (an empty entry at the end
// changes nothing). An insertion visits only the groups of the destinations
// it assigns, so a switch whose cases each assign their own destinations
// stays linear in size and time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/hw_component/common/assign_meta.h"

namespace velora {

class ModelArena;

struct AssignMetaSwitchGroup {
  HcpIdent des;
  HcpIdent selector;
  std::vector<std::int32_t> match_vals;
  std::vector<OptUeIdent> update_events;
  std::size_t first_case = 0;  ///< the case of the first entry

  /// A `UeSwitch` over (match value k, event k).
  AssignMeta gen_assign_meta(ModelArena& arena) const;
};

class AssignMetaSwitchPool {
 public:
  /// One call per case, in case order.
  void insert_asms(ModelArena& arena, const HcpIdent& selector, std::int32_t match_val,
                   std::vector<AssignMeta> asms);
  std::vector<AssignMeta> gen_assign_metas(ModelArena& arena) const;

  std::vector<AssignMetaSwitchGroup> groups;

 private:
  /// Appends the entry of case `index` (fatal "match_vals and update_events
  /// length must match" when the group's lists disagree).
  void push_entry(AssignMetaSwitchGroup& group, std::size_t index, const OptUeIdent& ue) const;
  /// Adds the groups appended since the last call to `by_des_`.
  void index_new_groups();

  std::vector<std::int32_t> case_vals_;
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> by_des_;
  std::size_t indexed_ = 0;
};

}  // namespace velora
