/*
 * Makes the arena group for one control-node kind: each kind in VELORA_NODE_KINDS maps to a
 * PolyGroup of its node class, tied to the given model.
 */
#include "model/nodes/node_store.h"

#include "model/nodes/asm_node.h"
#include "model/nodes/comb_nodes.h"
#include "model/nodes/reg_nodes.h"

namespace velora {

std::unique_ptr<PolyGroupBase<NcpNode>> NodeFamily::make_group(NodeType kind, ModelId model) {
  switch (kind) {
#define VELORA_NODE_GROUP_(V, P, R) \
  case NodeType::V:                 \
    return std::make_unique<PolyGroup<NcpNode, R>>(model);
    VELORA_NODE_KINDS(VELORA_NODE_GROUP_)
#undef VELORA_NODE_GROUP_
  }
  return nullptr;
}

}  // namespace velora
