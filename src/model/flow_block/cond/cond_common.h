// What the conditional block kinds share: the condition of a block, the
// condition chain of if/elif/else, the cycle count of a choice, the test for
// zero-cycle content, and the texts of their refusals.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/common/identifier.h"
#include "model/flow_block/common/flow_block.h"
#include "model/flow_block/common/flow_block_store.h"
#include "model/hw_component/common/assign_meta.h"
#include "model/hw_component/common/slice.h"
#include "model/model_arena.h"

namespace velora {

class ModelArena;

/// The condition of a new block: checks that `cond` (narrowed by `slice`) is
/// one bit wide and belongs to this model, then resolves the slice
/// ("{name}_CONDSLICE" when it narrows the signal). Nothing is created when
/// a check fails.
HcpIdent make_block_cond(ModelArena& arena, std::string_view name, const HcpIdent& cond, const OptSlice& slice);
/// The checks of `make_block_cond` alone (the block name, then the
/// condition), for a block that keeps the slice itself.
void check_block_cond(const ModelArena& arena, std::string_view name, const HcpIdent& cond, const OptSlice& slice);

/// The signal N that is 1 while no branch of an if/elif/else chain so far
/// was taken, and the branch conditions it yields.
///
/// Started on the head's condition C: N = "{prefix}_not_cond_{G}" = ~C.
/// `step` gives continuation i its branch condition: Ci AND N
/// ("node_logic_expr"; Ci alone while N is absent), after which N takes
/// "{prefix}_not_elif_{G}_{i}" = ~Ci into its AND; an else branch takes N
/// itself and ends the chain (N becomes absent).
class CondChain {
 public:
  CondChain(ModelArena& arena, std::string_view prefix, std::uint64_t gid, const HcpIdent& head_cond);

  HcpIdent step(std::size_t i, const std::optional<HcpIdent>& cond);
  /// N, absent once an else branch was stepped.
  const std::optional<HcpIdent>& none_taken() const { return none_taken_; }

 private:
  ModelArena& arena_;
  std::string prefix_;
  std::uint64_t gid_;
  std::optional<HcpIdent> none_taken_;
};

/// The cycle counts of the ways through a block that chooses: their common
/// value, or IN_CONSIST_CYCLE_USED when they differ or one is not fixed.
class CycleSamples {
 public:
  void add(std::int32_t cycle);
  /// Fatal "assertion failed: !self.samples.is_empty()" without samples.
  std::int32_t common() const;

 private:
  std::int32_t first_ = 0;
  bool any_ = false;
  bool same_ = true;
};

/// The refusal of a zero-cycle block as the body of `holder` ("cond block",
/// ...), or nothing when `body` is not zero-cycle.
std::optional<std::string> zero_cycle_body_problem(std::string_view holder, const FlowBlockIdent& body);

/// Fatal `message` (an equality test on the type) unless `block` is of kind
/// `expected`.
void expect_block_kind(const FlowBlockIdent& block, FlowBlockType expected, const char* message);

/// "{family} chain '{head}' already ended with its {else_word}; no
/// continuation can follow it"
[[noreturn]] void refuse_after_else(std::string_view family, const FlowBlockIdent& head, std::string_view else_word);

/// Refuses (ValueError) a continuation `child` handed to a chain head whose
/// last continuation is its else (an `Elif` record without condition).
template <class Elif>
void refuse_continuation_after_else(const ModelArena& arena, const FlowBlockBase& head, const FlowBlockIdent& child,
                                    std::string_view family, std::string_view else_word) {
  if (child.join_policy != FlowBlockJoinPolicy::ConFlow || head.con_blocks_i.empty()) return;
  if (!arena.blocks().get_as<Elif>(head.con_blocks_i.back(), "add_con_flow_block").cond)
    refuse_after_else(family, head.ident, else_word);
}

/// The assignment node "{name}" that stands for a zero-cycle block in its
/// parent: it carries `metas` and the block's control nodes (so hold and
/// reset stop it like any other assignment). Without metas the fatal
/// `no_assignment_text(what, block)`: the checks that refuse such a block
/// were skipped.
NcpIdent make_zero_cycle_result(ModelArena& arena, const FlowBlockBase& block, std::string name,
                                std::vector<AssignMeta> metas, std::string_view what);

/// "{what} '{name}' has no assignment"
std::string no_assignment_text(std::string_view what, const FlowBlockIdent& block);

/// Whether a continuation closed inside `parent` has no head to continue:
/// outside every block, or inside the body of a head of its family (still
/// open, not yet lazily closed). Other parents refuse it by their own rules.
bool continuation_misplaced(const FlowBlockStackEntry* parent, FlowBlockType head_type);

/// "{kinds} block '{name}' {rule}": a branch or continuation closed where it
/// cannot be what it is.
std::string misplaced_text(std::string_view kinds, const FlowBlockIdent& block, std::string_view rule);

}  // namespace velora
