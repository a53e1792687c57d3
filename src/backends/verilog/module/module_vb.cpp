/*
 * Writes one module's Verilog by running five phase writers in a fixed order, each appending to
 * the same TextWriter. Every phase walks components through for_each_of_kind and asks the
 * component writers for a count (amt_*), then for each numbered line or block (gen_*), so each
 * component decides how many pieces it contributes. Sub-modules are reached by resolving each
 * ModuleIdent's handle through the arena's module store. Their IO wires supply both the
 * parent-side nets and the port connections.
 */
#include "backends/verilog/module/module_vb.h"

#include <string_view>
#include <vector>

#include "backends/verilog/hw_component/hcp_vb.h"
#include "backends/verilog/verilog_name.h"
#include "model/model_arena.h"
#include "model/hw_component/component_store.h"
#include "model/module/module_store.h"

namespace velora {
namespace {

// One past MemBlockIndexer in the kind enumeration. It is checked only by the assertion in
// init_module_vb, so reordering or inserting kinds before it stops the build there.
constexpr int kSortedKindsEnd = static_cast<int>(HwComponentType::MemBlockIndexer) + 1;

void write_header(TextWriter& out, std::string_view title) {
  out.write("    // ---- ");
  out.write(title);
  out.write(" ----\n");
}

/// Calls `f` on every component of `kind`: generated ones, then front-end ones.
template <class F>
void for_each_of_kind(const ModelArena& arena, const Module& module, HwComponentType kind, F&& f) {
  const auto k = static_cast<std::size_t>(kind);
  arena.hcps().for_each_ident(kind, module.internal_hcps[k], f);
  arena.hcps().for_each_ident(kind, module.user_hcps[k], f);
}

bool has_kind(const Module& module, HwComponentType kind) {
  const auto k = static_cast<std::size_t>(kind);
  return !module.internal_hcps[k].empty() || !module.user_hcps[k].empty();
}

// A separator is written before every line but the first, so the list ends without a trailing
// comma; one component may contribute several port lines.
void write_ports(TextWriter& out, const ModelArena& arena, const Module& module) {
  bool first = true;
  for_each_of_kind(arena, module, HwComponentType::IoWire, [&](const HcpIdent& hcp) {
    const std::size_t lines = amt_io_line_vb(arena, hcp);
    for (std::size_t i = 0; i < lines; ++i) {
      if (!first) out.write(",\n");
      first = false;
      out.write("    ");
      gen_io_line_vb(out, arena, hcp, i);
    }
  });
  // When there are no ports nothing is written, leaving an empty list between the parentheses.
  if (!first) out.write('\n');
}

void write_declarations(TextWriter& out, const ModelArena& arena, const Module& module) {
  for (int k = 0; k < kHwComponentTypeCount; ++k) {
    const auto kind = static_cast<HwComponentType>(k);
    // IO wires are already declared in the port list. Kinds without components are skipped so that
    // no header stands over an empty group, and kinds come in enumeration order.
    if (kind == HwComponentType::IoWire || !has_kind(module, kind)) continue;
    std::string title(printed(kind));
    title.append(" declarations");
    write_header(out, title);
    for_each_of_kind(arena, module, kind, [&](const HcpIdent& hcp) {
      const std::size_t lines = amt_init_line_vb(arena, hcp);
      for (std::size_t i = 0; i < lines; ++i) {
        gen_init_line_vb(out, arena, hcp, i);
        out.write('\n');
      }
    });
  }
}

void write_sub_module_nets(TextWriter& out, const ModelArena& arena, const Module& module) {
  for (const ModuleIdent& sub_i : module.sub_modules) {
    const Module& sub = arena.modules().get_linked(sub_i.ident_base.arena_handle);
    for_each_of_kind(arena, sub, HwComponentType::IoWire, [&](const HcpIdent& hcp) {
      // Only output ports get a net here; inputs are bound in write_instances to the text of
      // gen_agent_input_vb instead.
      if (arena.hcps().get_as<IoWire>(hcp, "gen_module_blk_vb").is_input) return;
      gen_parent_net_line_vb(out, arena, hcp);
      out.write('\n');
    });
  }
}

void write_blocks(TextWriter& out, const ModelArena& arena, const Module& module) {
  for (int k = 0; k < kHwComponentTypeCount; ++k) {
    // Every kind, IO wires included, is asked for procedural blocks, in enumeration order.
    for_each_of_kind(arena, module, static_cast<HwComponentType>(k), [&](const HcpIdent& hcp) {
      const std::size_t blocks = amt_procedure_blk_vb(arena, hcp);
      for (std::size_t i = 0; i < blocks; ++i) {
        gen_procedure_blk_vb(out, arena, hcp, i);
        out.write('\n');
      }
    });
  }
}

void write_instances(TextWriter& out, const ModelArena& arena, const Module& module) {
  for (const ModuleIdent& sub_i : module.sub_modules) {
    const Module& sub = arena.modules().get_linked(sub_i.ident_base.arena_handle);
    // The same name serves as the module type and the instance name.
    const std::string name = module_sim_name_vb(sub.module_ident);
    out.write(name);
    out.write("  ");
    out.write(name);
    out.write(" (\n");
    bool first = true;
    for_each_of_kind(arena, sub, HwComponentType::IoWire, [&](const HcpIdent& hcp) {
      const std::string port = gen_var_name_vb(arena, hcp);
      const bool is_input = arena.hcps().get_as<IoWire>(hcp, "gen_module_blk_vb").is_input;
      // An input port is bound to the parent-side text that gen_agent_input_vb gives; an output
      // port is bound to its own variable name.
      const std::string connection = is_input ? gen_agent_input_vb(arena, hcp) : port;
      if (!first) out.write(",\n");
      first = false;
      out.write("    .");
      out.write(port);
      out.write('(');
      out.write(connection);
      out.write(')');
    });
    if (!first) out.write('\n');
    out.write(");\n");
  }
}

}  // namespace

void init_module_vb(ModelArena& arena, const ModuleIdent& module) {
  static_assert(kSortedKindsEnd == 10, "pools of the kinds REG to MEM_BLOCK_INDEXER are sorted");
  // Pre-order over the tree, with an explicit stack so that depth costs no
  // native stack.
  std::vector<ModuleIdent> todo{module};
  // Children are pushed in reverse so the first child is popped next. For children A and B the
  // stack gets B, then A, and A's whole subtree is finished before B is visited.
  while (!todo.empty()) {
    const ModuleIdent current = todo.back();
    todo.pop_back();
    arena.sort_update_event_pool(current);
    const Module& m = arena.modules().get_linked(current.ident_base.arena_handle);
    todo.insert(todo.end(), m.sub_modules.rbegin(), m.sub_modules.rend());
  }
}

std::string module_sim_name_vb(const ModuleIdent& module) { return verilog_name(module.ident_base.abs_name()); }

std::string module_file_stem_vb(const ModuleIdent& module) {
  return verilog_file_stem(module.ident_base.abs_name());
}

void gen_module_blk_vb(const ModelArena& arena, const Module& module, TextWriter& out) {
  out.write(std::string_view(
      "////////////////////////////////////////////////////////////////////////////////\n"));
  out.write("// Phase 1 : module header & IO ports\n");
  out.write("module ");
  out.write(module_sim_name_vb(module.module_ident));
  out.write("(\n");
  write_ports(out, arena, module);
  out.write(");\n\n");

  write_header(out, "Phase 2 : signal declarations (reg / wire / localparam / mem)");
  write_declarations(out, arena, module);
  out.write('\n');

  write_header(out, "Phase 2.5 : sub-module output wire declarations");
  write_sub_module_nets(out, arena, module);

  write_header(out, "Phase 3 : always blocks & continuous assignments");
  write_blocks(out, arena, module);

  write_header(out, "Phase 4 : sub-module instantiations");
  write_instances(out, arena, module);

  write_header(out, "Phase 5 : endmodule");
  out.write("\nendmodule\n\n");
}

}  // namespace velora
