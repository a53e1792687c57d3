// Module compilation.
//
// `build_flow` takes the top module out of its group and compiles it:
// first the design-wide "clk" and "mrst" input wires (their defaults
// disabled, so nothing but the port drives them) and the start node "start",
// which fires once after the master reset, clocked through "start_clk";
// then each module, from the top module down in depth-first pre-order:
//   1. every outermost flow block gets "clk" as its clock source and "mrst"
//      as its master-reset source and is built; a zero-cycle block's
//      assignment node is dry-assigned, any other block's entry nodes are
//      entered from the start node;
//   2. the loose assignment nodes are clocked by "clk" directly and
//      dry-assigned;
//   3. complex components other than arbiters are built;
//   4. the components created so far join the module, then every register
//      gets its reset and every wire its default, and those join it too.
// The module being compiled stays out of its group meanwhile; everything
// created for it arrives through the arena's pending components, because the
// module trace stack names it in stage FlowBlockBuild. Sub-modules are
// compiled one after the other from an explicit work list, so a deep module
// hierarchy costs no C stack.
// Once the flow blocks of every module are compiled, the pipeline entrances
// get their deferred final assignment (pipeline_entrances.h), each with its
// own module current. Arbiters are built last: a pipeline block in any module may set the master acknowledge of
// an arbiter of any other module. Each is built with its own module current
// (in stage FlowBlockBuild), and what it generates joins that module. Its
// wires already have their defaults (the lowest priority), so the events the
// build adds simply take precedence.
#include "model/module/build_flow.h"

#include <string>
#include <vector>

#include "common/error.h"
#include "model/complex_hardware/common/ccp_base.h"
#include "model/flow_block/common/flow_block.h"
#include "model/flow_block/pipeline/pipeline_entrances.h"
#include "model/hw_component/component_store.h"
#include "model/model_arena.h"
#include "model/module/module_store.h"
#include "model/nodes/ncp_node.h"
#include "model/nodes/node_store.h"

