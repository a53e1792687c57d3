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
#include <vector>

#include "model/hw_component/common/asm_meta_helper/pending_asms.h"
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

  std::vector<std::int32_t> case_vals_;
  GroupIndex index_;
};

}  // namespace velora
