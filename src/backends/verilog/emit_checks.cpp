// The refusals of emission (see emit_checks.h). Each check walks the module
// tree from the top module once, in depth-first pre-order, keeping a mark per
// module so that a module listed twice is walked once; names are compared in
// hash sets, so every check is linear in the size of the design.
#include "backends/verilog/emit_checks.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "backends/verilog/hw_component/hcp_vb.h"
#include "backends/verilog/module/module_vb.h"
#include "backends/verilog/verilog_name.h"
#include "common/error.h"
#include "model/hw_component/component_store.h"
#include "model/model_arena.h"
#include "model/module/module_store.h"
#include "util/containers/clear_for_reuse.h"

namespace velora {
namespace {

/// The longest file name the common file systems take, in bytes.
constexpr std::size_t kMaxFileNameBytes = 255;
constexpr std::string_view kFileSuffix = ".v";

/// A plain file name stem: portable file name characters only (letters,
/// digits, '.', '_', '-'), not starting with '-' (which tools take for an
/// option), short enough for the file system with ".v".
bool is_plain_file_stem(std::string_view stem) {
  if (stem.empty() || stem.front() == '-' || stem.size() + kFileSuffix.size() > kMaxFileNameBytes) return false;
  return std::all_of(stem.begin(), stem.end(), [](char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '.' ||
           ch == '_' || ch == '-';
  });
}

/// The modules under the top module (the top module included), in
/// depth-first pre-order; a module reached again is not walked again.
class ModulesUnderTop {
 public:
  explicit ModulesUnderTop(const ModelArena& arena) : reached_(arena.modules().size(), false) {
    if (!arena.top_module) return;
    std::vector<ModuleIdent> todo{*arena.top_module};
    while (!todo.empty()) {
      const ModuleIdent current = todo.back();
      todo.pop_back();
      const ArenaHandle handle = current.ident_base.arena_handle;
      if (handle.index >= reached_.size() || reached_[handle.index]) continue;
      reached_[handle.index] = true;
      order_.push_back(current);
      const Module& m = arena.modules().get_linked(handle);
      todo.insert(todo.end(), m.sub_modules.rbegin(), m.sub_modules.rend());
    }
  }

  const std::vector<ModuleIdent>& order() const { return order_; }
  bool contains(const ArenaHandle& module) const {
    return !module.is_nothing() && module.index < reached_.size() && reached_[module.index];
  }