namespace velora {

namespace {

/// The components created while `module` was current join it.
void register_pending_into(ModelArena& arena, Module& module) {
  std::vector<PendingHcp> pending = std::move(arena.pending_hcps);
  arena.pending_hcps.clear();
  for (const PendingHcp& p : pending) module.hcp_list(p.hw_type, p.is_user).push_slot(p.slot);
}

void pop_module_stack(ModelArena& arena) {
  if (arena.module_stack.empty()) fatal("module trace stack is empty");
  arena.module_stack.pop_back();
}

/// A 1-bit generated input port named like the wire, with no default.
HcpIdent make_input_port_wire(ModelArena& arena, std::string_view name) {
  const HcpIdent wire = arena.make_wire(false, name, 1);
  arena.mark_as_io(wire, true, name);
  arena.hcps().take_as<Wire>(wire, "build_flow")->default_enabled = false;
  return wire;
}

void build_outermost_block(ModelArena& arena, const FlowBlockIdent& block, const NcpIdent& start,
                           const HcpIdent& clk, const HcpIdent& mrst) {
  arena.take_flow_block(block, [&](FlowBlock& b) { b.get_base_mut().clk_srcs.push_back(clk); });
  arena.take_flow_block(block, [&](FlowBlock& b) { b.get_base_mut().mrst_srcs.push_back(mrst); });
  arena.build_hw_master(block);
  if (block.join_policy == FlowBlockJoinPolicy::BasicNodeFlow) {
    const std::optional<NcpIdent> node = arena.take_flow_block(block, [](FlowBlock& b) { return b.summarize_as_node(); });
    const std::string_view got = node ? variant_name(node->node_type) : std::string_view("None");
    if (!node || node->node_type != NodeType::Asm)
      fatal_not_equal("BasicNodeFlow summarize_as_node must return an AsmNode", got, variant_name(NodeType::Asm));
    arena.dry_assign_asm_node(*node);
    return;
  }
  const NodeWrap wrap = arena.take_flow_block(block, [](FlowBlock& b) { return b.summarize_as_block(); });
  for (const NcpIdent& entry : wrap.entry_nodes()) arena.get_ncp_node_mut(entry).add_depend_node(start, {});
  for (const NcpIdent& entry : wrap.entry_nodes()) arena.assign_ncp_node(entry, false, true);
}

/// Steps 1 to 8 for one module; sub-modules are the caller's. The module's
/// arbiters are appended to `arbiters` instead of being built.
void compile_module(Module& module, ModelArena& arena, const NcpIdent& start, const HcpIdent& clk,
                    const HcpIdent& mrst, std::vector<CcpIdent>& arbiters) {
  arena.module_stack.push_back({module.module_ident, ModuleInitStage::FlowBlockBuild});

  for (std::size_t i = 0; i < module.flow_blocks.size(); ++i)
    build_outermost_block(arena, module.flow_blocks[i], start, clk, mrst);

  for (const NcpList::Entry& entry : module.basic_nodes_i) {
    if (entry.node_type != NodeType::Asm)
      fatal_not_equal("basic_nodes_i must contain only AsmNodes", variant_name(entry.node_type),
                      variant_name(NodeType::Asm));
    const NcpIdent node = arena.nodes().ident_at(NodeType::Asm, entry.slot);
    arena.set_asm_node_clk_src_direct(node, clk);
    arena.apply_asm_node_pending_pre_cond(node);
    arena.dry_assign_asm_node(node);
  }

  const std::vector<CcpIdent> ccps = module.ccps;
  for (const CcpIdent& ccp : ccps) {
    if (ccp.ccp_type == CcpType::Arb)
      arbiters.push_back(ccp);
    else
      arena.take_ccp(ccp, [&](CcpBase& c) { c.build(arena); });
  }

  pop_module_stack(arena);
  register_pending_into(arena, module);
  arena.module_stack.push_back({module.module_ident, ModuleInitStage::FlowBlockBuild});

  for (const auto* list : {&module.internal_hcps, &module.user_hcps})
    arena.hcps().for_each_ident(HwComponentType::Reg, (*list)[static_cast<int>(HwComponentType::Reg)],
                                [&](const HcpIdent& reg) {
                                  arena.hcps().take_as<Reg>(reg, "build_flow")->try_build_reset(clk, mrst, arena);
                                });
  for (const auto* list : {&module.internal_hcps, &module.user_hcps})
    arena.hcps().for_each_ident(HwComponentType::Wire, (*list)[static_cast<int>(HwComponentType::Wire)],
                                [&](const HcpIdent& wire) {
                                  arena.hcps().take_as<Wire>(wire, "build_flow")->try_build_default(arena);
                                });

  pop_module_stack(arena);
  register_pending_into(arena, module);
}

/// Runs `work` with the module of handle `module` current; what it makes
/// joins that module (`root`, which is out of its group, or one found in the
/// group).
void in_module(ModelArena& arena, Module& root, const ArenaHandle& module, FunctionRef<void()> work) {
  const auto run_in = [&](Module& m) {
    arena.module_stack.push_back({m.module_ident, ModuleInitStage::FlowBlockBuild});
    work();
    pop_module_stack(arena);
    register_pending_into(arena, m);
  };
  if (module == root.module_ident.ident_base.arena_handle) {
    run_in(root);
    return;
  }
  auto taken = arena.modules().take_linked(module);
  run_in(*taken);
}

}  // namespace

void build_flow_base(Module& module, ModelArena& arena, const NcpIdent& start, const HcpIdent& clk,
                     const HcpIdent& mrst) {
  // A module listed twice, or below itself, would be compiled again (or
  // forever); it is refused when it is reached the second time.
  std::vector<bool> reached(arena.modules().size(), false);
  const auto mark_reached = [&](const ModuleIdent& m) {
    const std::size_t index = static_cast<std::size_t>(m.ident_base.arena_handle.index);
    if (index < reached.size()) {
      if (reached[index]) {
        std::string msg = "build_flow: module ";
        m.ident_base.append_abs_name(msg);
        msg.append(" is reached twice in the module hierarchy");
        fatal(std::move(msg));
      }
      reached[index] = true;
    }
  };
  std::vector<CcpIdent> arbiters;
  mark_reached(module.module_ident);
  compile_module(module, arena, start, clk, mrst, arbiters);
  std::vector<ModuleIdent> todo(module.sub_modules.rbegin(), module.sub_modules.rend());
  while (!todo.empty()) {
    const ModuleIdent sub = todo.back();
    todo.pop_back();
    mark_reached(sub);
    auto taken = arena.modules().take(sub);
    compile_module(*taken, arena, start, clk, mrst, arbiters);
    todo.insert(todo.end(), taken->sub_modules.rbegin(), taken->sub_modules.rend());
  }
  assign_pipeline_entrances(arena, [&](const ModuleIdent& m, FunctionRef<void()> work) {
    in_module(arena, module, m.ident_base.arena_handle, work);
  });
  for (const CcpIdent& arbiter : arbiters)
    in_module(arena, module, arbiter.parent_module, [&] { arena.take_ccp(arbiter, [&](CcpBase& c) { c.build(arena); }); });
}

void build_flow_as_top_module(Module& module, ModelArena& arena) {
  if (module.start_node) fatal("top module start node must not be set before build_flow");
  arena.module_stack.push_back({module.module_ident, ModuleInitStage::FlowBlockBuild});
  const HcpIdent clk = make_input_port_wire(arena, "clk");
  const HcpIdent mrst = make_input_port_wire(arena, "mrst");
  const NcpIdent start = arena.make_start_node("start", mrst);
  const NcpIdent start_clk = arena.make_opr_node("start_clk", clk);
  arena.get_ncp_node_mut(start).set_clk_node(start_clk);
  arena.assign_ncp_node(start, true, true);
  module.start_node = start;
  pop_module_stack(arena);
  build_flow_base(module, arena, start, clk, mrst);
}

void ModelArena::build_flow() {
  if (!top_module) fatal("build_flow: no top module set");
  // A block still on the stack has not joined any module: compiling now
  // would silently leave its assignments out of the design.
  if (!flow_block_stack.empty())
    value_error("build_flow: " + std::to_string(flow_block_stack.size()) +
                " flow block(s) not yet closed; close every block and call finalize_flow_procedure first");
  auto top = modules().take(*top_module);
  build_flow_as_top_module(*top, *this);
  flow_built = true;
}

}  // namespace velora
