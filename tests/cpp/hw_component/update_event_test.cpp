/*
 * Tests the update events kept in a ModelArena: how basic, conditional, switch and group events
 * are built, which inputs the builders refuse with a fatal message, when two events are joinable,
 * how a component's update pool sorts them, and how the dependency walks gather and remap the
 * components an event reads. Each test runs on the UpdateEvents fixture, whose set-up calls
 * ArenaTest::SetUp before making its components, so "top" is tracked and the priority controller
 * is in Auto. Failures are read back as text through fatal_message. The DeepEvents tests build
 * chains hundreds of thousands of levels deep to check the walks do not grow the native stack.
 */
#include "model/hw_component/common/update_event.h"

#include <gtest/gtest.h>

#include <vector>

#include "hw_test_support.h"

namespace velora {
namespace {

using hw_test::ArenaTest;
using hw_test::not_equal_heading;

class UpdateEvents : public ArenaTest {
 protected:
  // The base set-up runs first so the five components are made with "top" already tracked. src and
  // des are 8 bits wide and clk, c1 and c2 are 1 bit, which matches the [0, 8) slices and
  // single-bit conditions used below.
  void SetUp() override {
    ArenaTest::SetUp();
    src = arena.make_wire(true, "src", 8);
    des = arena.make_reg(true, "des", 8);
    clk = arena.make_wire(true, "clk", 1);
    c1 = arena.make_wire(true, "c1", 1);
    c2 = arena.make_wire(true, "c2", 1);
  }
  std::vector<std::int32_t> pool_priorities(const HcpIdent& id) const {
    std::vector<std::int32_t> out;
    for (const UpdateEventIdent& ue : pool(id)) out.push_back(arena.get_ue_common(ue).priority);
    return out;
  }
  HcpIdent src, des, clk, c1, c2;
};

// The compact optional identifier of event clock sources: equality as for
// std::optional, and (regression) the presence flag lives in the
// identifier's tail padding, so writing a whole identifier into the value
// must not clear or set it.
TEST_F(UpdateEvents, CompactOptionalIdentifierBehavesAsAnOptional) {
  // The cases compare the compact type with itself, with a bare HcpIdent, with std::optional and
  // with std::nullopt. A bare identifier compares equal only to a present value that holds it.
  const OptHcpIdent none;
  const OptHcpIdent some_src(src), some_clk(clk);
  const std::optional<HcpIdent> std_src(src);
  struct Case {
    const char* what;
    bool equal, expected;
  } cases[] = {
      {"absent == absent", none == OptHcpIdent(std::nullopt), true},
      {"absent == present", none == some_src, false},
      {"present == same", some_src == OptHcpIdent(src), true},
      {"present == other", some_src == some_clk, false},
      {"present == identifier", some_src == src, true},
      {"absent == identifier", none == src, false},
      {"present == std::optional", some_src == std_src, true},
      {"absent == nullopt", none == std::nullopt, true},
      {"present == nullopt", some_src == std::nullopt, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.equal, c.expected) << c.what;

  // Assigning through the dereference writes a whole identifier, which is what could overwrite a
  // presence flag kept in tail padding.
  OptHcpIdent v(src);
  *v = clk;  // replaces the value in place
  // After that whole-identifier write the flag must still read present, and the value must be clk.
  EXPECT_TRUE(v.has_value());
  EXPECT_EQ(v, clk);
  EXPECT_EQ(std::optional<HcpIdent>(v), std::optional<HcpIdent>(clk));
  v.reset();
  EXPECT_FALSE(v.has_value());
  EXPECT_EQ(std::optional<HcpIdent>(v), std::nullopt);
  // Assigning a present std::optional after reset makes the value present again.
  v = std_src;
  EXPECT_EQ(v, src);

  // The same padding check inside UeCommon: after *clk_src is overwritten, the priority and
  // clk_mode set before it must keep their values.
  UeCommon common;
  common.priority = 42;
  common.clk_mode = ClockMode::PosEdge;
  common.clk_src = clk;
  *common.clk_src = src;
  EXPECT_EQ(common.clk_src, src);
  EXPECT_EQ(common.priority, 42);
  EXPECT_EQ(common.clk_mode, ClockMode::PosEdge);
}

TEST_F(UpdateEvents, IdentifierNameIsKindTextAndGlobalId) {
  UpdateEventIdent ue = free_event(src, 8, 10);
  EXPECT_EQ(ue.ue_type, UeType::UE_BASIC);
  // The name is the kind text, an underscore and global_id, e.g. global_id 7 gives "UE_BASIC_7".
  EXPECT_EQ(ue.name(), "UE_BASIC_" + std::to_string(ue.global_id));
  UpdateEventIdent wrapped = arena.make_ue_add_dis(c1, std::nullopt, ue);
  EXPECT_EQ(wrapped.name(), "UE_COND_" + std::to_string(wrapped.global_id));
  EXPECT_EQ(wrapped.global_id, ue.global_id + 1);  // ids come from the shared counter
  EXPECT_EQ(basic(ue).ident, ue);                   // the stored identifier has the handle
  // A default identifier has kind Untype and id 0.
  EXPECT_EQ(UpdateEventIdent().name(), "UE_UNTYPE_0");
}

TEST_F(UpdateEvents, MakeUeBasicRecordsRangesPriorityAndClocking) {
  // The arguments are source, destination slice bounds, source slice bounds, priority, mode, the
  // current-priority flag and clock. Here source bits [0, 4) go to destination bits [2, 6), both 4
  // wide. The sub-priority starts at 0.
  UpdateEventIdent ue = arena.make_ue_basic(src, 2, 6, 0, 4, 33, ClockMode::PosEdge, false, clk);
  const UeBasic& e = basic(ue);
  EXPECT_EQ(e.src, src);
  EXPECT_EQ(e.des_slice, (Slice{2, 6}));
  EXPECT_EQ(e.src_slice, (Slice{0, 4}));
  EXPECT_EQ(e.get_priority(), 33);
  EXPECT_EQ(e.get_sub_priority(), 0);
  EXPECT_EQ(e.get_type(), UeType::UE_BASIC);
  EXPECT_EQ(e.get_clk_mode(), ClockMode::PosEdge);
  EXPECT_EQ(e.get_clk_src_i(), clk);
  EXPECT_TRUE(e.is_leaf());
}

TEST_F(UpdateEvents, MakeUeBasicCanTakeTheCurrentPriority) {
  // With the controller in Manual(77) and the flag set, the priority argument 5 is ignored and 77
  // is stored. TearDown returns the controller to Auto.
  set_asm_pri_to_manual(77);
  UpdateEventIdent ue = arena.make_ue_basic(src, 0, 8, 0, 8, 5, ClockMode::ClkFree, true, std::nullopt);
  EXPECT_EQ(arena.get_ue_common(ue).priority, 77);
}

TEST_F(UpdateEvents, ClkFreeWithClockSourceFailsEdgeWithoutSourceIsAccepted) {
  // ClkFree together with a clock source is refused. An edge mode without a source is accepted and
  // stores no source.
  EXPECT_EQ(fatal_message([&] { arena.make_ue_basic(src, 0, 8, 0, 8, 10, ClockMode::ClkFree, false, clk); }),
            "make_ue_*: clk_src must be None when clk_mode is ClkFree");
  UpdateEventIdent ue = arena.make_ue_basic(src, 0, 8, 0, 8, 10, ClockMode::PosEdge, false, std::nullopt);
  EXPECT_FALSE(arena.get_ue_common(ue).clk_src.has_value());
}

TEST_F(UpdateEvents, AddDisWithOneConditionWrapsTheInnerEventAndCopiesItsClocking) {
  // Only the second condition is given, so the wrapper holds that one condition, one child and no
  // else entry. It inherits priority 21, PosEdge and clk from the inner event.
  UpdateEventIdent inner = arena.make_ue_basic(src, 0, 8, 0, 8, 21, ClockMode::PosEdge, false, clk);
  UpdateEventIdent ue = arena.make_ue_add_dis(std::nullopt, c2, inner);
  const UeCond& e = cond(ue);
  ASSERT_EQ(e.conds.size(), 1u);
  EXPECT_EQ(e.conds[0], c2);
  EXPECT_EQ(e.ues[0], inner);
  EXPECT_FALSE(e.is_last_occure);
  EXPECT_EQ(e.get_priority(), 21);
  EXPECT_EQ(e.get_clk_mode(), ClockMode::PosEdge);
  EXPECT_EQ(e.get_clk_src_i(), clk);
  EXPECT_EQ(e.get_sub_priority(), 0);
  EXPECT_FALSE(e.is_leaf());
}

TEST_F(UpdateEvents, AddDisWithBothConditionsAndsThemInACondDisExpr) {
  // Records the top module's generated expressions before the call, so the check at the end shows
  // exactly one AND was added.
  const std::size_t exprs_before = top_module().internal_hcps[static_cast<int>(HwComponentType::Expression)].size();
  // With both conditions, the two are ANDed into one generated 1-bit expression named
  // cond_dis_expr, not a user component. Each operand takes its wire's whole [0, 1) slice.
  UpdateEventIdent ue = arena.make_ue_add_dis(c1, c2, free_event(src, 8, 10));
  const UeCond& e = cond(ue);
  ASSERT_EQ(e.conds.size(), 1u);
  const HcpIdent& and_i = *e.conds[0];
  EXPECT_EQ(and_i.hw_type, HwComponentType::Expression);
  EXPECT_EQ(and_i.ident_base.rel_name(), "cond_dis_expr");
  EXPECT_FALSE(and_i.ident_base.is_user_com());
  const Expression& x = arena.hcps().get_as<Expression>(and_i, "test");
  EXPECT_EQ(x.op, LogicOp::BitwiseAnd);
  EXPECT_EQ(x.a->ident, c1);
  EXPECT_EQ(x.b->ident, c2);
  EXPECT_EQ(x.a->slice, (Slice{0, 1}));
  EXPECT_EQ(x.width, 1);
  EXPECT_EQ(top_module().internal_hcps[static_cast<int>(HwComponentType::Expression)].size(), exprs_before + 1);
}

TEST_F(UpdateEvents, AddDisFailures) {
  UpdateEventIdent inner = free_event(src, 8, 10);
  // Passing no condition at all reaches unreachable code, and a default identifier is refused as
  // Untype.
  EXPECT_EQ(fatal_message([&] { arena.make_ue_add_dis(std::nullopt, std::nullopt, inner); }),
            "internal error: entered unreachable code");
  EXPECT_EQ(fatal_message([&] { arena.make_ue_add_dis(c1, std::nullopt, UpdateEventIdent()); }),
            "UpdateEventIdent has UeType::Untype");
  // A ClkFree event that acquired a clock source afterwards.
  arena.get_ue_common_mut(inner).clk_src = clk;
  EXPECT_EQ(fatal_message([&] { arena.make_ue_add_dis(c1, std::nullopt, inner); }),
            "make_ue_*: clk_src must be None when clk_mode is ClkFree");
  // The count is taken across the whole arena, so an AND made anywhere before the clock check
  // fails would show up in the final comparison.
  const std::size_t exprs = arena.hcps().count<Expression>();
  EXPECT_EQ(fatal_message([&] { arena.make_ue_add_dis(c1, c2, inner); }),
            "make_ue_*: clk_src must be None when clk_mode is ClkFree");
  EXPECT_EQ(arena.hcps().count<Expression>(), exprs);  // refused before the AND was made
}

TEST_F(UpdateEvents, MakeUeFullWrapsOnlyWhenAConditionIsGiven) {
  // With no conditions make_ue_full returns the plain basic event. With one condition it returns
  // the add_dis wrapper around a basic event that carries priority 4.
  UpdateEventIdent plain = arena.make_ue_full(std::nullopt, std::nullopt, src, 0, 8, 0, 8, 4, ClockMode::ClkFree, false,
                                              std::nullopt);
  EXPECT_EQ(plain.ue_type, UeType::UE_BASIC);
  UpdateEventIdent wrapped =
      arena.make_ue_full(std::nullopt, c1, src, 0, 8, 0, 8, 4, ClockMode::ClkFree, false, std::nullopt);
  ASSERT_EQ(wrapped.ue_type, UeType::UE_COND);
  EXPECT_EQ(cond(wrapped).conds[0], c1);
  EXPECT_EQ(basic(*cond(wrapped).ues[0]).get_priority(), 4);
}

TEST_F(UpdateEvents, MuxOfTwoClkUnusedEventsHasAnElseEntry) {
  // Both operands are ClkUnused at priority 12. The mux gets conditions [c1, none], where the
  // absent one marks the else branch, sets is_last_occure, and takes priority 12 with no clock.
  UpdateEventIdent l = free_event(src, 8, 12, ClockMode::ClkUnused);
  UpdateEventIdent r = free_event(des, 8, 12, ClockMode::ClkUnused);
  UpdateEventIdent ue = arena.make_ue_mux(l, r, c1);
  const UeCond& e = cond(ue);
  ASSERT_EQ(e.conds.size(), 2u);
  EXPECT_EQ(e.conds[0], c1);
  EXPECT_FALSE(e.conds[1].has_value());
  EXPECT_EQ(e.ues[0], l);
  EXPECT_EQ(e.ues[1], r);
  EXPECT_TRUE(e.is_last_occure);
  EXPECT_EQ(e.get_priority(), 12);
  EXPECT_EQ(e.get_clk_mode(), ClockMode::ClkUnused);
  EXPECT_FALSE(e.get_clk_src_i().has_value());
}

TEST_F(UpdateEvents, MuxFailures) {
  UpdateEventIdent unused10 = free_event(src, 8, 10, ClockMode::ClkUnused);
  UpdateEventIdent unused11 = free_event(src, 8, 11, ClockMode::ClkUnused);
  UpdateEventIdent free10 = free_event(src, 8, 10);
  // first_line keeps only the heading of the equality failure. The three messages tell apart a
  // left-mode, a right-mode and a priority mismatch.
  EXPECT_EQ(first_line(fatal_message([&] { arena.make_ue_mux(free10, unused10, c1); })),
            not_equal_heading("make_ue_mux: left  operand must be ClkUnused"));
  EXPECT_EQ(first_line(fatal_message([&] { arena.make_ue_mux(unused10, free10, c1); })),
            not_equal_heading("make_ue_mux: right operand must be ClkUnused"));
  EXPECT_EQ(first_line(fatal_message([&] { arena.make_ue_mux(unused10, unused11, c1); })),
            not_equal_heading("make_ue_mux: left/right operands must share priority"));
  // Without a condition the first entry is already the else.
  EXPECT_EQ(fatal_message([&] { arena.make_ue_mux(unused10, unused10, std::nullopt); }),
            "assertion failed: !self.is_last_occure");
}

// One row of the joinability table: event b's priority, mode and clock choice, set against a fixed
// event a at priority 10, PosEdge on clk. joinable is the expected answer.
struct JoinCase {
  const char* label;
  std::int32_t priority_b;
  ClockMode mode_b;
  int clk_b;  // 0: none, 1: same clock, 2: other clock
  bool joinable;
};

class Joinability : public UpdateEvents, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(Joinability, SamePrioritySameModeSameClockSource) {
  const JoinCase& c = GetParam();
  HcpIdent other_clk = arena.make_wire(true, "clk2", 1);
  UpdateEventIdent a = arena.make_ue_basic(src, 0, 8, 0, 8, 10, ClockMode::PosEdge, false, clk);
  std::optional<HcpIdent> clk_b;
  if (c.clk_b == 1) clk_b = clk;
  if (c.clk_b == 2) clk_b = other_clk;
  // make_ue_basic refuses a ClkFree event that has a source, so the source is cleared for that
  // mode.
  if (c.mode_b == ClockMode::ClkFree) clk_b.reset();
  UpdateEventIdent b = arena.make_ue_basic(des, 0, 8, 0, 8, c.priority_b, c.mode_b, false, clk_b);
  // Checks both the member form and the free function with the arguments swapped, so the result
  // must not depend on order.
  EXPECT_EQ(basic(a).is_joinable(basic(b)), c.joinable);
  EXPECT_EQ(is_joinable(arena.get_ue_common(b), arena.get_ue_common(a)), c.joinable);
}

// Only all_equal joins. Changing any one of priority, mode or clock source, including leaving the
// source out, makes the pair unjoinable.
INSTANTIATE_TEST_SUITE_P(
    Cases, Joinability,
    ::testing::Values(JoinCase{"all_equal", 10, ClockMode::PosEdge, 1, true},
                      JoinCase{"other_priority", 11, ClockMode::PosEdge, 1, false},
                      JoinCase{"other_mode", 10, ClockMode::NegEdge, 1, false},
                      JoinCase{"only_clock_source_differs", 10, ClockMode::PosEdge, 2, false},
                      JoinCase{"clock_source_missing", 10, ClockMode::PosEdge, 0, false}),
    [](const auto& info) { return std::string(info.param.label); });

// Events are added with priorities 50, 10, reset, 10. Sorting must give the two 10s in insertion
// order, then 50, then the DEFAULT_UE_PRI_RST event last.
TEST_F(UpdateEvents, PoolSortsByPriorityStablyKeepingInsertionOrderOfTies) {
  UpdateEventIdent e50 = free_event(src, 8, 50);
  UpdateEventIdent e10a = free_event(src, 8, 10);
  UpdateEventIdent rst = free_event(src, 8, DEFAULT_UE_PRI_RST);
  UpdateEventIdent e10b = free_event(src, 8, 10);
  // take_hcp lends the destination register out of the arena. sort_events still gets the arena to
  // read each event's priority.
  arena.take_hcp(des, [&](auto& r) {
    for (const auto& ue : {e50, e10a, rst, e10b}) r.add_update_event(ue);
    r.sort_events(arena);
  });
  EXPECT_EQ(pool(des).events(), (std::vector<UpdateEventIdent>{e10a, e10b, e50, rst}));
}

// At equal priority 5, sub_priority decides with the lower value first, whatever the push order.
TEST_F(UpdateEvents, PoolSortsTiesOfPriorityBySubPriority) {
  UpdateEventIdent sub3 = free_event(src, 8, 5);
  UpdateEventIdent sub1 = free_event(src, 8, 5);
  arena.get_ue_common_mut(sub3).sub_priority = 3;
  arena.get_ue_common_mut(sub1).sub_priority = 1;
  UpdatePool p;
  p.push(sub3);
  p.push(sub1);
  p.sort_events(arena);
  EXPECT_EQ(p.events(), (std::vector<UpdateEventIdent>{sub1, sub3}));
}

TEST_F(UpdateEvents, GatherFollowsChildrenAndSkipsTheWrappersOwnClock) {
  HcpIdent sel = arena.make_wire(true, "sel", 2);
  UpdateEventIdent leaf = arena.make_ue_basic(src, 0, 8, 0, 8, 10, ClockMode::PosEdge, false, clk);
  UpdateEventIdent other = free_event(des, 8, 10);
  // The conditions and children are parallel lists, here a c1 branch and an absent second entry.
  // The resulting tree is group{switch(sel){cond(c1){leaf}}, other}. Gathering gives src and clk
  // from the leaf, des from other, plus c1 and sel.
  UpdateEventIdent c = arena.make_ue_cond({c1, std::nullopt}, {leaf, std::nullopt});
  UpdateEventIdent s = arena.make_ue_switch(sel, {1, 2}, {c, std::nullopt});
  UpdateEventIdent g = arena.make_ue_grp({s, other});
  HcpIdentSet deps;
  arena.visit_ue(g, [&](const auto& e) { e.gather_dep_hcps(arena, deps); });
  EXPECT_EQ(deps, (HcpIdentSet{src, clk, des, c1, sel}));
}

// A remap started at the group root must reach every level. That covers the leaf's source and
// clock, the condition, the selector, and the clock each wrapper copied from the leaf.
TEST_F(UpdateEvents, RemapReplacesReferencesInEveryChildAndOwnClock) {
  HcpIdent sel = arena.make_wire(true, "sel", 2);
  HcpIdent src2 = arena.make_wire(true, "src2", 8);
  HcpIdent clk2 = arena.make_wire(true, "clk2", 1);
  HcpIdent c1b = arena.make_wire(true, "c1b", 1);
  HcpIdent selb = arena.make_wire(true, "selb", 2);
  UpdateEventIdent leaf = arena.make_ue_basic(src, 0, 8, 0, 8, 10, ClockMode::PosEdge, false, clk);
  UpdateEventIdent c = arena.make_ue_cond({c1}, {leaf});
  UpdateEventIdent s = arena.make_ue_switch(sel, {1}, {c});
  UpdateEventIdent g = arena.make_ue_grp({s});
  HcpIdentMap map{{src, src2}, {clk, clk2}, {c1, c1b}, {sel, selb}};
  arena.take_ue(g, [&](auto& e) { e.remap_dep_hcps(map, arena); });
  EXPECT_EQ(basic(leaf).src, src2);
  EXPECT_EQ(basic(leaf).get_clk_src_i(), clk2);
  EXPECT_EQ(cond(c).conds[0], c1b);
  EXPECT_EQ(cond(c).get_clk_src_i(), clk2);  // copied from the leaf, remapped too
  EXPECT_EQ(sw(s).selector, selb);
  EXPECT_EQ(grp(g).get_clk_src_i(), clk2);
}

// Events nest as deeply as a design nests its conditional blocks; walking
// them must not take native stack per level (this depth overflowed the
// stack when the walks recursed).
class DeepEvents : public UpdateEvents, public ::testing::WithParamInterface<UeType> {};

// Builds a chain of 300000 wrappers of one kind over a single ClkFree leaf. It then walks the
// chain through the callback form of gather_dep_hcps, which reports each read component.
TEST_P(DeepEvents, GatherAndRemapWalkAChainOfAnyDepth) {
  constexpr int kDepth = 300000;
  HcpIdent sel = arena.make_wire(true, "sel", 2);
  HcpIdent src2 = arena.make_wire(true, "src2", 8);
  UpdateEventIdent leaf = arena.make_ue_basic(src, 0, 8, 0, 8, 10, ClockMode::ClkFree, false, std::nullopt);
  UpdateEventIdent cur = leaf;
  for (int i = 0; i < kDepth; ++i) {
    switch (GetParam()) {
      case UeType::UE_COND: cur = arena.make_ue_cond({c1}, {cur}); break;
      case UeType::UE_SWITCH: cur = arena.make_ue_switch(sel, {1}, {cur}); break;
      default: cur = arena.make_ue_grp({cur}); break;
    }
  }
  // Each cond level reads c1 and each switch level reads sel, so those chains give kDepth reads
  // plus the leaf's src. Groups read nothing themselves, so a group chain gives only src.
  std::size_t reads = 0;
  HcpIdent last;
  arena.visit_ue(cur, [&](const auto& e) {
    e.gather_dep_hcps(arena, [&](const HcpIdent& h) {
      ++reads;
      last = h;
    });
  });
  EXPECT_EQ(reads, GetParam() == UeType::UE_GRP ? 1u : kDepth + 1u);  // one condition or selector per level
  EXPECT_EQ(last, src);  // the leaf comes last: pre-order
  // The remap walks the same chain. Only the leaf's src is in the map, so the leaf is the one
  // place to check.
  arena.take_ue(cur, [&](auto& e) { e.remap_dep_hcps(HcpIdentMap{{src, src2}}, arena); });
  EXPECT_EQ(basic(leaf).src, src2);
}

// Each instance is named with ue_type_text of its kind.
INSTANTIATE_TEST_SUITE_P(Kinds, DeepEvents, ::testing::Values(UeType::UE_COND, UeType::UE_SWITCH, UeType::UE_GRP),
                         [](const auto& info) { return std::string(ue_type_text(info.param)); });

TEST_F(UpdateEvents, ReadingATakenEventSlotFailsAndTheEventComesBack) {
  UpdateEventIdent ue = free_event(src, 8, 40);
  // While take_ue lends the event out, reading its slot is fatal. The priority written through the
  // lent reference is visible after the callback returns.
  arena.take_ue(ue, [&](auto& e) {
    EXPECT_EQ(e.get_priority(), 40);
    // Never the empty placeholder: a taken slot cannot be read.
    EXPECT_EQ(fatal_message([&] { arena.get_ue_common(ue); }),
              "arena slot is taken: the entity at " + debug_repr(ue.arena_handle) +
                  " is out of its slot and cannot be read");
    e.set_priority(41);
  });
  EXPECT_EQ(arena.get_ue_common(ue).priority, 41);
}

TEST_F(UpdateEvents, StaleIdentifierFailsWithTheArenaCheck) {
  UpdateEventIdent ue = free_event(src, 8, 10);
  // Index 999 lies past the few events made in this test, so the arena's range check rejects the
  // handle.
  ue.arena_handle.index = 999;
  EXPECT_EQ(fatal_message([&] { arena.get_ue_common(ue); }), "ArenaHandle index out of range");
}

}  // namespace
}  // namespace velora