 private:
  std::vector<bool> reached_;
  std::vector<ModuleIdent> order_;
};

/// Calls `f(ident)` for every component of `module` of the kinds `first` to
/// `last`, kind by kind, generated ones first.
template <class F>
void for_each_component(const ModelArena& arena, const Module& module, HwComponentType first, HwComponentType last,
                        F&& f) {
  for (int k = static_cast<int>(first); k <= static_cast<int>(last); ++k) {
    const auto kind = static_cast<HwComponentType>(k);
    arena.hcps().for_each_ident(kind, module.internal_hcps[k], f);
    arena.hcps().for_each_ident(kind, module.user_hcps[k], f);
  }
}

std::string global_name_of_module(const ModelArena& arena, const ArenaHandle& module) {
  if (module.is_nothing()) return "(no module)";
  return arena.modules().get_linked(module).module_ident.ident_base.abs_name();
}

// ---------------------------------------------------------------- port names

/// A design port: the marked component, its port name as given and as written.
struct DesignPort {
  HcpIdent component;
  std::string given;
};

[[noreturn]] [[gnu::cold]] void ports_clash(const DesignPort& a, const DesignPort& b, const std::string& written) {
  std::string msg = "port name clash: port '" + a.given + "' of ";
  a.component.ident_base.append_abs_name(msg);
  msg.append(" and port '" + b.given + "' of ");
  b.component.ident_base.append_abs_name(msg);
  msg.append(" are both written as \"" + written + "\"");
  value_error(std::move(msg));
}

[[noreturn]] [[gnu::cold]] void port_takes_a_name(const DesignPort& port, const std::string& written,
                                                  const std::string& owner) {
  std::string msg = "port name clash: port '" + port.given + "' of ";
  port.component.ident_base.append_abs_name(msg);
  msg.append(" is written as \"" + written + "\", which is also the Verilog name of " + owner);
  value_error(std::move(msg));
}

}  // namespace

void check_module_file_name(const ModuleIdent& module) {
  // The stem is encoded into portable characters, but a path separator in
  // a module name is refused rather than encoded: it names a place.
  const std::string name = module.ident_base.rel_name();
  if (name.find('/') != std::string_view::npos)
    value_error("module name '" + std::string(name) + "' holds a '/', which a file name cannot");
  const std::string file = module_file_stem_vb(module) + std::string(kFileSuffix);
  if (file.size() > kMaxFileNameBytes)
    value_error("module name '" + std::string(name) + "' gives a file name of " + std::to_string(file.size()) +
                " bytes, more than " + std::to_string(kMaxFileNameBytes) + ": '" + file + "'");
}

void check_output_names(const ModelArena& arena, std::string_view output_dir, std::string_view top_file_name) {
  if (output_dir.find('\0') != std::string_view::npos) value_error("output_dir contains a NUL character");
  if (top_file_name.find('\0') != std::string_view::npos) value_error("top_file_name contains a NUL character");
  if (!is_plain_file_stem(top_file_name))
    value_error("top_file_name '" + std::string(top_file_name) + "' is not a plain file name");
  const ModulesUnderTop modules(arena);
  for (const ModuleIdent& m : modules.order()) {
    if (m == *arena.top_module) continue;
    if (module_file_stem_vb(m) == top_file_name) {
      std::string msg = "top_file_name '" + std::string(top_file_name) + "' is the file name of module ";
      m.ident_base.append_abs_name(msg);
      value_error(std::move(msg));
    }
  }
}

void check_reads(ModelArena& arena) {
  const ModulesUnderTop modules(arena);
  HcpIdentSet deps;
  std::vector<HcpIdent> sorted;
  for (const ModuleIdent& reader : modules.order()) {
    const Module& m = arena.modules().get_linked(reader.ident_base.arena_handle);
    for_each_component(arena, m, HwComponentType::Reg, HwComponentType::Expression, [&](const HcpIdent& hcp) {
      // Nearly always every read is fine: look at them as they come, without
      // storing them. Only a component with a read to refuse gathers and
      // orders its reads, so that the first refused one is reported.
      bool fine = true;
      const auto check = [&](const HcpIdent& dep) {
        fine = fine && dep.ident_base.model_id() == arena.model_id() && dep.hw_type != HwComponentType::MemBlock &&
               dep.hw_type != HwComponentType::MemBlockIndexer && modules.contains(dep.parent_module);
      };
      arena.visit_hcp(hcp, [&](const auto& rec) { rec.gather_dep_hcps(arena, check); });
      if (fine) return;
      clear_for_reuse(deps);
      arena.visit_hcp(hcp, [&](const auto& rec) { rec.gather_dep_hcps(arena, deps); });
      sorted.assign(deps.begin(), deps.end());
      std::sort(sorted.begin(), sorted.end(), [](const HcpIdent& a, const HcpIdent& b) {
        return a.ident_base.global_id < b.ident_base.global_id;
      });
      for (const HcpIdent& dep : sorted) {
        // A signal that no file declares: a memory block, or a write element
        // (written as a write into its memory).
        arena.require_readable(dep, "emit");
        if (modules.contains(dep.parent_module)) continue;
        const std::string source = global_name_of_module(arena, dep.parent_module);
        std::string msg = "component ";
        dep.ident_base.append_abs_name(msg);
        msg.append(" of module " + source + " is read by ");
        hcp.ident_base.append_abs_name(msg);
        msg.append(" of module ");
        reader.ident_base.append_abs_name(msg);
        msg.append(", but " + source + " is not under the top module ");
        arena.top_module->ident_base.append_abs_name(msg);
        value_error(std::move(msg));
      }
    });
  }
}

void check_port_names(const ModelArena& arena) {
  if (!arena.top_module) return;
  const ModulesUnderTop modules(arena);

  // Every design port, by its written name.
  std::unordered_map<std::string, DesignPort> ports;
  for (const ModuleIdent& module : modules.order()) {
    const Module& m = arena.modules().get_linked(module.ident_base.arena_handle);
    for_each_component(arena, m, HwComponentType::Reg, HwComponentType::MemBlock, [&](const HcpIdent& hcp) {
      const OptIoMark& mark = arena.get_hcp_assign(hcp).io_mark;
      if (!mark) return;
      DesignPort port{hcp, std::string(mark->io_name())};
      std::string written = verilog_name(port.given);
      const auto [it, inserted] = ports.try_emplace(written, port);
      if (!inserted) ports_clash(it->second, port, written);
    });
  }

  // Every other name the top module declares: its components (but the
  // design ports), the nets of its sub-modules' outputs and its instances.
  const Module& top = arena.modules().get(*arena.top_module);
  const auto claim = [&](const std::string& written, const std::string& owner) {
    if (const auto it = ports.find(written); it != ports.end()) port_takes_a_name(it->second, written, owner);
  };
  for_each_component(arena, top, HwComponentType::Reg, HwComponentType::MemBlock, [&](const HcpIdent& hcp) {
    if (hcp.hw_type == HwComponentType::IoWire && arena.hcps().get_as<IoWire>(hcp, "emit").io_name) return;
    claim(gen_var_name_vb(arena, hcp), hcp.ident_base.abs_name());
  });
  for (const ModuleIdent& sub_i : top.sub_modules) {
    const Module& sub = arena.modules().get_linked(sub_i.ident_base.arena_handle);
    claim(module_sim_name_vb(sub.module_ident), sub.module_ident.ident_base.abs_name());
    for_each_component(arena, sub, HwComponentType::IoWire, HwComponentType::IoWire, [&](const HcpIdent& hcp) {
      if (!arena.hcps().get_as<IoWire>(hcp, "emit").is_input) claim(gen_var_name_vb(arena, hcp), hcp.ident_base.abs_name());
    });
  }
}

}  // namespace velora
