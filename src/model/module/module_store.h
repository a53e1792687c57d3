// The store of modules.
//
// Modules are reached by their identifier (checked to belong to this model)
// or, for the links the model keeps inside itself (a component's parent
// module, a module's parent), by the handle stored in the link.
#pragma once

#include <cstddef>

#include "common/arena_base.h"
#include "model/common/ident_checks.h"
#include "model/module/module.h"

namespace velora {

class ModuleStore {
 public:
  explicit ModuleStore(ModelId model) : group_(model) {}
  ModuleStore(const ModuleStore&) = delete;
  ModuleStore& operator=(const ModuleStore&) = delete;

  /// Stores `module` and returns its handle.
  ArenaHandle insert(Module module) { return group_.insert(std::move(module)); }

  Taken<Module> take(const ModuleIdent& module) {
    require_model(module.ident_base, group_.model());
    return group_.take(module.ident_base.arena_handle);
  }
  const Module& get(const ModuleIdent& module) const {
    require_model(module.ident_base, group_.model());
    return group_.get(module.ident_base.arena_handle);
  }
  /// In place, for an append that needs nothing else of the model.
  Module& get_mut(const ModuleIdent& module) {
    require_model(module.ident_base, group_.model());
    return group_.get_mut(module.ident_base.arena_handle);
  }
  bool is_taken(const ModuleIdent& module) const {
    require_model(module.ident_base, group_.model());
    return group_.is_taken(module.ident_base.arena_handle);
  }
  /// Through a link the model keeps itself.
  Taken<Module> take_linked(const ArenaHandle& handle) { return group_.take(handle); }
  const Module& get_linked(const ArenaHandle& handle) const { return group_.get(handle); }
  Module& get_linked_mut(const ArenaHandle& handle) { return group_.get_mut(handle); }
  bool is_taken_linked(const ArenaHandle& handle) const { return group_.is_taken(handle); }

  std::size_t size() const { return group_.size(); }

 private:
  ArenaGroup<Module> group_;
};

}  // namespace velora
