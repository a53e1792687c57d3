// Merging the cases of a zero-cycle switch: per destination, one switch
// event whose entries are the cases.
//
// Every case after the one that starts a group gives it an entry, empty when
// the case does not assign the group's destination. While the switch is
// filled, a group holds its entries only up to the last case that assigned
// it, and an insertion visits only the groups of the destinations it
// assigns; the empty entries of the later cases are added when the merged
// events are made.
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
