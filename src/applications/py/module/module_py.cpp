// `ModelArena` methods for modules and the module trace stack.
#include <string>

#include "applications/py/model/method_tables.h"
#include "backends/verilog/emit_checks.h"
#include "backends/verilog/verilog_name.h"

namespace velora::py {
namespace {

// A module's name becomes part of its file's name: one that would not give a
// plain file name is refused before the module is stored.
velora::ModuleIdent mk_module(Call& call, std::string_view name) {
  return call.model().mk_module(true, name, [](const velora::ModuleIdent& m) { velora::check_module_file_name(m); });
}

void set_top_module(Call& call, velora::ModuleIdent module_i) { call.model().set_top_module(module_i); }

void track_module_at_com_init(Call& call, velora::ModuleIdent module_i) {
  call.model().track_module_at_com_init(module_i);
}

void track_module_at_flow_init(Call& call, velora::ModuleIdent module_i) {
  call.model().track_module_at_flow_init(module_i);
}

void untrack_module_at_com_init(Call& call, velora::ModuleIdent module_i) {
  call.model().untrack_module_at_com_init(module_i);
}

void untrack_module_at_flow_init(Call& call, velora::ModuleIdent module_i) {
  call.model().untrack_module_at_flow_init(module_i);
}

// The module's name as the Verilog text writes it.
std::string module_verilog_name(Call& call, velora::ModuleIdent module_i) {
  return velora::verilog_name(call.model().module_global_name(module_i));
}

}  // namespace

void add_module_methods(MethodTable& t) {
  t.push_back(method<&mk_module, "mk_module", "name">());
  t.push_back(method<&set_top_module, "set_top_module", "module_i">());
  t.push_back(method<&track_module_at_com_init, "track_module_at_com_init", "module_i">());
  t.push_back(method<&track_module_at_flow_init, "track_module_at_flow_init", "module_i">());
  t.push_back(method<&untrack_module_at_com_init, "untrack_module_at_com_init", "module_i">());
  t.push_back(method<&untrack_module_at_flow_init, "untrack_module_at_flow_init", "module_i">());
  t.push_back(reentrant_method<&module_verilog_name, "module_verilog_name", "module_i">());
}

}  // namespace velora::py
