/*
 * Default behaviour for FlowBlock. Operations a kind does not override stop with a fatal error
 * naming the operation. The checks return nothing, and the ext-source step does nothing.
 * add_closed_child routes a closed child by its join policy.
 */
#include "model/flow_block/common/flow_block.h"

#include <string>

#include "common/error.h"
#include "model/flow_block/common/flow_block_record.h"

namespace velora {

void FlowBlock::add_con_flow_block(const FlowBlockIdent&) {
  fatal("add_con_flow_block: not supported by this block type");
}

HcpIdent FlowBlock::get_loop_id_expr_i() const { fatal("get_loop_id_expr_i: not supported by this block type"); }

NodeWrap FlowBlock::summarize_as_block() const { fatal("summarize_as_block: not supported by this block type"); }

std::optional<NcpIdent> FlowBlock::summarize_as_node() const {
  fatal("summarize_as_node: not supported by this block type");
}

void FlowBlock::add_closed_child(ModelArena&, const FlowBlockIdent& child) {
  // A ConFlow child goes to add_con_flow_block, which is fatal unless the kind overrides it. Every
  // other join policy goes to add_sub_flow_block.
  if (child.join_policy == FlowBlockJoinPolicy::ConFlow)
    add_con_flow_block(child);
  else
    add_sub_flow_block(child);
}

std::optional<std::string> FlowBlock::check_complete(const ModelArena&) const { return std::nullopt; }

std::optional<std::string> FlowBlock::placement_problem(const FlowBlockStackEntry*) const { return std::nullopt; }

void FlowBlock::adopt_ext_sources(ModelArena&) {}

namespace flow_block_record_detail {
void not_built(const char* message) { fatal(message); }
}  // namespace flow_block_record_detail

void expect_asm_node(const NcpIdent& node, const char* message) {
  // The fatal text pairs the caller's message with the node's actual type and the Asm type.
  if (node.node_type != NodeType::Asm)
    fatal_not_equal(message, variant_name(node.node_type), variant_name(NodeType::Asm));
}

}  // namespace velora
