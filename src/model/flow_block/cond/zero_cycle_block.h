// What the zero-cycle kinds (zif, zelif / zelse, zstate, zcase) share. They
// offer no timed summary, and their own check passes: whether a chain or a
// switch assigns anything is known only when it is complete
// (`check_complete`). Content blocks (zif, zelif / zelse, zcase) take
// assignment nodes and zero-cycle sub-blocks and merge them when built.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/flow_block/common/flow_block_record.h"
#include "model/hw_component/common/assign_meta.h"

namespace velora {

/// Appends a direct assignment node ("flow-block basic nodes must be AsmNode"
/// otherwise).
void add_zero_cycle_node(FlowBlockBase& base, const NcpIdent& node);
/// Appends a zero-cycle sub-block (fatal `refusal` for any other).
void add_zero_cycle_sub(FlowBlockBase& base, const FlowBlockIdent& block, const char* refusal);
/// Whether the content holds an assignment: a direct assignment node or a
/// zero-cycle sub-block (which its own checks keep from being empty).
bool has_zero_cycle_content(const FlowBlockBase& base);
/// The result node once built; fatal `not_built` before.
std::optional<NcpIdent> built_result(const std::optional<NcpIdent>& result, const char* not_built);

template <FlowBlockType Type>
class ZeroCycleRecord : public FlowBlockRecord<Type> {
 public:
  NodeWrap summarize_as_block() const override { return FlowBlock::summarize_as_block(); }
  std::optional<std::string> check_prefinalize() const override { return std::nullopt; }

 protected:
  using FlowBlockRecord<Type>::FlowBlockRecord;
};

template <FlowBlockType Type>
class ZeroCycleContent : public ZeroCycleRecord<Type> {
 public:
  /// The block's own content, merged (set by the build).
  std::vector<AssignMeta> merged_metas;

  void add_element_in_flow_block(const NcpIdent& node) override { add_zero_cycle_node(this->base, node); }
  void add_sub_flow_block(const FlowBlockIdent& block) override {
    add_zero_cycle_sub(this->base, block, timed_sub_refusal());
  }

 protected:
  using ZeroCycleRecord<Type>::ZeroCycleRecord;
  /// The fatal refusal of a timed sub-block.
  virtual const char* timed_sub_refusal() const = 0;
  void merge_content(ModelArena& arena) { merged_metas = this->base.gen_unified_asm_meta_flat(arena); }
};

}  // namespace velora
