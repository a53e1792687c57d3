/*
 * Makes a block kind's arena group by calling that kind's hook through the kind list; a kind
 * outside the list yields nullptr.
 */
#include "model/flow_block/common/flow_block_store.h"

namespace velora {

std::unique_ptr<PolyGroupBase<FlowBlock>> FlowBlockFamily::make_group(FlowBlockType kind, ModelId model) {
  switch (kind) {
#define VELORA_FLOW_BLOCK_MAKE_(V, ...) \
  case FlowBlockType::V:                \
    return velora_flow_block_group_##V(model);
    VELORA_FLOW_BLOCK_KINDS(VELORA_FLOW_BLOCK_MAKE_)
#undef VELORA_FLOW_BLOCK_MAKE_
  }
  return nullptr;
}

}  // namespace velora
