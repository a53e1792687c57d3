/*
 * The arena owns one store per kind of model object, each tagged with the same model id, and keeps
 * a module stack that tracks which module is being built. Modules are pushed at component init or
 * at flow-block init and popped with an ident check. Popping at component init also adds the
 * module as a sub-module of the entry below it. register_pending_hcps moves queued generated
 * component slots into one module's lists in a single pass.
 */
#include "model/model_arena.h"

#include <array>

#include "model/complex_hardware/common/ccp_store.h"
#include "model/flow_block/common/flow_block_store.h"
#include "model/hw_component/common/event_store.h"
#include "model/hw_component/component_store.h"
#include "model/module/module_store.h"
#include "model/nodes/node_store.h"

namespace velora {

std::string_view variant_name(ModuleInitStage s) {
  // The array is indexed by the enum value, so it must list the three stages in declaration order.
  static constexpr std::array<std::string_view, 3> kNames = {"CompInit", "FlowBlockInit", "FlowBlockBuild"};
  return kNames[static_cast<int>(s)];
}

// Every store receives the same model_id_ taken from next_model_id.
ModelArena::ModelArena()
    : model_id_(next_model_id()),
      hcps_(std::make_unique<ComponentStore>(model_id_)),
      events_(std::make_unique<EventStore>(model_id_)),
      nodes_(std::make_unique<NodeStore>(model_id_)),
      blocks_(std::make_unique<FlowBlockStore>(model_id_)),
      ccps_(std::make_unique<CcpStore>(model_id_)),
      modules_(std::make_unique<ModuleStore>(model_id_)),
      diagnostics_(&standard_error_sink()) {}

ModelArena::~ModelArena() = default;
ModelArena::ModelArena(ModelArena&&) noexcept = default;
ModelArena& ModelArena::operator=(ModelArena&&) noexcept = default;

DiagnosticSink* ModelArena::set_diagnostics(DiagnosticSink* sink) {
  DiagnosticSink* before = diagnostics_;
  // A null sink restores the standard error sink. The previous sink is returned so the caller can
  // put it back.
  diagnostics_ = sink != nullptr ? sink : &standard_error_sink();
  return before;
}

ModuleIdent ModelArena::mk_module(bool is_user, std::string_view name) {
  return mk_module(is_user, name, [](const ModuleIdent&) {});
}

ModuleIdent ModelArena::mk_module(bool is_user, std::string_view name,
                                  FunctionRef<void(const ModuleIdent&)> accept) {
  Module module;
  module.module_ident = ModuleIdent(is_user, name);
  // The callback sees the new module's ident before the module is inserted.
  accept(module.module_ident);
  const ArenaHandle handle = modules_->insert(std::move(module));
  auto taken = modules_->take_linked(handle);
  // A module made while another is open records the top of the stack as its master, with depth
  // equal to the stack size. For example, with two modules open the depth is 2; at top level both
  // fields keep their defaults.
  if (!module_stack.empty()) {
    taken->module_ident.master_module_handle = module_stack.back().module.ident_base.arena_handle;
    taken->module_ident.depth_level = static_cast<std::uint32_t>(module_stack.size());
  }
  return taken->module_ident;
}

void ModelArena::track_module_at_com_init(const ModuleIdent& module) {
  require_own(module);
  module_stack.push_back({module, ModuleInitStage::CompInit});
}

void ModelArena::track_module_at_flow_init(const ModuleIdent& module) {
  require_own(module);
  module_stack.push_back({module, ModuleInitStage::FlowBlockInit});
}

ModuleStackEntry ModelArena::pop_module_checked(const ModuleIdent& module) {
  require_own(module);
  if (module_stack.empty()) fatal("module trace stack is empty");
  ModuleStackEntry top = module_stack.back();
  module_stack.pop_back();
  // Pops must mirror pushes; finishing any module other than the top one is fatal.
  if (!(top.module == module))
    fatal_not_equal("finalize_module: ident mismatch — wrong module finalized", debug_repr(top.module),
                    debug_repr(module));
  return top;
}

void ModelArena::untrack_module_at_com_init(const ModuleIdent& module) {
  ModuleStackEntry popped = pop_module_checked(module);
  // The outermost module has no entry below it, so it is not added to any parent.
  if (module_stack.empty()) return;
  auto parent = modules_->take(module_stack.back().module);
  parent->sub_modules.push_back(popped.module);
}

// Only the component-init pop adds the module to its parent, so this pop just checks the ident.
void ModelArena::untrack_module_at_flow_init(const ModuleIdent& module) { pop_module_checked(module); }

void ModelArena::set_top_module(const ModuleIdent& module) {
  require_own(module);
  // Only one top module may be set per arena.
  if (top_module) fatal("top_module is already set");
  auto taken = modules_->take(module);
  top_module = module;
  taken->is_top_module = true;
}

std::string ModelArena::module_global_name(const ModuleIdent& module) {
  return modules_->get(module).module_ident.ident_base.abs_name();
}

const ModuleStackEntry& ModelArena::current_module_entry() const {
  if (module_stack.empty()) fatal("module trace stack is empty");
  return module_stack.back();
}

void ModelArena::register_pending_hcps(const ModuleIdent& module) {
  auto taken = modules_->take(module);
  // The queue is moved out and cleared so that it starts empty for the next module.
  std::vector<PendingHcp> pending = std::move(pending_hcps);
  pending_hcps.clear();
  // Each slot goes to the list for its hardware type and user flag.
  for (const PendingHcp& p : pending) taken->hcp_list(p.hw_type, p.is_user).push_slot(p.slot);
}

}  // namespace velora
