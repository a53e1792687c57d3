// Paths of the control graph that take no clock edge.
//
// A depend entry (P, C) of a node N is an edge P -> N. Nodes with state
// (states, waits, counters) take at least one clock edge between a
// predecessor's exit and their own; pseudo joins and sync nodes do not: their
// exits follow their predecessors' exits in the same cycle. Wrapped signals
// (OprNode) have no predecessors. The walks below go backwards from a node
// along depend entries through the nodes without state, each node once, with
// an explicit stack: their cost is the size of the combinational logic that
// drives the node, not of the design.
#pragma once

#include <span>

#include "model/common/identifier.h"
#include "model/nodes/grant_paths.h"
#include "util/func/function_ref.h"

namespace velora {

class ModelArena;

/// Whether the exit of `node` follows its predecessors' exits in the same
/// cycle (a pseudo join or a sync node).
bool is_combinational_node(const ModelArena& arena, const NcpIdent& node);

/// Whether one of `entries` reaches `exit` through nodes without state only
/// (`exit` itself included): a block with these entries and this exit can
/// finish in the cycle it starts.
bool reaches_without_state(const ModelArena& arena, const NcpIdent& exit, std::span<const NcpIdent> entries);

/// Calls `visit` for every zync exit join (grant_paths.h) that reaches
/// `node` through nodes without state (`node` itself included): the grants
/// the exit of `node` can follow in the same cycle.
void for_each_grant_exit(const ModelArena& arena, const NcpIdent& node,
                         FunctionRef<void(const GrantPaths::GrantExit&)> visit);

}  // namespace velora
