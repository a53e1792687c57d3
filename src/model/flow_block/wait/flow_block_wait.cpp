// Wait schematic (block global id G).
//
// 1. The wait node W is "sywait_{G}", a cycle-wait node of the block's cycle
//    count, or "scwait_{G}", a condition-wait node over the block's
//    condition and slice.
// 2. W gets the block's control nodes and is entered from outside (by the
//    parent, and by the block's start control node when it has one); it is
//    the block's entry and exit, finalised by the parent.
// 3. The summary's cycle count is W's (the wait count for a cycle wait
//    without hold or reset), and not fixed when the block can also be
//    started by its start control node, as for every other block.
#include "model/flow_block/wait/flow_block_wait.h"

#include <string>

#include "common/error.h"
#include "model/flow_block/common/flow_block_store.h"
#include "model/flow_block/cond/cond_common.h"
#include "model/hw_component/sp_reg/ctrl_hw.h"
#include "model/model_arena.h"
#include "model/nodes/ncp_node.h"

namespace velora {

VELORA_FLOW_BLOCK_GROUP(Wait, FlowBlockWait)

namespace {
constexpr const char* kNoSub = "wait block accepts no sub-blocks";
constexpr const char* kNoCon = "wait block does not support con blocks";
}  // namespace

void FlowBlockWait::add_element_in_flow_block(const NcpIdent&) { fatal("wait block accepts no direct nodes"); }

void FlowBlockWait::add_sub_flow_block(const FlowBlockIdent&) { fatal(kNoSub); }

std::optional<std::string> FlowBlockWait::check_prefinalize() const {
  if (!base.sub_blocks_i.empty()) return std::string(kNoSub);
  if (!base.con_blocks_i.empty()) return std::string(kNoCon);
  return std::nullopt;
}

void FlowBlockWait::build_hw_component(ModelArena& arena) {
  if (!base.sub_blocks_i.empty()) fatal(kNoSub);
  if (!base.con_blocks_i.empty()) fatal(kNoCon);
  const std::string gid = std::to_string(base.ident.ident_base.global_id);

  NcpIdent wait;
  if (const Cycles* c = std::get_if<Cycles>(&kind)) {
    wait = arena.make_wait_cycle_node(false, "sywait_" + gid, c->count);
  } else {
    const Cond& w = std::get<Cond>(kind);
    wait = arena.make_wait_cond_node(false, "scwait_" + gid, w.signal, w.slice.start, w.slice.stop);
  }
  NcpNode& node = arena.get_ncp_node_mut(wait);
  node.fill_ext_node(base.ext_nodes, false);
  std::int32_t cycle = node.get_cycle_used();
  if (std::optional<NcpIdent> start = base.int_start_node()) {
    node.add_depend_node(*start, {});
    cycle = IN_CONSIST_CYCLE_USED;
  }
  base.generated_nodes.push_back(wait);
  arena.assign_ncp_node(wait, true, false);
  summary.emplace(std::vector<NcpIdent>{wait}, wait, cycle);
}

FlowBlockIdent make_flow_block_scwait(ModelArena& arena, std::string_view name, const HcpIdent& cond,
                                      const OptSlice& cond_slice) {
  check_block_cond(arena, name, cond, cond_slice);
  const Slice bits = resolve_opt_slice(cond_slice, ctrl_hw::width_of(arena, cond));
  return arena.blocks().insert(FlowBlockWait(name, FlowBlockWait::Cond{cond, bits}));
}

FlowBlockIdent make_flow_block_sywait(ModelArena& arena, std::string_view name, std::int32_t cycle) {
  if (cycle < 1) value_error("sywait cycle must be positive, got " + std::to_string(cycle));
  check_name_len(name);
  return arena.blocks().insert(FlowBlockWait(name, FlowBlockWait::Cycles{cycle}));
}

}  // namespace velora
