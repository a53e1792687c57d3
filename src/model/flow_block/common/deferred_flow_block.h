// Block kinds whose compilers are not written yet (none at present: every
// kind of the family list has its record and compiler).
//
// Such a kind already has its place in the arena and on the flow-block
// stack: its blocks are created
// as bare records (the kind's join policy and chain_master, no kind-specific
// fields), and opened, filled, validated and closed by the kind's own rules
// (which elements it accepts, its check_prefinalize texts, its "has not been
// built" messages), so the front end sees every kind behave as it will.
// Building one stops with the fatal error "<KIND> blocks cannot be built
// yet" (the kind's display text). Each kind gets its own record when its
// compiler arrives.
#pragma once

#include <optional>
#include <string>

#include "model/flow_block/common/flow_block_record.h"

namespace velora {

/// The element rules of a kind, as data.
struct DeferredKindRules {
  /// Refusal of direct assignment nodes; nullptr: accepted (AsmNode only).
  const char* no_asm_msg;
  enum class Sub : std::uint8_t { OneBody, BasicFlowOnly, TypeOnly, None } sub;
  /// The refusal text of the sub-block rule (the second body, a wrong join
  /// policy, a wrong type, any sub-block).
  const char* sub_msg;
  /// The only sub-block type of `TypeOnly`.
  FlowBlockType sub_type;
  enum class Con : std::uint8_t { Any, TypeOnly, Refused, NotSupported } con;
  /// The refusal text of `TypeOnly` / `Refused`.
  const char* con_msg;
  FlowBlockType con_type;
  /// "has not been built" text of the summary the kind offers; nullptr for
  /// the kinds that offer none.
  const char* not_built_msg;
  /// Whether that summary is `summarize_as_node` (else `summarize_as_block`).
  bool summary_is_node;
};
const DeferredKindRules& deferred_rules(FlowBlockType type);

/// The kind's check_prefinalize text for a block with these elements.
std::optional<std::string> deferred_check_prefinalize(FlowBlockType type, const FlowBlockBase& base);

/// A bare block of a kind still without a compiler (a sequence or a parallel
/// block for those two kinds), made with the kind's join policy and
/// chain_master. Fatal for the other kinds with records of their own: their
/// factories need the kind's arguments.
FlowBlockIdent make_flow_block_record(ModelArena& arena, FlowBlockType type, std::string_view name);

namespace deferred_detail {
[[noreturn]] [[gnu::cold]] void not_buildable(FlowBlockType type);
void add_element(FlowBlockType type, FlowBlockBase& base, const NcpIdent& node);
void add_sub(FlowBlockType type, FlowBlockBase& base, const FlowBlockIdent& block);
void add_con(FlowBlockType type, FlowBlockBase& base, const FlowBlockIdent& block);
[[noreturn]] [[gnu::cold]] void not_built(FlowBlockType type);
}  // namespace deferred_detail

template <FlowBlockType Type>
class DeferredFlowBlock final : public FlowBlockRecord<Type> {
 public:
  using FlowBlockRecord<Type>::base;

  DeferredFlowBlock() = default;
  explicit DeferredFlowBlock(std::string_view name) : FlowBlockRecord<Type>(name) {}

  void add_element_in_flow_block(const NcpIdent& node) override { deferred_detail::add_element(Type, base, node); }
  void add_sub_flow_block(const FlowBlockIdent& block) override { deferred_detail::add_sub(Type, base, block); }
  void add_con_flow_block(const FlowBlockIdent& block) override { deferred_detail::add_con(Type, base, block); }
  /// The kind's "has not been built" message, or "not supported".
  NodeWrap summarize_as_block() const override {
    const DeferredKindRules& r = deferred_rules(Type);
    if (r.summary_is_node || r.not_built_msg == nullptr) return FlowBlock::summarize_as_block();
    deferred_detail::not_built(Type);
  }
  std::optional<NcpIdent> summarize_as_node() const override {
    const DeferredKindRules& r = deferred_rules(Type);
    if (!r.summary_is_node || r.not_built_msg == nullptr) return FlowBlock::summarize_as_node();
    deferred_detail::not_built(Type);
  }
  std::optional<std::string> check_prefinalize() const override {
    return deferred_check_prefinalize(Type, base);
  }
  /// Fatal "<KIND> blocks cannot be built yet".
  void build_hw_component(ModelArena&) override { deferred_detail::not_buildable(Type); }
};

}  // namespace velora
