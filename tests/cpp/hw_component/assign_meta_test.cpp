/*
 * Tests how an `AssignMeta` (a destination, its update event and its clocking) is wrapped by
 * pre-conditions, and how the group, if and switch pools merge such metas into grouped,
 * conditional and switch update events. Each test makes metas with the fixture's `meta` helper,
 * inserts them into a pool call by call in branch order, and then calls `gen_assign_metas`, which
 * turns each pool group (one per destination run) into one merged meta. All events live in the
 * fixture's arena, so identifiers taken from a meta before merging can be compared with the
 * children of the merged event. Failure cases check the exact fatal message or its first line.
 */
#include "model/hw_component/common/assign_meta.h"

#include <gtest/gtest.h>

#include <vector>

#include "hw_test_support.h"
#include "model/hw_component/common/asm_meta_helper/grp_pool.h"
#include "model/hw_component/common/asm_meta_helper/if_pool.h"
#include "model/hw_component/common/asm_meta_helper/switch_pool.h"

namespace velora {
namespace {

using hw_test::ArenaTest;
using hw_test::not_equal_heading;
using OptConds = std::vector<std::optional<HcpIdent>>;
using OptUes = std::vector<OptUeIdent>;

// The 4-bit wires x, y, z are destinations and src is the only source; c1 and c2 serve as plain
// branch conditions, k1 to k3 as relative conditions, and clk as the clock source for edge modes.
class AssignMetas : public ArenaTest {
 protected:
  void SetUp() override {
    ArenaTest::SetUp();
    x = arena.make_wire(true, "x", 4);
    y = arena.make_wire(true, "y", 4);
    z = arena.make_wire(true, "z", 4);
    src = arena.make_wire(true, "src", 4);
    c1 = arena.make_wire(true, "c1", 1);
    c2 = arena.make_wire(true, "c2", 1);
    k1 = arena.make_wire(true, "k1", 1);
    k2 = arena.make_wire(true, "k2", 1);
    k3 = arena.make_wire(true, "k3", 1);
    clk = arena.make_wire(true, "clk", 1);
  }
  /// An assignment "des <- src" at `priority`, as a group-built meta.
  AssignMeta meta(const HcpIdent& des, std::int32_t priority = 10, ClockMode mode = ClockMode::ClkUnused,
                  std::optional<HcpIdent> clk_src = std::nullopt) {
    // Every call makes a new basic event, so two metas for the same destination still have
    // distinct `ue` identifiers, which is what lets the pool tests tell entries apart.
    return AssignMeta(des, arena.make_ue_basic(src, 0, 4, 0, 4, priority, mode, false, clk_src), mode);
  }
  HcpIdent x, y, z, src, c1, c2, k1, k2, k3, clk;
};

// ---- layout

// Regression: the clock mode is stored in the destination identifier's tail
// padding; writing a whole identifier into `des` must not overwrite it.
TEST_F(AssignMetas, ReplacingTheDestinationKeepsTheClockMode) {
  for (ClockMode mode : {ClockMode::PosEdge, ClockMode::NegEdge, ClockMode::ClkFree, ClockMode::ClkUnused}) {
    // Only the edge modes are given clk as their clock source; ClkFree and ClkUnused get none,
    // matching the two rules `make_ue_*` enforces in the clock-source test below.
    AssignMeta m = meta(x, 10, mode, is_edge(mode) ? std::optional<HcpIdent>(clk) : std::nullopt);
    m.des = y;
    EXPECT_EQ(m.clk_mode, mode);
    const HcpIdent other = z;
    m.des = other;
    // A whole-object copy must carry both the replaced destination and the untouched clock mode.
    AssignMeta copy = m;
    EXPECT_EQ(copy.des, z);
    EXPECT_EQ(copy.clk_mode, mode);
  }
}

// ---- pre-conditions

TEST_F(AssignMetas, PendingPreConditionIsAppliedOnceAndCleared) {
  AssignMeta m = meta(x);
  const UpdateEventIdent first = m.ue;
  // With no pending condition, the meta keeps its original basic event.
  m.apply_pending_pre_cond(arena);  // nothing pending: unchanged
  EXPECT_EQ(m.ue, first);
  m.pending_pre_cond = c1;
  m.apply_pending_pre_cond(arena);
  EXPECT_FALSE(m.pending_pre_cond.has_value());
  // Applying the condition replaces `ue` with a conditional event that wraps the previous event
  // under c1, while `first_ue` keeps pointing at the basic event.
  ASSERT_EQ(m.ue.ue_type, UeType::UE_COND);
  EXPECT_EQ(cond(m.ue).conds, (OptConds{c1}));
  EXPECT_EQ(cond(m.ue).ues, (OptUes{first}));
  EXPECT_EQ(m.first_ue, first);  // kept unchanged
}

TEST_F(AssignMetas, SpecificPreConditionCopiesTheClockingOfTheEvent) {
  // Unlike the pending path, this wraps the event at once; the wrapper gets priority 17 and the
  // PosEdge clocking with clk from the wrapped event.
  AssignMeta m = meta(x, 17, ClockMode::PosEdge, clk);
  m.add_specific_pre_condition(c2, arena);
  const UeCond& e = cond(m.ue);
  EXPECT_EQ(e.get_priority(), 17);
  EXPECT_EQ(e.get_clk_mode(), ClockMode::PosEdge);
  EXPECT_EQ(e.get_clk_src_i(), clk);
}

TEST_F(AssignMetas, PreConditionChecksTheClockSource) {
  // The wrapper is made with the meta's clocking, so the NegEdge mode without a clock source is
  // only rejected when the condition is added.
  AssignMeta edge = meta(x, 10, ClockMode::NegEdge);
  EXPECT_EQ(fatal_message([&] { edge.add_specific_pre_condition(c1, arena); }),
            "make_ue_*: clk_src must be assigned when clk_mode is Posedge or NegEdge");
  AssignMeta free = meta(x, 10, ClockMode::ClkFree);
  // A clock source forced onto a ClkFree event after it was made, so that wrapping it breaks the
  // ClkFree rule.
  arena.get_ue_common_mut(free.ue).clk_src = clk;
  free.pending_pre_cond = c1;
  EXPECT_EQ(fatal_message([&] { free.apply_pending_pre_cond(arena); }),
            "make_ue_*: clk_src must be None when clk_mode is ClkFree");
  EXPECT_TRUE(free.pending_pre_cond.has_value());  // not applied, so still pending
}

// ---- group pool

TEST_F(AssignMetas, GroupPoolJoinsOneAssignmentPerGroupAndCall) {
  // A call adds at most one event to each group: x1 and y1 open groups 0 and 1, x2 joins x's group
  // 0, and x3 cannot join group 0 again in the same call, so it opens group 2.
  AssignMetaGrpPool pool;
  AssignMeta x1 = meta(x), y1 = meta(y), x2 = meta(x), x3 = meta(x);
  pool.insert_asms(arena, {x1, y1});
  pool.insert_asms(arena, {x2, x3});
  ASSERT_EQ(pool.groups.size(), 3u);
  EXPECT_EQ(pool.groups[0].des, x);
  EXPECT_EQ(pool.groups[0].update_events, (std::vector<UpdateEventIdent>{x1.ue, x2.ue}));
  EXPECT_EQ(pool.groups[1].update_events, (std::vector<UpdateEventIdent>{y1.ue}));
  EXPECT_EQ(pool.groups[2].update_events, (std::vector<UpdateEventIdent>{x3.ue}));
}

TEST_F(AssignMetas, GroupPoolDoesNotMergeAssignmentsThatCannotJoin) {
  AssignMetaGrpPool pool;
  // Priorities 10 and 20 keep the two x assignments in separate groups, so merging yields two
  // metas for x rather than one.
  AssignMeta low = meta(x, 10), high = meta(x, 20);
  pool.insert_asms(arena, {low, high});
  ASSERT_EQ(pool.groups.size(), 2u);
  std::vector<AssignMeta> merged = pool.gen_assign_metas(arena);
  ASSERT_EQ(merged.size(), 2u);  // x ends up with two events
  EXPECT_EQ(merged[0].des, x);
  EXPECT_EQ(merged[1].des, x);
  EXPECT_EQ(arena.get_ue_common(merged[1].ue).priority, 20);
}

TEST_F(AssignMetas, GroupResultIsAGroupEventClockedLikeItsFirstChild) {
  AssignMetaGrpPool pool;
  // Same destination, priority and clocking across two calls, so both events join one group.
  AssignMeta a = meta(x, 30, ClockMode::PosEdge, clk), b = meta(x, 30, ClockMode::PosEdge, clk);
  pool.insert_asms(arena, {a});
  pool.insert_asms(arena, {b});
  std::vector<AssignMeta> merged = pool.gen_assign_metas(arena);
  ASSERT_EQ(merged.size(), 1u);
  const AssignMeta& m = merged[0];
  EXPECT_EQ(m.des, x);
  EXPECT_EQ(m.ue, m.first_ue);
  // The merged meta reports ClkUnused, while the group event itself takes PosEdge and clk from its
  // first child.
  EXPECT_EQ(m.clk_mode, ClockMode::ClkUnused);
  EXPECT_FALSE(m.pending_pre_cond.has_value());
  const UeGrp& g = grp(m.ue);
  EXPECT_EQ(g.children, (std::vector<UpdateEventIdent>{a.ue, b.ue}));
  EXPECT_EQ(g.get_priority(), 30);
  EXPECT_EQ(g.get_clk_mode(), ClockMode::PosEdge);
  EXPECT_EQ(g.get_clk_src_i(), clk);
}

TEST_F(AssignMetas, GroupWithoutEventsFails) {
  // A group made directly with no events; both generating it and pushing into it through the pool
  // are refused.
  AssignMetaGrpGroup empty{x, {}};
  EXPECT_EQ(fatal_message([&] { empty.gen_assign_meta(arena); }),
            "update_events must have at least one entry (first_ue from construction)");
  AssignMetaGrpPool pool;
  pool.groups.push_back(empty);
  EXPECT_EQ(fatal_message([&] { pool.insert_asms(arena, {meta(x)}); }),
            "update_events must be initialised before try_push_event");
}

// ---- if pool

TEST_F(AssignMetas, IfElseWhereOnlyTheIfBranchAssignsY) {
  AssignMetaIfPool pool;
  AssignMeta xa = meta(x), ya = meta(y), xb = meta(x);
  // Arguments are the branch's plain condition, its relative condition and its assignments;
  // std::nullopt as the plain condition marks the else branch.
  pool.insert_asms(arena, c1, c1, {xa, ya});
  pool.insert_asms(arena, std::nullopt, k2, {xb});
  ASSERT_EQ(pool.groups.size(), 2u);
  EXPECT_EQ(pool.groups[0].cond_rel_vecs, std::vector<HcpIdent>{c1});
  EXPECT_EQ(pool.groups[0].update_events, (OptUes{xa.ue, xb.ue}));
  EXPECT_EQ(pool.groups[1].cond_rel_vecs, std::vector<HcpIdent>{c1});

  // x gets its two entries under {c1, else}; y gets its if entry plus an empty else entry, and
  // both end in an else, so both are marked as last occurrence.
  std::vector<AssignMeta> merged = pool.gen_assign_metas(arena);
  ASSERT_EQ(merged.size(), 2u);
  const UeCond& cx = cond(merged[0].ue);
  EXPECT_EQ(cx.conds, (OptConds{c1, std::nullopt}));
  EXPECT_EQ(cx.ues, (OptUes{xa.ue, xb.ue}));
  EXPECT_TRUE(cx.is_last_occure);
  const UeCond& cy = cond(merged[1].ue);
  // The else branch assigns nothing to y: an empty else entry.
  EXPECT_EQ(cy.conds, (OptConds{c1, std::nullopt}));
  EXPECT_EQ(cy.ues, (OptUes{ya.ue, std::nullopt}));
  EXPECT_TRUE(cy.is_last_occure);
  EXPECT_EQ(merged[1].clk_mode, ClockMode::ClkUnused);
}

TEST_F(AssignMetas, GroupStartingAtTheHeadFollowsThePlainConditions) {
  // if c1: x=a  elif c2: x=b  else: x=e   (relative conditions k1, k2, k3)
  AssignMetaIfPool pool;
  AssignMeta a = meta(x), b = meta(x), e = meta(x);
  pool.insert_asms(arena, c1, k1, {a});
  pool.insert_asms(arena, c2, k2, {b});
  pool.insert_asms(arena, std::nullopt, k3, {e});
  ASSERT_EQ(pool.groups.size(), 1u);
  // A head group keeps the first branch's relative condition (k1) and then the plain conditions of
  // later branches; the else adds no condition.
  EXPECT_EQ(pool.groups[0].cond_rel_vecs, (std::vector<HcpIdent>{k1, c2}));
  const UeCond& r = cond(pool.gen_assign_metas(arena)[0].ue);
  EXPECT_EQ(r.conds, (OptConds{k1, c2, std::nullopt}));
  EXPECT_EQ(r.ues, (OptUes{a.ue, b.ue, e.ue}));
}

// Regression: a destination first assigned in a later branch of the chain
// used to take the plain conditions of the following branches and an
// unconditional else entry, so with `if c1: ... elif c2: z=b else: z=e` it
// took e while c1 held. Its entries are now guarded by their branches'
// relative conditions.
TEST_F(AssignMetas, GroupStartingAtALaterBranchIsGuardedByRelativeConditions) {
  AssignMetaIfPool pool;
  AssignMeta xa = meta(x), zb = meta(z), ze = meta(z);
  pool.insert_asms(arena, c1, k1, {xa});
  pool.insert_asms(arena, c2, k2, {zb});
  pool.insert_asms(arena, std::nullopt, k3, {ze});
  ASSERT_EQ(pool.groups.size(), 2u);
  const AssignMetaIfGroup& gz = pool.groups[1];
  // z's group opens at the elif, so every entry it has is guarded by a relative condition,
  // including the else (k3), and it has no unconditional entry.
  EXPECT_FALSE(gz.starts_at_head);
  EXPECT_EQ(gz.cond_rel_vecs, (std::vector<HcpIdent>{k2, k3}));
  EXPECT_EQ(gz.update_events, (OptUes{zb.ue, ze.ue}));
  std::vector<AssignMeta> merged = pool.gen_assign_metas(arena);
  const UeCond& rz = cond(merged[1].ue);
  EXPECT_EQ(rz.conds, (OptConds{k2, k3}));  // no unconditional entry
  EXPECT_FALSE(rz.is_last_occure);
  // The head group is unchanged: x takes nothing in the elif and the else.
  const UeCond& rx = cond(merged[0].ue);
  // x's group held only its if entry during insertion; the merge appends empty entries for the
  // elif and the else.
  EXPECT_EQ(rx.conds, (OptConds{k1, c2, std::nullopt}));
  EXPECT_EQ(rx.ues, (OptUes{xa.ue, std::nullopt, std::nullopt}));
}

TEST_F(AssignMetas, BranchesBetweenAGroupsEntriesGetEmptyEntries) {
  // if c1: x=a  elif c2: y=b  else: x=e  -- x must not take e while c2
  // holds, so the elif stays in x's conditional as an empty entry.
  AssignMetaIfPool pool;
  AssignMeta xa = meta(x), yb = meta(y), xe = meta(x);
  pool.insert_asms(arena, c1, k1, {xa});
  pool.insert_asms(arena, c2, k2, {yb});
  pool.insert_asms(arena, std::nullopt, k3, {xe});
  // x is assigned in the if and the else, so y's elif sits between them as an empty entry and x
  // does not take e while c2 holds.
  const UeCond& rx = cond(pool.gen_assign_metas(arena)[0].ue);
  EXPECT_EQ(rx.conds, (OptConds{k1, c2, std::nullopt}));
  EXPECT_EQ(rx.ues, (OptUes{xa.ue, std::nullopt, xe.ue}));
  EXPECT_TRUE(rx.is_last_occure);
}

// While a chain is filled, an insertion visits only the groups of the
// destinations it assigns (each group holds its entries up to its last
// assigning branch); the merged events still get an entry for every later
// branch.
TEST_F(AssignMetas, AChainOfBranchesWithTheirOwnDestinationsIsFilledWithoutVisitingEveryGroup) {
  constexpr int kBranches = 200;
  std::vector<HcpIdent> des;
  for (int i = 0; i < kBranches; ++i) des.push_back(arena.make_wire(true, "d" + std::to_string(i), 4));
  AssignMetaIfPool if_pool;
  AssignMetaSwitchPool switch_pool;
  for (int i = 0; i < kBranches; ++i) {
    // Every branch assigns only its own destination, so each insertion touches one group and each
    // group ends with a single event.
    if_pool.insert_asms(arena, i == 0 ? std::optional<HcpIdent>(c1) : std::optional<HcpIdent>(c2), k1,
                        {meta(des[i])});
    switch_pool.insert_asms(arena, x, i, {meta(des[i])});
  }
  ASSERT_EQ(if_pool.groups.size(), static_cast<std::size_t>(kBranches));
  ASSERT_EQ(switch_pool.groups.size(), static_cast<std::size_t>(kBranches));
  for (int i = 0; i < kBranches; ++i) {
    EXPECT_EQ(if_pool.groups[i].update_events.size(), 1u);
    EXPECT_EQ(switch_pool.groups[i].match_vals, std::vector<std::int32_t>{i});
  }
  const std::vector<AssignMeta> ifs = if_pool.gen_assign_metas(arena);
  const std::vector<AssignMeta> cases = switch_pool.gen_assign_metas(arena);
  for (int i = 0; i < kBranches; ++i) {
    // Group i is padded at merge time to one entry per branch from i onward: group 0 gets 200
    // entries and group 199 gets 1.
    EXPECT_EQ(cond(ifs[i].ue).ues.size(), static_cast<std::size_t>(kBranches - i)) << i;
    EXPECT_EQ(sw(cases[i].ue).sub_stmts.size(), static_cast<std::size_t>(kBranches - i)) << i;
  }
}

TEST_F(AssignMetas, GroupStartingAtTheElseBranchIsGuardedByItsRelativeCondition) {
  AssignMetaIfPool pool;
  AssignMeta xa = meta(x), ye = meta(y);
  pool.insert_asms(arena, c1, k1, {xa});
  pool.insert_asms(arena, std::nullopt, k3, {ye});
  // y first appears in the else, so its event is guarded only by the else's relative condition k3.
  const UeCond& ry = cond(pool.gen_assign_metas(arena)[1].ue);
  EXPECT_EQ(ry.conds, (OptConds{k3}));
  EXPECT_EQ(ry.ues, (OptUes{ye.ue}));
}

TEST_F(AssignMetas, IfResultTakesClockingFromTheFirstPresentEvent) {
  AssignMetaIfPool pool;
  pool.insert_asms(arena, c1, k1, {meta(x)});
  pool.insert_asms(arena, c2, k2, {meta(y, 44, ClockMode::PosEdge, clk)});
  // y's group has its only present event at priority 44 with PosEdge and clk, and the merged event
  // takes those.
  const UeCommon& c = arena.get_ue_common(pool.gen_assign_metas(arena)[1].ue);
  EXPECT_EQ(c.priority, 44);
  EXPECT_EQ(c.clk_mode, ClockMode::PosEdge);
  EXPECT_EQ(c.clk_src, clk);
  // Without any present event: priority 0, ClkUnused, no clock.
  AssignMetaIfGroup none{x, {c1}, {std::nullopt}, true};
  const UeCommon& d = arena.get_ue_common(none.gen_assign_meta(arena).ue);
  EXPECT_EQ(d.priority, 0);
  EXPECT_EQ(d.clk_mode, ClockMode::ClkUnused);
  EXPECT_FALSE(d.clk_src.has_value());
}

TEST_F(AssignMetas, IfPoolFailures) {
  AssignMetaIfPool pool;
  pool.insert_asms(arena, c1, k1, {meta(x)});
  // The else branch closes x's head group; a further conditional branch for x would leave one
  // condition too many.
  pool.insert_asms(arena, std::nullopt, k2, {meta(x)});
  // A head group takes no branch after its else branch.
  EXPECT_EQ(first_line(fatal_message([&] { pool.insert_asms(arena, c2, k3, {meta(x)}); })),
            not_equal_heading("the number of cond and ue should match"));
  // Three events against one condition; only equal lengths, or one extra event for an else, are
  // accepted.
  AssignMetaIfGroup bad{x, {c1}, {meta(x).ue, meta(x).ue, meta(x).ue}, true};
  EXPECT_EQ(fatal_message([&] { bad.gen_assign_meta(arena); }),
            "update_events length (3) must equal cond_rel_vecs length (1) or be exactly 1 more (else branch)");
}

// ---- switch pool

TEST_F(AssignMetas, SwitchGroupsStartAtTheirFirstCase) {
  HcpIdent sel = arena.make_wire(true, "sel", 2);
  AssignMetaSwitchPool pool;
  AssignMeta y1 = meta(y), x2 = meta(x), y2 = meta(y);
  pool.insert_asms(arena, sel, 1, {y1});
  // y's group opens at case 1 and takes case 2 too; x first appears at case 2, so its group starts
  // there with a single match value.
  pool.insert_asms(arena, sel, 2, {x2, y2});
  ASSERT_EQ(pool.groups.size(), 2u);
  EXPECT_EQ(pool.groups[0].match_vals, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(pool.groups[0].update_events, (OptUes{y1.ue, y2.ue}));
  EXPECT_EQ(pool.groups[1].des, x);
  EXPECT_EQ(pool.groups[1].match_vals, std::vector<std::int32_t>{2});
  std::vector<AssignMeta> merged = pool.gen_assign_metas(arena);
  const UeSwitch& s = sw(merged[1].ue);
  EXPECT_EQ(s.selector, sel);
  EXPECT_EQ(s.sub_stmt_idxs, std::vector<std::int32_t>{2});
  EXPECT_EQ(s.sub_stmts, (OptUes{x2.ue}));
  EXPECT_EQ(merged[1].clk_mode, ClockMode::ClkUnused);
  // A case that does not assign x gives it an empty entry.
  pool.insert_asms(arena, sel, 3, {});
  EXPECT_EQ(sw(pool.gen_assign_metas(arena)[1].ue).sub_stmts, (OptUes{x2.ue, std::nullopt}));
  AssignMeta x0 = meta(x);
  // The next insertion for x first records the skipped case 3 as an empty entry, so the values
  // become {2, 3, 0}.
  pool.insert_asms(arena, sel, 0, {x0});
  EXPECT_EQ(pool.groups[1].match_vals, (std::vector<std::int32_t>{2, 3, 0}));
  EXPECT_EQ(pool.groups[1].update_events, (OptUes{x2.ue, std::nullopt, x0.ue}));
}

TEST_F(AssignMetas, SwitchLengthMismatchesFail) {
  HcpIdent sel = arena.make_wire(true, "sel", 2);
  AssignMetaSwitchPool pool;
  pool.insert_asms(arena, sel, 1, {meta(x)});
  // Pushing an extra match value unbalances the group, and both a later insertion and generation
  // detect it.
  pool.groups[0].match_vals.push_back(5);
  EXPECT_EQ(first_line(fatal_message([&] { pool.insert_asms(arena, sel, 2, {meta(x)}); })),
            not_equal_heading("match_vals and update_events length must match"));
  EXPECT_EQ(first_line(fatal_message([&] { pool.groups[0].gen_assign_meta(arena); })),
            not_equal_heading("match_vals length (2) must equal update_events length (1)"));
}

}  // namespace
}  // namespace velora
