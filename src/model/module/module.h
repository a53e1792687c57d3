// A module: one node of the design hierarchy.
//
// A module records which components, complex components, sub-modules, flow
// blocks and loose assignment nodes belong to it. It owns only identifiers;
// the entities stay in their arena groups.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/common/identifier.h"

namespace velora {

/// The components of one kind registered with a module, in registration
/// order. A stored entity keeps its slot for the life of its model (and the
/// generation of a stored handle is always 0), so the slot index alone names
/// it: four bytes per component instead of a copy of its identifier. The
/// identifiers are read back from the component store
/// (`ComponentStore::ident_at`).
class HcpList {
 public:
  void push_back(const HcpIdent& ident) { push_slot(ident.ident_base.arena_handle.index); }
  void push_slot(std::uint32_t slot) { slots_.push_back(slot); }
  std::size_t size() const { return slots_.size(); }
  bool empty() const { return slots_.empty(); }
  std::uint32_t operator[](std::size_t i) const { return slots_[i]; }
  auto begin() const { return slots_.begin(); }
  auto end() const { return slots_.end(); }

 private:
  std::vector<std::uint32_t> slots_;
};

/// Nodes listed with a module, in order, by kind and slot index (as for
/// `HcpList`); the identifiers are read back from the node store
/// (`NodeStore::ident_at`).
class NcpList {
 public:
  struct Entry {
    std::uint32_t slot;
    NodeType node_type;
  };
  void push_back(const NcpIdent& ident) { entries_.push_back({ident.ident_base.arena_handle.index, ident.node_type}); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const Entry& operator[](std::size_t i) const { return entries_[i]; }
  const Entry& back() const { return entries_.back(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

struct Module {
  /// Generated components, one list per component kind, in registration order.
  std::array<HcpList, kHwComponentTypeCount> internal_hcps;
  /// Front-end components, one list per component kind, in registration order.
  std::array<HcpList, kHwComponentTypeCount> user_hcps;
  std::vector<ModuleIdent> sub_modules;
  std::vector<CcpIdent> ccps;
  std::vector<FlowBlockIdent> flow_blocks;
  /// Assignment nodes made outside any flow block.
  NcpList basic_nodes_i;
  ModuleIdent module_ident;
  std::optional<NcpIdent> start_node;
  bool is_top_module = false;

  void set_arena_handle(const ArenaHandle& h, ModelId model) {
    module_ident.ident_base.arena_handle = h;
    module_ident.ident_base.set_model_id(model);
  }
  HcpList& hcp_list(HwComponentType t, bool is_user) {
    return (is_user ? user_hcps : internal_hcps)[static_cast<int>(t)];
  }
  const HcpList& hcp_list_of(HwComponentType t, bool is_user) const {
    return (is_user ? user_hcps : internal_hcps)[static_cast<int>(t)];
  }
};

}  // namespace velora
