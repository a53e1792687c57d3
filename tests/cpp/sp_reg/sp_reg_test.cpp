/*
 * Tests the special registers (state, sync, condition-wait, cycle-wait and counter kinds): their
 * width helpers, the checks their factories make, their refusal of plain assignment, the update
 * events that build_update_event puts in each pool, and the Verilog line each one declares. Event
 * tests flatten every pool entry with the ctrl_test helpers and compare priority, conditions,
 * source and slices in pool order, which is build order and not sorted by priority. Kinds with
 * support signals need build_support_signal before build_update_event, and tests that read a pool
 * through the arena hand a taken register back with put_back first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>

#include "backends/verilog/hw_component/hcp_vb.h"
#include "ctrl_test_util.h"
#include "util/file/file_writer.h"
#include "model/controller/asm_priority.h"

namespace velora {
namespace {

using ctrl_test::ArenaWithModule;
using ctrl_test::contains;
using ctrl_test::flat_pool;
using ctrl_test::priorities;

// Priority of the events driven by the Mrst trigger slot; in every expected list it comes last.
constexpr std::int32_t kRst = DEFAULT_UE_PRI_RST;

// ---------------------------------------------------------------- widths

class CntRegWidth : public ::testing::TestWithParam<std::tuple<std::int32_t, std::int32_t>> {};

// Worked values: 5 needs ceil(log2 5) = 3 bits, 8 needs 3, 9 needs 4; 1 gives log2 1 = 0 but is
// raised to one bit. The largest int32, 2147483647, takes 31 bits.
TEST_P(CntRegWidth, IsCeilLog2OfTheMaximumAndAtLeastOne) {
  auto [max_cycle, width] = GetParam();
  EXPECT_EQ(cnt_reg_width(max_cycle), width);
}

// One count still gets one bit (a register of width 0 has no Verilog meaning).
INSTANTIATE_TEST_SUITE_P(Table, CntRegWidth,
                         ::testing::Values(std::make_tuple(1, 1), std::make_tuple(2, 1), std::make_tuple(3, 2),
                                           std::make_tuple(4, 2), std::make_tuple(5, 3), std::make_tuple(8, 3),
                                           std::make_tuple(9, 4), std::make_tuple(2147483647, 31)));

class CycleWaitWidth : public ::testing::TestWithParam<std::tuple<std::int32_t, std::int32_t>> {};

// The counter must hold 2n + 1, so n = 4 gives 9 and needs 4 bits, n = 3 gives 7 and still fits 3
// bits, and n = 1 gives 3 and needs the minimum of 2.
TEST_P(CycleWaitWidth, HoldsTwiceTheCountPlusOne) {
  auto [n, width] = GetParam();
  EXPECT_EQ(cycle_wait_width(n), width);
  EXPECT_GE(width, 2);
  // ldexp(1.0, width) is 2^width computed in double, so the check cannot overflow an int even for
  // wide results.
  EXPECT_LT(2.0 * n + 1, std::ldexp(1.0, width));  // 2n + 1 fits
}

INSTANTIATE_TEST_SUITE_P(Table, CycleWaitWidth,
                         ::testing::Values(std::make_tuple(1, 2), std::make_tuple(2, 3), std::make_tuple(3, 3),
                                           std::make_tuple(4, 4), std::make_tuple(7, 4), std::make_tuple(8, 5)));

// ---------------------------------------------------------------- factories

struct FactoryError {
  // Names the generated test case, so it must be a valid gtest name.
  const char* label;
  // Calls one factory on the arena with arguments it must refuse.
  std::function<void(ModelArena&)> make;
  // Exact fatal text expected from that call.
  const char* message;
};

class SpRegFactoryErrors : public ::testing::TestWithParam<FactoryError> {};

// Each factory call must stop with a fatal error whose captured text equals the expected message
// exactly.
TEST_P(SpRegFactoryErrors, RefuseBadSizes) {
  ArenaWithModule a;
  EXPECT_EQ(fatal_message([&] { GetParam().make(a.arena); }), GetParam().message);
}

// In make_cnt_reg the second argument is the increment and the third the maximum. With both bad,
// (0, -1) reports max_cycle, so the maximum is checked before the increment; a zero maximum fails
// an assertion instead of that message. The last lambda names each case by its label.
INSTANTIATE_TEST_SUITE_P(
    Table, SpRegFactoryErrors,
    ::testing::Values(
        FactoryError{"sync0", [](ModelArena& m) { m.make_sync_reg("s", 0); }, "SyncReg size must be positive"},
        FactoryError{"cycle0", [](ModelArena& m) { m.make_cycle_wait_state_reg("c", 0); },
                     "wait_cycle must be positive"},
        FactoryError{"cntneg", [](ModelArena& m) { m.make_cnt_reg("c", 0, -1); }, "max_cycle must be positive"},
        FactoryError{"cnt0", [](ModelArena& m) { m.make_cnt_reg("c", 0, 0); }, "assertion failed: max_number > 0"},
        FactoryError{"inc0", [](ModelArena& m) { m.make_cnt_reg("c", 0, 3); }, "inc_val must be positive"}),
    [](const auto& info) { return std::string(info.param.label); });

// A state register is named SR_ST_<name>_<global id>, is not a user component, is owned by the
// current module and is listed once among its internal state registers. It creates two Val
// constants, <name>_SET = 1 and <name>_UNSET = 0, which are the module's only internal values, and
// it is one bit wide and clocked.
TEST(SpRegFactory, StateRegIsAGeneratedComponentWithItsTwoConstants) {
  ArenaWithModule a;
  HcpIdent sr = a.arena.make_state_reg("s0");
  EXPECT_EQ(sr.ident_base.abs_name(), "SR_ST_s0_" + std::to_string(sr.ident_base.global_id));
  EXPECT_FALSE(sr.ident_base.is_user_com());
  EXPECT_EQ(sr.parent_module, a.top.ident_base.arena_handle);
  ASSERT_EQ(a.internal(HwComponentType::StateReg).size(), 1u);
  EXPECT_EQ(a.internal(HwComponentType::StateReg)[0], sr);
  const StateReg& reg = a.arena.hcps().get_as<StateReg>(sr, "test");
  EXPECT_EQ(a.rel(reg.set_val), "s0_SET");
  EXPECT_EQ(a.rel(reg.unset_val), "s0_UNSET");
  EXPECT_EQ(a.val(reg.set_val).value.limbs(), std::vector<std::uint64_t>{1});
  EXPECT_TRUE(a.val(reg.unset_val).value.is_zero());
  EXPECT_EQ(a.internal(HwComponentType::Val).size(), 2u);
  EXPECT_EQ(a.arena.get_des_slice(sr), (Slice{0, 1}));
  EXPECT_EQ(sr.sensitivity, SensitiveType::Clocked);
}

// Declared widths follow the helpers: sync size 3 gives 3 bits, cycle wait 4 gives
// cycle_wait_width(4) = 4, counter maximum 5 gives cnt_reg_width(5) = 3, and maximum 1 still gives
// one bit. The condition-wait register is always one bit.
TEST(SpRegFactory, WidthsOfTheOtherKinds) {
  ArenaWithModule a;
  HcpIdent c = a.wire("c");
  EXPECT_EQ(a.arena.get_des_slice(a.arena.make_sync_reg("s", 3)), (Slice{0, 3}));
  EXPECT_EQ(a.arena.get_des_slice(a.arena.make_cond_wait_state_reg("w", c, -1, -1)), (Slice{0, 1}));
  EXPECT_EQ(a.arena.get_des_slice(a.arena.make_cycle_wait_state_reg("y", 4)), (Slice{0, 4}));
  EXPECT_EQ(a.arena.get_des_slice(a.arena.make_cnt_reg("n", 1, 5)), (Slice{0, 3}));
  HcpIdent one = a.arena.make_cnt_reg("one", 1, 1);
  EXPECT_EQ(a.arena.get_des_slice(one), (Slice{0, 1}));
  EXPECT_EQ(a.internal(HwComponentType::CntReg).size(), 2u);
}

// ---------------------------------------------------------------- assignable interface

TEST(SpRegAssign, RefusingKindsNameThemselves) {
  // Each kind is lent to a generic lambda by take_hcp and asked for do_asm; every one must fail
  // with a message naming its own kind.
  ArenaWithModule a;
  HcpIdent src = a.wire("x");
  const std::vector<std::pair<HcpIdent, std::string>> cases = {
      {a.arena.make_state_reg("a"), "StateReg"},
      {a.arena.make_sync_reg("b", 2), "SyncReg"},
      {a.arena.make_cond_wait_state_reg("c", src, -1, -1), "CondWaitStateReg"},
      {a.arena.make_cycle_wait_state_reg("d", 2), "CycleWaitStateReg"},
  };
  for (const auto& [reg, kind] : cases) {
    EXPECT_EQ(fatal_message([&] {
                a.arena.take_hcp(reg, [&](auto& hcp) { hcp.do_asm(src, std::nullopt, 0, 1, a.arena); });
              }),
              kind + "::do_asm() is not supported; use build_update_event()");
  }
}

// Counters accept do_asm and ignore the manual priority of 10: their event and get_priority both
// report 50 on a positive edge with no clock source of its own.
TEST(SpRegAssign, CounterAssignmentsUseTheFixedPriority) {
  ArenaWithModule a;
  // Restored to auto right after the call so the manual setting does not leak into later tests.
  set_asm_pri_to_manual(10);
  HcpIdent cnt = a.arena.make_cnt_reg("n", 1, 5);  // 3 bits
  HcpIdent src = a.arena.make_reg(true, "r", 3);
  NcpIdent node = a.arena.take_hcp(cnt, [&](auto& hcp) { return hcp.do_asm(src, std::nullopt, 0, 3, a.arena); });
  set_asm_pri_to_auto();
  // The assignment node is named after the counter's absolute name with "_asm" added.
  EXPECT_EQ(node.ident_base.rel_name(), cnt.ident_base.abs_name() + "_asm");
  const AsmNode& asm_node = a.arena.nodes().get_as<AsmNode>(node, "test");
  ASSERT_EQ(asm_node.asm_metas.size(), 1u);
  const AssignMeta& meta = asm_node.asm_metas[0];
  EXPECT_EQ(meta.des, cnt);
  EXPECT_EQ(meta.clk_mode, ClockMode::PosEdge);
  const UeCommon& c = a.arena.get_ue_common(meta.ue);
  EXPECT_EQ(c.priority, 50);
  EXPECT_EQ(c.clk_mode, ClockMode::PosEdge);
  EXPECT_FALSE(c.clk_src.has_value());
  EXPECT_EQ(a.arena.take_hcp(cnt, [](auto& hcp) { return hcp.get_priority(); }), 50);
  // The event joins the pool only when the node is assigned.
  EXPECT_TRUE(a.arena.get_hcp_assign(cnt).update_pool.empty());
}

// gen_asm_meta, bind_src and mark_as_io work on a state register as on an ordinary register:
// priority 50 on a positive edge, one pool entry per bound source, and a recorded io mark.
TEST(SpRegAssign, MetaAndBindSourceBehaveAsForARegister) {
  ArenaWithModule a;
  HcpIdent sr = a.arena.make_state_reg("s");
  HcpIdent one = a.wire("one");
  AssignMeta meta = a.arena.take_hcp(sr, [&](auto& hcp) { return hcp.gen_asm_meta(one, std::nullopt, 0, 1, a.arena); });
  EXPECT_EQ(a.arena.get_ue_common(meta.ue).priority, 50);
  EXPECT_EQ(meta.clk_mode, ClockMode::PosEdge);
  a.arena.bind_src(sr, one, std::nullopt, 0, 1, std::nullopt, std::nullopt, std::nullopt);
  ASSERT_EQ(a.arena.get_hcp_assign(sr).update_pool.size(), 1u);
  a.arena.mark_as_io(sr, false, "state_out");
  EXPECT_TRUE(a.arena.get_hcp_assign(sr).io_mark.has_value());
}

// ---------------------------------------------------------------- StateReg events

struct StateRegFixture : ::testing::Test {
  // Every wire below is one bit wide, the only width a trigger or condition may have.
  ArenaWithModule a;
  HcpIdent sr;
  HcpIdent clk, hold, rst, start, mrst, trig, qual;

  void SetUp() override {
    sr = a.arena.make_state_reg("s");
    clk = a.wire("clk");
    hold = a.wire("hold");
    rst = a.wire("rst");
    start = a.wire("start");
    mrst = a.wire("mrst");
    trig = a.wire("trig");
    qual = a.wire("qual");
  }
  const StateReg& reg() const { return a.arena.hcps().get_as<StateReg>(sr, "test"); }
  // Sets the whole trigger signature before building, since build_update_event reads it from the
  // register.
  void build(const TriggerSig& sig) {
    auto r = a.arena.hcps().take_as<StateReg>(sr, "test");
    r->trigger_sig = sig;
    r->build_update_event(a.arena);
  }
};

// A clock and one trigger make two events: an unconditional clear to UNSET at 50 and a set to SET
// at 53 gated by the trigger. Both use the clock as a positive-edge source and write bit 0 only.
TEST_F(StateRegFixture, ClockAndOneTriggerGiveClearAndSet) {
  TriggerSig sig;
  sig.set(TriggerSlot::Clk, clk);
  sig.push_depend_node(trig, std::nullopt);
  build(sig);
  auto events = flat_pool(a, sr);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].priority, 50);
  EXPECT_TRUE(events[0].conds.empty());
  EXPECT_EQ(events[0].src, reg().unset_val);
  EXPECT_EQ(events[1].priority, 53);
  EXPECT_EQ(events[1].conds, std::vector<HcpIdent>{trig});
  EXPECT_EQ(events[1].src, reg().set_val);
  for (const auto& e : events) {
    EXPECT_EQ(e.clk_mode, ClockMode::PosEdge);
    EXPECT_EQ(e.clk_src, clk);
    EXPECT_EQ(e.des_slice, (Slice{0, 1}));
  }
}

// Pool order is clear 50, hold 51, trigger 53, internal reset 52, internal start 54, then Mrst, so
// it follows build order, not priority. A qualified trigger is wrapped in a cond_dis_expr, which
// flattens to the qualifier then the trigger.
TEST_F(StateRegFixture, EveryTriggerInOrder) {
  TriggerSig sig;
  sig.set(TriggerSlot::Clk, clk);
  sig.set(TriggerSlot::Hold, hold);
  sig.set(TriggerSlot::IntReset, rst);
  sig.set(TriggerSlot::IntStart, start);
  sig.set(TriggerSlot::Mrst, mrst);
  sig.push_depend_node(trig, qual);
  build(sig);
  auto events = flat_pool(a, sr);
  EXPECT_EQ(priorities(events), (std::vector<std::int32_t>{50, 51, 53, 52, 54, kRst}));
  EXPECT_EQ(events[1].conds, std::vector<HcpIdent>{hold});
  // Regression: hold set the state to 1, so a held block woke every one of
  // its states at once when released; it keeps the value now.
  EXPECT_EQ(events[1].src, sr);
  EXPECT_EQ(events[2].conds, (std::vector<HcpIdent>{qual, trig}));  // qualifier AND trigger
  EXPECT_EQ(events[3].conds, std::vector<HcpIdent>{rst});
  EXPECT_EQ(events[3].src, reg().unset_val);
  EXPECT_EQ(events[4].src, reg().set_val);
  EXPECT_EQ(events[5].conds, std::vector<HcpIdent>{mrst});
  EXPECT_EQ(events[5].src, reg().unset_val);
}

// The clock slot is required; without it the build stops before creating any event.
TEST_F(StateRegFixture, NoClockIsRefused) {
  TriggerSig sig;
  sig.push_depend_node(trig, std::nullopt);
  EXPECT_EQ(fatal_message([&] { build(sig); }), "StateReg::build_update_event: clk_sig_i not assigned");
}

// The 2-bit qualifier is refused, and the message names both the register and the offending signal
// with its width.
TEST_F(StateRegFixture, WideTriggerSignalIsRefused) {
  HcpIdent wide = a.wire("wide", 2);
  TriggerSig sig;
  sig.set(TriggerSlot::Clk, clk);
  sig.push_depend_node(trig, wide);
  std::string msg = fatal_message([&] { build(sig); });
  EXPECT_TRUE(contains(msg, "'" + sr.ident_base.abs_name() + "': signal '" + wide.ident_base.abs_name() +
                                "' must be 1-bit, got 2"))
      << msg;
}

// First build adds 3 events (clear plus two triggers); a source bound afterwards stays. The second
// build drops only its own earlier events, leaving 3: the bound source first, then the new clear
// and the start trigger.
TEST_F(StateRegFixture, RebuildingReplacesTheEventsOfTheEarlierBuild) {
  TriggerSig first;
  first.set(TriggerSlot::Clk, clk);
  first.push_depend_node(trig, std::nullopt);
  first.push_depend_node(qual, std::nullopt);
  build(first);
  a.arena.bind_src(sr, trig, std::nullopt, 0, 1, std::nullopt, std::nullopt, std::nullopt);  // not a built event
  TriggerSig second;
  second.set(TriggerSlot::Clk, clk);
  second.push_depend_node(start, std::nullopt);
  build(second);
  auto events = flat_pool(a, sr);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].src, trig);  // the bound source stays
  EXPECT_EQ(events[2].conds, std::vector<HcpIdent>{start});
}

// ---------------------------------------------------------------- SyncReg

TEST(SyncRegEvents, ThreeBranchesTheSecondQualified) {
  // A sync register of size 3 has one slot per bit, and up_full = 7 sets all three. Its end test
  // compares (register | other operand), 3 bits wide, for equality, with an inverted copy for the
  // slot events.
  ArenaWithModule a;
  HcpIdent sy = a.arena.make_sync_reg("j", 3);
  HcpIdent clk = a.wire("clk"), mrst = a.wire("mrst"), q = a.wire("q");
  HcpIdent t0 = a.wire("t0"), t1 = a.wire("t1"), t2 = a.wire("t2");
  const std::string n = sy.ident_base.abs_name();
  auto reg = a.arena.hcps().take_as<SyncReg>(sy, "test");
  reg->build_support_signal(a.arena);
  ASSERT_TRUE(reg->support.has_value());
  const SyncReg::Support s = *reg->support;
  EXPECT_EQ(a.rel(s.up_state), n + "_UP_STATE");
  EXPECT_EQ(a.rel(s.up_full), n + "_UP_FULL");
  EXPECT_EQ(a.val(s.up_full).value.limbs(), std::vector<std::uint64_t>{7});
  EXPECT_EQ(a.rel(s.down_full), n + "_DOWN_FULL");
  EXPECT_EQ(a.rel(s.test_wire), n + "_TEST_WIRE");
  EXPECT_EQ(s.test_wire.hw_type, HwComponentType::Wire);
  EXPECT_EQ(a.rel(s.end_expr), n + "_END_EXPR");
  const Expression& end = a.expr(s.end_expr);
  EXPECT_EQ(end.op, LogicOp::RelationEq);
  EXPECT_EQ(a.rel(end.a->ident), n + "_OR_TEST");
  const Expression& or_test = a.expr(end.a->ident);
  EXPECT_EQ(or_test.op, LogicOp::BitwiseOr);
  EXPECT_EQ(or_test.a->ident, sy);
  EXPECT_EQ(or_test.a->slice, (Slice{0, 3}));
  EXPECT_EQ(or_test.width, 3);
  EXPECT_EQ(a.expr(s.end_expr_inv).op, LogicOp::BitwiseInvr);

  reg->trigger_sig.set(TriggerSlot::Clk, clk);
  reg->trigger_sig.set(TriggerSlot::Mrst, mrst);
  reg->trigger_sig.push_depend_node(t0, std::nullopt);
  reg->trigger_sig.push_depend_node(t1, q);
  reg->trigger_sig.push_depend_node(t2, std::nullopt);
  // Counts expressions that exist before the build so the scan below looks only at the ones the
  // build adds.
  const std::size_t exprs_before = a.internal(HwComponentType::Expression).size();
  reg->build_update_event(a.arena);
  // Returns the register to the arena before its pool is read through flat_pool.
  reg.put_back();

  // One act-condition expression, named with the index of the qualified entry.
  const auto& exprs = a.internal(HwComponentType::Expression);
  // Exactly one act-condition expression is made, suffixed 1 for the qualified second entry;
  // unqualified entries need none.
  std::vector<std::string> act_names;
  for (std::size_t i = exprs_before; i < exprs.size(); ++i)
    if (contains(a.rel(exprs[i]), "_ACT_COND_")) act_names.push_back(a.rel(exprs[i]));
  EXPECT_EQ(act_names, std::vector<std::string>{n + "_ACT_COND_1"});

  auto events = flat_pool(a, sy);
  // One clear at 50 when the end test holds, loading down_full; one event at 53 per slot; then the
  // Mrst event.
  EXPECT_EQ(priorities(events), (std::vector<std::int32_t>{50, 53, 53, 53, kRst}));
  EXPECT_EQ(events[0].conds, std::vector<HcpIdent>{s.end_expr});
  EXPECT_EQ(events[0].src, s.down_full);
  EXPECT_EQ(events[1].conds, (std::vector<HcpIdent>{s.end_expr_inv, t0}));
  // The qualified slot is gated by its act-condition expression instead of the end_expr_inv and
  // trigger pair used by slot 0.
  EXPECT_EQ(a.rel(events[2].conds[0]), n + "_ACT_COND_1");
  // Slot i writes only bit i from up_state, so slot 2 writes Slice{2, 3}.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(events[1 + i].des_slice, (Slice{i, i + 1}));
    EXPECT_EQ(events[1 + i].src, s.up_state);
  }
  // The test wire gets one unclocked event per slot at 53, each writing its own bit and gated by
  // that entry's qualifier and trigger.
  auto wire_events = flat_pool(a, s.test_wire);
  ASSERT_EQ(wire_events.size(), 3u);
  EXPECT_EQ(wire_events[1].conds, (std::vector<HcpIdent>{q, t1}));
  EXPECT_EQ(wire_events[2].conds, std::vector<HcpIdent>{t2});
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(wire_events[i].clk_mode, ClockMode::ClkFree);
    EXPECT_FALSE(wire_events[i].clk_src.has_value());
    EXPECT_EQ(wire_events[i].priority, 53);
    EXPECT_EQ(wire_events[i].des_slice, (Slice{i, i + 1}));
  }
}

// Building without support signals is refused first. Three triggers for two bits fail only after
// all events are made, so the pool still holds the clear plus three slot events.
TEST(SyncRegEvents, MoreEntriesThanSlotsFailAfterBuilding) {
  ArenaWithModule a;
  HcpIdent sy = a.arena.make_sync_reg("j", 2);
  HcpIdent clk = a.wire("clk");
  auto reg = a.arena.hcps().take_as<SyncReg>(sy, "test");
  EXPECT_EQ(fatal_message([&] { reg->build_update_event(a.arena); }), "build_support_signal must be called first");
  reg->build_support_signal(a.arena);
  reg->trigger_sig.set(TriggerSlot::Clk, clk);
  for (const char* t : {"t0", "t1", "t2"}) reg->trigger_sig.push_depend_node(a.wire(t), std::nullopt);
  EXPECT_EQ(fatal_message([&] { reg->build_update_event(a.arena); }),
            "SyncReg '" + sy.ident_base.abs_name() + "': 3 of 2 bit slots filled");
  EXPECT_EQ(reg->get_update_pool().size(), 4u);  // built before the count was checked
}

// Width checks use each signal's own width, so the 2-bit register is refused even as its own hold
// signal.
TEST(SyncRegEvents, TheRegisterItselfCountsWithItsOwnWidth) {
  ArenaWithModule a;
  HcpIdent sy = a.arena.make_sync_reg("j", 2);
  auto reg = a.arena.hcps().take_as<SyncReg>(sy, "test");
  reg->build_support_signal(a.arena);
  reg->trigger_sig.set(TriggerSlot::Clk, a.wire("clk"));
  reg->trigger_sig.set(TriggerSlot::Hold, sy);  // 2 bits wide: refused
  std::string msg = fatal_message([&] { reg->build_update_event(a.arena); });
  EXPECT_TRUE(contains(msg, "signal '" + sy.ident_base.abs_name() + "' must be 1-bit, got 2")) << msg;
}

// ---------------------------------------------------------------- CondWaitStateReg

TEST(CondWaitEvents, SupportAndEvents) {
  // Support for a condition-wait register: up and down state constants, a self-is-up equality, and
  // an end test ANDing the register with the condition.
  ArenaWithModule a;
  HcpIdent cond = a.wire("c");
  HcpIdent cw = a.arena.make_cond_wait_state_reg("w", cond, -1, -1);
  HcpIdent clk = a.wire("clk"), hold = a.wire("h"), rst = a.wire("r"), mrst = a.wire("m"), t = a.wire("t");
  const std::string n = cw.ident_base.abs_name();
  auto reg = a.arena.hcps().take_as<CondWaitStateReg>(cw, "test");
  EXPECT_EQ(fatal_message([&] { reg->build_update_event(a.arena); }), "build_support_signal must be called first");
  reg->build_support_signal(a.arena);
  const CondWaitStateReg::Support s = *reg->support;
  EXPECT_EQ(a.rel(s.up_state), n + "_UP_STATE");
  EXPECT_EQ(a.rel(s.down_state), n + "_DOWN_STATE");
  EXPECT_EQ(a.rel(s.self_is_up), n + "_SELF_IS_UP");
  EXPECT_EQ(a.expr(s.self_is_up).op, LogicOp::RelationEq);
  const Expression& end = a.expr(s.end_expr);
  EXPECT_EQ(a.rel(s.end_expr), n + "_END_EXPR");
  EXPECT_EQ(end.op, LogicOp::BitwiseAnd);
  EXPECT_EQ(end.a->ident, cw);
  EXPECT_EQ(end.b->ident, cond);

  reg->trigger_sig.set(TriggerSlot::Clk, clk);
  reg->trigger_sig.set(TriggerSlot::Hold, hold);
  reg->trigger_sig.set(TriggerSlot::IntReset, rst);
  reg->trigger_sig.set(TriggerSlot::Mrst, mrst);
  reg->trigger_sig.push_depend_node(t, std::nullopt);
  reg->build_update_event(a.arena);
  reg.put_back();
  auto events = flat_pool(a, cw);
  // The clear at 50 needs the condition and the end test and loads down_state; hold at 51 keeps
  // the value, the trigger at 53 loads up_state, and both internal reset at 52 and Mrst load
  // down_state.
  EXPECT_EQ(priorities(events), (std::vector<std::int32_t>{50, 51, 53, 52, kRst}));
  EXPECT_EQ(events[0].conds, (std::vector<HcpIdent>{cond, s.end_expr}));
  EXPECT_EQ(events[0].src, s.down_state);
  EXPECT_EQ(events[1].src, cw);  // hold keeps the value
  EXPECT_EQ(events[2].src, s.up_state);
  EXPECT_EQ(events[3].src, s.down_state);
  EXPECT_EQ(events[4].src, s.down_state);
}

// A one-bit slice of an 8-bit condition is accepted: the end test reads bit 3 via Slice{3, 4}, and
// with a slice the clear is gated by end_expr alone, not the condition-and-end pair.
TEST(CondWaitEvents, OneBitSliceOfAWideConditionIsAValidCondition) {
  ArenaWithModule a;
  HcpIdent cond = a.wire("c", 8);
  HcpIdent cw = a.arena.make_cond_wait_state_reg("w", cond, 3, 4);
  auto reg = a.arena.hcps().take_as<CondWaitStateReg>(cw, "test");
  reg->build_support_signal(a.arena);
  EXPECT_EQ(a.expr(reg->support->end_expr).b->slice, (Slice{3, 4}));
  reg->trigger_sig.set(TriggerSlot::Clk, a.wire("clk"));
  reg->trigger_sig.push_depend_node(a.wire("t"), std::nullopt);
  reg->build_update_event(a.arena);
  const HcpIdent end_expr = reg->support->end_expr;
  reg.put_back();
  // The end of the wait reads bit 3 through end_expr alone, never bit 0.
  auto events = flat_pool(a, cw);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].conds, std::vector<HcpIdent>{end_expr});
}

// A slice whose low end exceeds its high end is dropped, and the end test reads the whole 1-bit
// condition. With no triggers only the clear event is built.
TEST(CondWaitEvents, SliceThatIsNotValidReadsTheWholeCondition) {
  ArenaWithModule a;
  HcpIdent cond = a.wire("c");
  HcpIdent cw = a.arena.make_cond_wait_state_reg("w", cond, 2, 1);
  auto reg = a.arena.hcps().take_as<CondWaitStateReg>(cw, "test");
  reg->build_support_signal(a.arena);
  EXPECT_FALSE(a.expr(reg->support->end_expr).b->slice.has_value());
  reg->trigger_sig.set(TriggerSlot::Clk, a.wire("clk"));
  reg->build_update_event(a.arena);
  EXPECT_EQ(reg->get_update_pool().size(), 1u);
}

// Without a slice an 8-bit condition fails the 1-bit check, naming the register and the condition.
TEST(CondWaitEvents, WideConditionWithoutSliceIsRefused) {
  ArenaWithModule a;
  HcpIdent cond = a.wire("c", 8);
  HcpIdent cw = a.arena.make_cond_wait_state_reg("w", cond, -1, -1);
  auto reg = a.arena.hcps().take_as<CondWaitStateReg>(cw, "test");
  reg->build_support_signal(a.arena);
  reg->trigger_sig.set(TriggerSlot::Clk, a.wire("clk"));
  std::string msg = fatal_message([&] { reg->build_update_event(a.arena); });
  EXPECT_TRUE(contains(msg, "'" + cw.ident_base.abs_name() + "': signal '" + cond.ident_base.abs_name() +
                                "' must be 1-bit, got 8"))
      << msg;
}

// ---------------------------------------------------------------- CycleWaitStateReg

class CycleWaitSupport : public ::testing::TestWithParam<std::tuple<std::int32_t, std::int32_t>> {};

// Constants share the register width: idle 0, start 3, step 2, end 2n + 1. Counting 3, 5, 7, 9
// with n = 4 reaches end_full = 9; n = 5 ends at 11, which still fits 4 bits.
TEST_P(CycleWaitSupport, ConstantsFollowTheCount) {
  auto [n, w] = GetParam();
  ArenaWithModule a;
  HcpIdent cy = a.arena.make_cycle_wait_state_reg("y", n);
  auto reg = a.arena.hcps().take_as<CycleWaitStateReg>(cy, "test");
  EXPECT_EQ(reg->width, w);
  reg->build_support_signal(a.arena);
  const auto& s = *reg->support;
  const std::string name = cy.ident_base.abs_name();
  EXPECT_EQ(a.rel(s.end_full), name + "_END_FULL");
  EXPECT_EQ(a.val(s.end_full).value.limbs(), std::vector<std::uint64_t>{2 * static_cast<std::uint64_t>(n) + 1});
  EXPECT_EQ(a.val(s.start_cnt).value.limbs(), std::vector<std::uint64_t>{3});
  EXPECT_EQ(a.val(s.inc_step).value.limbs(), std::vector<std::uint64_t>{2});
  EXPECT_TRUE(a.val(s.idle_cnt).value.is_zero());
  for (const HcpIdent& c : {s.idle_cnt, s.start_cnt, s.inc_step, s.end_full}) EXPECT_EQ(a.val(c).width, w);
  EXPECT_EQ(a.expr(s.inc_expr).op, LogicOp::ArithPlus);
  EXPECT_EQ(a.expr(s.inc_expr).width, w);
  EXPECT_EQ(a.expr(s.inc_cond).op, LogicOp::BitwiseAnd);
  EXPECT_EQ(a.expr(s.is_end).op, LogicOp::RelationEq);
  EXPECT_EQ(a.expr(s.is_not_end).op, LogicOp::RelationNeq);
  EXPECT_EQ(a.expr(s.is_active).op, LogicOp::RelationNeq);
}

// n = 1: end_full = start = 3, so the wait ends in its first active cycle.
INSTANTIATE_TEST_SUITE_P(Table, CycleWaitSupport,
                         ::testing::Values(std::make_tuple(1, 2), std::make_tuple(4, 4), std::make_tuple(5, 4)));

// Pool order: idle at 50, increment at 51, the event that keeps the register's value at 52, the
// qualified start loading start_cnt at 54, a load of idle at 53, then Mrst loading idle.
TEST(CycleWaitEvents, OrderAndRanges) {
  ArenaWithModule a;
  HcpIdent cy = a.arena.make_cycle_wait_state_reg("y", 4);
  auto reg = a.arena.hcps().take_as<CycleWaitStateReg>(cy, "test");
  EXPECT_EQ(fatal_message([&] { reg->build_update_event(a.arena); }), "build_support_signal must be called first");
  reg->build_support_signal(a.arena);
  reg->trigger_sig.set(TriggerSlot::Clk, a.wire("clk"));
  reg->trigger_sig.set(TriggerSlot::Hold, a.wire("h"));
  reg->trigger_sig.set(TriggerSlot::IntReset, a.wire("r"));
  reg->trigger_sig.set(TriggerSlot::Mrst, a.wire("m"));
  reg->trigger_sig.push_depend_node(a.wire("t"), a.wire("q"));
  reg->build_update_event(a.arena);
  const auto s = *reg->support;
  reg.put_back();
  auto events = flat_pool(a, cy);
  EXPECT_EQ(priorities(events), (std::vector<std::int32_t>{50, 51, 52, 54, 53, kRst}));
  EXPECT_EQ(events[0].src, s.idle_cnt);
  EXPECT_EQ(events[1].src, s.inc_expr);
  // Only bits 1 to 3 are rewritten from the same bits of inc_expr; as the start 3 and step 2 are
  // both odd and even respectively, counting never needs bit 0 changed.
  EXPECT_EQ(events[1].des_slice, (Slice{1, 4}));  // bit 0 is never rewritten
  EXPECT_EQ(events[1].src_slice, (Slice{1, 4}));
  EXPECT_EQ(events[2].src, cy);
  EXPECT_EQ(events[3].src, s.start_cnt);
  EXPECT_EQ(events[3].conds.size(), 2u);
  EXPECT_EQ(events[4].src, s.idle_cnt);
  EXPECT_EQ(events[5].src, s.idle_cnt);
}

}  // namespace
}  // namespace velora

namespace velora {
namespace {

// ---------------------------------------------------------------- Verilog declarations

TEST(SpRegVerilog, DeclaredLikeRegistersWithTheirWidths) {
  // Every kind declares one line like a register: one-bit kinds have no range, wider ones
  // [width-1:0], so sync 3 and counter maximum 5 both give [2:0] and cycle wait 4 gives [3:0].
  ArenaWithModule a;
  HcpIdent c = a.wire("c");
  const std::vector<std::pair<HcpIdent, std::string>> cases = {
      {a.arena.make_state_reg("s"), "reg   "},
      {a.arena.make_cond_wait_state_reg("w", c, -1, -1), "reg   "},
      {a.arena.make_sync_reg("j", 3), "reg  [2:0]  "},
      {a.arena.make_cycle_wait_state_reg("y", 4), "reg  [3:0]  "},
      {a.arena.make_cnt_reg("n", 1, 5), "reg  [2:0]  "},
  };
  for (const auto& [reg, type] : cases) {
    StringWriter out;
    // The declaration must take exactly one line for the text comparison below to hold.
    ASSERT_EQ(amt_init_line_vb(a.arena, reg), 1u);
    gen_init_line_vb(out, a.arena, reg, 0);
    EXPECT_EQ(out.text(), type + reg.ident_base.abs_name() + ";");
  }
}

}  // namespace
}  // namespace velora
