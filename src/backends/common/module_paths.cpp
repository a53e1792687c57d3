/*
 * Builds module paths by following each module's parent link: from a component's module up to the
 * top module, and from two modules up to their lowest common ancestor. Every climb goes through
 * Climb, which counts parent steps against the arena's module count and fails when a climb runs
 * longer. get_parent_module_ident fails when asked for the parent of a module that has none. Depth
 * levels decide where each climb stops, so links and depth levels that disagree end in one of
 * these errors instead of a wrong path.
 */
#include "backends/common/module_paths.h"

#include <string>

#include "common/error.h"
#include "model/model_arena.h"
#include "model/module/module_store.h"

namespace velora {

void append_quoted_module(std::string& out, const ModuleIdent& module) {
  out.push_back('"');
  module.ident_base.append_abs_name(out);
  out.append("\" (id ");
  out.append(std::to_string(module.ident_base.global_id));
  out.push_back(')');
}

namespace {

/// Counts parent steps so that parent links that loop (which no module
/// factory makes, but a damaged model could hold) end in an error instead of
/// an endless climb: a sound climb never takes more steps than there are
/// modules.
class Climb {
 public:
  explicit Climb(const ModelArena& arena) : arena_(arena), limit_(arena.modules().size()) {}

  ModuleIdent parent(const ModuleIdent& module) {
    // With 3 modules in the arena, the fourth parent call fails, while a sound climb from depth 2
    // takes only 2 steps.
    if (++steps_ > limit_) {
      std::string msg = "module parent links form a cycle through module ";
      append_quoted_module(msg, module);
      fatal(std::move(msg));
    }
    return get_parent_module_ident(arena_, module);
  }

 private:
  const ModelArena& arena_;
  std::size_t limit_;
  std::size_t steps_ = 0;
};

}  // namespace

ModuleIdent get_parent_module_ident(const ModelArena& arena, const ModuleIdent& module) {
  if (module.master_module_handle.is_nothing()) {
    std::string msg = "get_parent_module_ident: module ";
    append_quoted_module(msg, module);
    msg.append(" is a top module and has no parent \u2014 module tree / depth_level is inconsistent");
    fatal_not_equal(msg, "None", "Some(parent module)");
  }
  return arena.modules().get_linked(module.master_module_handle).module_ident;
}

ModulePath find_module_path_to_top_from_hcp(const ModelArena& arena, const HcpIdent& hcp) {
  ModuleIdent module = arena.modules().get_linked(hcp.parent_module).module_ident;
  ModulePath path;
  // One entry per level, from the module's depth down to the top at 0.
  path.reserve(module.depth_level + 1);
  path.push_back(module);
  Climb climb(arena);
  while (module.depth_level > 0) {
    module = climb.parent(module);
    path.push_back(module);
  }
  return path;
}

std::pair<ModulePath, ModulePath> find_common_ancestor_module_paths(const ModelArena& arena, const ModuleIdent& a,
                                                                    const ModuleIdent& b) {
  std::pair<ModulePath, ModulePath> paths;
  ModulePath& path_a = paths.first;
  ModulePath& path_b = paths.second;
  ModuleIdent x = a;
  ModuleIdent y = b;
  path_a.push_back(x);
  path_b.push_back(y);
  // Each side gets its own counter, so each side's climb is bounded on its own.
  Climb climb_a(arena);
  Climb climb_b(arena);
  while (x.depth_level > y.depth_level) {
    x = climb_a.parent(x);
    path_a.push_back(x);
  }
  while (y.depth_level > x.depth_level) {
    y = climb_b.parent(y);
    path_b.push_back(y);
  }
  // After levelling, both modules are at the same depth and climb in step until they meet. For
  // example, with a at depth 3 and b at depth 1, a climbs twice, then both climb together.
  while (!(x == y)) {
    // Two different modules both at depth 0 can never meet, and one more climb would fail with the
    // less telling top-module error of get_parent_module_ident.
    if (x.depth_level == 0 && y.depth_level == 0) {
      std::string msg = "find_common_ancestor_module_paths: modules ";
      append_quoted_module(msg, a);
      msg.append(" and ");
      append_quoted_module(msg, b);
      msg.append(" share no common ancestor \u2014 they are in different module trees");
      fatal(std::move(msg));
    }
    x = climb_a.parent(x);
    y = climb_b.parent(y);
    path_a.push_back(x);
    path_b.push_back(y);
  }
  return paths;
}

}  // namespace velora
