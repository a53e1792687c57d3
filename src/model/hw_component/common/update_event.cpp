#include "model/hw_component/common/update_event.h"

#include <array>
#include <type_traits>

#include "common/error.h"
#include "model/model_arena.h"
#include "model/hw_component/common/event_store.h"
#include "util/containers/small_vec.h"
#include "util/math/decimal.h"

namespace velora {

std::string_view ue_type_text(UeType t) {
  static constexpr std::array<std::string_view, 5> kTexts = {"UE_BASIC", "UE_GRP", "UE_COND", "UE_SWITCH",
                                                             "UE_UNTYPE"};
  return kTexts[static_cast<int>(t)];
}

std::string UpdateEventIdent::name() const {
  std::string out(ue_type_text(ue_type));
  out.push_back('_');
  append_decimal(out, global_id);
  return out;
}

bool is_joinable(const UeCommon& a, const UeCommon& b) {
  return a.priority == b.priority && a.clk_mode == b.clk_mode && a.clk_src == b.clk_src;
}

// Events nest as deeply as a design nests its conditional blocks, so the
// walks over an event's subtree keep their own stack instead of recursing.
// Each event contributes its own reads first, then its children in order
// (children are pushed in reverse so the first comes off the stack first):
// the same pre-order a recursive walk gives.
namespace {

using EventStack = SmallVec<UpdateEventIdent, 16>;

template <class Seq>
void push_reversed(const Seq& children, EventStack& stack) {
  for (std::size_t i = children.size(); i-- > 0;) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(children[i])>, OptUeIdent>) {
      if (children[i]) stack.push_back(*children[i]);
    } else {
      stack.push_back(children[i]);
    }
  }
}

void push_children(const UeBasic&, EventStack&) {}
void push_children(const UeGrp& e, EventStack& stack) { push_reversed(e.children, stack); }
void push_children(const UeCond& e, EventStack& stack) { push_reversed(e.ues, stack); }
void push_children(const UeSwitch& e, EventStack& stack) { push_reversed(e.sub_stmts, stack); }

void gather_own(const UeBasic& e, DepSink out) {
  out(e.src);
  if (e.common.clk_src) out(*e.common.clk_src);
}
void gather_own(const UeGrp&, DepSink) {}
void gather_own(const UeCond& e, DepSink out) {
  for (const auto& cond : e.conds)
    if (cond) out(*cond);
}
void gather_own(const UeSwitch& e, DepSink out) { out(e.selector); }

void remap_own(UeBasic& e, const HcpIdentMap& map) {
  remap_ident(e.src, map);
  e.remap_clk_src(map);
}
void remap_own(UeGrp& e, const HcpIdentMap& map) { e.remap_clk_src(map); }
void remap_own(UeCond& e, const HcpIdentMap& map) {
  for (auto& cond : e.conds)
    if (cond) remap_ident(*cond, map);
  e.remap_clk_src(map);
}
void remap_own(UeSwitch& e, const HcpIdentMap& map) {
  remap_ident(e.selector, map);
  e.remap_clk_src(map);
}

// Runs `step(next, stack)` on every event below `root`, in pre-order; the
// step handles the event and pushes its children.
template <class E, class Step>
void walk_below(const E& root, Step step) {
  EventStack stack;
  push_children(root, stack);
  while (!stack.empty()) {
    const UpdateEventIdent next = stack.back();
    stack.pop_back();
    step(next, stack);
  }
}

template <class E>
void gather_subtree(ModelArena& arena, const E& root, DepSink out) {
  gather_own(root, out);
  walk_below(root, [&](const UpdateEventIdent& next, EventStack& stack) {
    arena.visit_ue(next, [&](const auto& e) {
      gather_own(e, out);
      push_children(e, stack);
    });
  });
}

// Each event is taken out of its slot only while its own references are
// replaced; its children are visited after it has gone back.
template <class E>
void remap_subtree(ModelArena& arena, E& root, const HcpIdentMap& map) {
  remap_own(root, map);
  walk_below(root, [&](const UpdateEventIdent& next, EventStack& stack) {
    arena.take_ue(next, [&](auto& e) {
      remap_own(e, map);
      push_children(e, stack);
    });
  });
}

}  // namespace

// ---- UeBasic

// A leaf: its own reads, no walk.
void UeBasic::gather_dep_hcps(ModelArena&, DepSink out) const { gather_own(*this, out); }
void UeBasic::remap_dep_hcps(const HcpIdentMap& map, ModelArena&) { remap_own(*this, map); }

// ---- UeGrp

void UeGrp::gather_dep_hcps(ModelArena& arena, DepSink out) const { gather_subtree(arena, *this, out); }
void UeGrp::remap_dep_hcps(const HcpIdentMap& map, ModelArena& arena) { remap_subtree(arena, *this, map); }

// ---- UeCond

void UeCond::add_entry(std::optional<HcpIdent> cond, OptUeIdent ue) {
  if (is_last_occure) fatal("assertion failed: !self.is_last_occure");
  if (!cond) is_last_occure = true;
  conds.push_back(std::move(cond));
  ues.push_back(ue);
}

void UeCond::gather_dep_hcps(ModelArena& arena, DepSink out) const { gather_subtree(arena, *this, out); }
void UeCond::remap_dep_hcps(const HcpIdentMap& map, ModelArena& arena) { remap_subtree(arena, *this, map); }

// ---- UeSwitch

std::int32_t switch_matched_value(std::int32_t width, std::int32_t value) {
  if (value >= 0 || width >= 32) return value;
  return static_cast<std::int32_t>(value + (std::int64_t{1} << width));
}

void UeSwitch::gather_dep_hcps(ModelArena& arena, DepSink out) const { gather_subtree(arena, *this, out); }
void UeSwitch::remap_dep_hcps(const HcpIdentMap& map, ModelArena& arena) { remap_subtree(arena, *this, map); }

}  // namespace velora
