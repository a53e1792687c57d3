// What every flow-block record holds besides its own fields.
//
// `FlowBlockRecord<Type>` gives a block kind its `FlowBlockBase` (made with the
// kind's join policy and chain_master from the kind list), the identifier
// plumbing the arena group needs, the stored summary and the standard
// `summarize_as_block`, which answers the summary once the block is built and
// fails with the kind's not-built message before. A kind writes only its own
// fields, its element rules, `check_prefinalize` and its compiler.
#pragma once

#include <optional>
#include <string_view>

#include "model/flow_block/common/flow_block.h"

namespace velora {

namespace flow_block_record_detail {
[[noreturn]] [[gnu::cold]] void not_built(const char* message);
}  // namespace flow_block_record_detail

template <FlowBlockType Type>
class FlowBlockRecord : public FlowBlock {
 public:
  static constexpr FlowBlockType kType = Type;

  FlowBlockBase base;
  /// Set by the block's compiler.
  std::optional<NodeWrap> summary;

  void set_arena_handle(const ArenaHandle& h, ModelId model) {
    base.ident.ident_base.arena_handle = h;
    base.ident.ident_base.set_model_id(model);
  }

  const FlowBlockBase& get_base() const override { return base; }
  FlowBlockBase& get_base_mut() override { return base; }

  /// The stored summary; before the build, fatal with `not_built_message()`.
  NodeWrap summarize_as_block() const override {
    if (!summary) flow_block_record_detail::not_built(not_built_message());
    return *summary;
  }

 protected:
  FlowBlockRecord() = default;
  explicit FlowBlockRecord(std::string_view name)
      : base(Type, kind_traits(Type).join_policy, name, kind_traits(Type).chain_master) {}

  /// The fatal message of `summarize_as_block` before the build.
  virtual const char* not_built_message() const { return "flow block has not been built"; }
};

}  // namespace velora
