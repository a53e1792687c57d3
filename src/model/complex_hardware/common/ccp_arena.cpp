// The complex-component operations of the model arena: stamping a new
// complex component into the current module, and taking one out by kind.
#include <string>

#include "common/error.h"
#include "model/complex_hardware/common/ccp_store.h"
#include "model/model_arena.h"
#include "model/module/module_store.h"

namespace velora {

void ModelArena::check_ccp_creation_allowed() const {
  const ModuleStackEntry& entry = current_module_entry();
  if (entry.stage == ModuleInitStage::FlowBlockBuild)
    fatal("stamp_ccp_to_parent_module: CCPs cannot be created during " + std::string(variant_name(entry.stage)));
}

CcpIdent ModelArena::stamp_ccp_to_parent_module(CcpIdent ident) {
  check_ccp_creation_allowed();
  const ModuleIdent module = current_module_entry().module;
  ident.parent_module = module.ident_base.arena_handle;
  take_ccp(ident, [&](CcpBase& ccp) { ccp.set_ccp_ident(ident); });
  modules().get_mut(module).ccps.push_back(ident);
  return ident;
}

void ModelArena::take_ccp_erased(const CcpIdent& ident, FunctionRef<void(CcpBase&)> f) { ccps().take(ident, f); }

}  // namespace velora
