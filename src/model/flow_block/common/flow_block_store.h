// The store of flow blocks: one arena group per block kind, reached through
// the block interface `FlowBlock` (see poly_store.h).
//
// A block kind's group comes from the hook its own source file defines with
//     VELORA_FLOW_BLOCK_GROUP(Variant, Record)
// so the store needs no kind's header and a kind's header is included only
// by the files that use that kind.
#pragma once

#include <memory>
#include <string_view>

#include "model/common/poly_store.h"
#include "model/flow_block/common/flow_block.h"

namespace velora {

#define VELORA_FLOW_BLOCK_HOOK_DECL_(V, ...) \
  std::unique_ptr<PolyGroupBase<FlowBlock>> velora_flow_block_group_##V(ModelId model);
VELORA_FLOW_BLOCK_KINDS(VELORA_FLOW_BLOCK_HOOK_DECL_)
#undef VELORA_FLOW_BLOCK_HOOK_DECL_

/// Defines the group hook of block kind `Variant`, whose record is `Record`.
#define VELORA_FLOW_BLOCK_GROUP(Variant, Record)                                                 \
  std::unique_ptr<PolyGroupBase<FlowBlock>> velora_flow_block_group_##Variant(ModelId model) { \
    static_assert(Record::kType == FlowBlockType::Variant, "the record is of another kind");      \
    return std::make_unique<PolyGroup<FlowBlock, Record>>(model);                                \
  }

struct FlowBlockFamily : PolyFamily<FlowBlock, FlowBlockIdent, FlowBlockType, kFlowBlockTypeCount> {
  static constexpr std::string_view kName = "flow block";
  static Kind kind_of(const Ident& ident) { return ident.block_type; }
  static const Ident& ident_of(const Iface& block) { return block.get_ident(); }
  static std::unique_ptr<PolyGroupBase<Iface>> make_group(Kind kind, ModelId model);
};

class FlowBlockStore : public PolyStore<FlowBlockFamily> {
 public:
  using PolyStore::PolyStore;
};

}  // namespace velora
