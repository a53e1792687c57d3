// The store of control nodes: one arena group per node kind, reached through
// the node interface `NcpNode` (see poly_store.h).
#pragma once

#include <memory>
#include <string_view>

#include "model/common/poly_store.h"
#include "model/nodes/ncp_node.h"

namespace velora {

struct NodeFamily : PolyFamily<NcpNode, NcpIdent, NodeType, kNodeTypeCount> {
  static constexpr std::string_view kName = "control node";
  static Kind kind_of(const Ident& ident) { return ident.node_type; }
  static const Ident& ident_of(const Iface& node) { return node.get_ncp_ident(); }
  static std::unique_ptr<PolyGroupBase<Iface>> make_group(Kind kind, ModelId model);
};

class NodeStore : public PolyStore<NodeFamily> {
 public:
  using PolyStore::PolyStore;
};

}  // namespace velora
