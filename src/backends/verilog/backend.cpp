/*
 * Emits Verilog for the model in three phases: cross-module IO routing, initialisation of the
 * update pools from the top module, then one .v file per module. Routing rewrites the model, so it
 * runs only while io_routed is unset and then sets it. The output names are checked before routing
 * and the port names after it. Files are written in the pre-order of DfsModuleIter. Each progress
 * line is flushed as it is written.
 */
#include "backends/verilog/backend.h"

#include <string>

#include "backends/common/routing.h"
#include "backends/verilog/emit_checks.h"
#include "backends/verilog/module/module_vb.h"
#include "common/error.h"
#include "util/file/file_writer.h"
#include "model/module/module_store.h"

namespace velora {
namespace {

void report(std::ostream& progress, std::string_view line) {
  progress << line;
  // Flushed so that each line shows before the long phase that follows it.
  progress.flush();
}

bool same_module(const ModuleIdent& a, const ModuleIdent& b) { return a == b; }

}  // namespace

// The sub-modules are pushed in reverse so the first one is popped next, which gives pre-order
// with siblings in listed order.
std::optional<ModuleIdent> DfsModuleIter::next_module(const ModelArena& arena) {
  if (stack_.empty()) return std::nullopt;
  ModuleIdent current = stack_.back();
  stack_.pop_back();
  const Module& m = arena.modules().get_linked(current.ident_base.arena_handle);
  stack_.insert(stack_.end(), m.sub_modules.rbegin(), m.sub_modules.rend());
  return current;
}

void emit_verilog(ModelArena& arena, std::string_view output_dir, std::string_view top_file_name,
                  std::ostream& progress) {
  check_output_names(arena, output_dir, top_file_name);
  // A model without a top module skips this check and fails later in routing instead.
  if (arena.top_module && !arena.flow_built) value_error("build_flow has not run on this model");

  report(progress, "[BackendVerilog] Phase 1: routing cross-module IO dependencies\n");
  if (!arena.io_routed) {
    // Routing rewrites the model, so it runs once; the checks before it
    // leave the model as it was when they refuse it.
    if (arena.top_module) check_reads(arena);
    route_and_remap_io_model(arena);
    route_glob_io_model(arena);
    arena.io_routed = true;
  }
  check_port_names(arena);
  report(progress, "[BackendVerilog] Phase 1: done\n");

  report(progress, "[BackendVerilog] Phase 2: initialising HCP update pools\n");
  const ModuleIdent top = *arena.top_module;  // routing has required it
  init_module_vb(arena, top);
  report(progress, "[BackendVerilog] Phase 2: done\n");

  std::string line = "[BackendVerilog] Phase 3: emitting Verilog to '";
  line.append(output_dir);
  line.append("'\n");
  report(progress, line);
  DfsModuleIter walk(top);
  while (std::optional<ModuleIdent> module = walk.next_module(arena)) {
    std::string path(output_dir);
    path.push_back('/');
    // The top module's file takes the caller's name, and every other module takes its stem from
    // module_file_stem_vb.
    if (same_module(*module, top)) {
      path.append(top_file_name);
    } else {
      path.append(module_file_stem_vb(*module));
    }
    path.append(".v");
    line = "[BackendVerilog] Phase 3:   writing ";
    line.append(path);
    line.push_back('\n');
    report(progress, line);

    // A file the system refuses to open or to write fails the emission
    // with the system's error; the files written before it are complete.
    try {
      FileWriter writer(path);
      gen_module_blk_vb(arena, arena.modules().get_linked(module->ident_base.arena_handle), writer);
      writer.close();
    } catch (const Error& e) {
      // Only OS errors are rewrapped, with the phase name in front and their errno kept; every
      // other error passes through unchanged.
      if (e.kind() != ErrorKind::Os) throw;
      std::string msg = "BackendVerilog::phase_emit \u2014 ";
      msg.append(e.what());
      os_error(e.os_errno(), std::move(msg));
    }
  }
  report(progress, "[BackendVerilog] Phase 3: done\n");
}

void BackendVerilog::emit(std::string_view output_dir, std::string_view top_file_name, std::ostream& progress) {
  emit_verilog(arena_, output_dir, top_file_name, progress);
}

}  // namespace velora
