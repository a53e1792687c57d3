/*
 * Exercises the dynamic counter complex component through its free functions, on an arena fixture
 * whose top module is current. Tests create a counter, feed it wires with an optional enable and
 * slice, and read the stored record back through a typed lookup to check its width, register name,
 * add count and pending now value. Refused calls are checked by comparing the global id counter
 * before and after, so a refusal must happen before any identifier is allocated. The parameterised
 * suite runs each of the four operations on identifiers of other complex kinds and expects a Type
 * error naming DCNT and the kind that was given.
 */
#include "model/complex_hardware/dyn_counter/dyn_counter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "hw_component/hw_test_support.h"
#include "model/complex_hardware/common/ccp_store.h"
#include "support/error_capture.h"

namespace velora {
namespace {

class DynCounterTest : public hw_test::ArenaTest {
 protected:
  // Typed lookup in the arena's CCP store; each test calls it again after a mutation instead of
  // keeping an earlier result.
  const DynCounter& counter(const CcpIdent& c) const { return arena.ccps().get_as<DynCounter>(c, "test"); }
};

TEST_F(DynCounterTest, WidthBelowOneIsAnInternalError) {
  const std::uint64_t before = peek_global_id();
  // A zero width is a fatal invariant violation, not a Value error, and it is caught before the id
  // counter moves.
  EXPECT_EQ(fatal_message([&] { make_dyn_counter(arena, true, "c", 0); }),
            "DynCounter::new: width must be >= 1, got 0");
  EXPECT_EQ(peek_global_id(), before);  // nothing made
}

TEST_F(DynCounterTest, CounterIsAComplexComponentOfTheCurrentModule) {
  const CcpIdent c = make_dyn_counter(arena, true, "c", 8);
  EXPECT_EQ(c.ccp_type, CcpType::DynCounter);
  ASSERT_EQ(top_module().ccps.size(), 1u);
  EXPECT_EQ(top_module().ccps[0].ident_base.global_id, c.ident_base.global_id);
  const DynCounter& rec = counter(c);
  EXPECT_EQ(rec.width, 8);
  // The backing register is an internal component, named after the counter with _CNT appended.
  EXPECT_EQ(rec.reg.ident_base.rel_name(), "c_CNT");
  EXPECT_FALSE(rec.reg.ident_base.is_user_com());
  EXPECT_FALSE(rec.now.has_value());
}

TEST_F(DynCounterTest, EnableOfMoreThanOneBitIsRefusedBeforeAnythingIsMade) {
  const CcpIdent c = make_dyn_counter(arena, true, "c", 8);
  const HcpIdent x = arena.make_wire(true, "x", 8);
  const HcpIdent e = arena.make_wire(true, "e", 3);
  const std::uint64_t before = peek_global_id();
  // When a slice is given, the checked width is the slice's width: Slice{0,2} gives 2 bits, the
  // whole wire gives 3, and Slice{2,3} below gives 1.
  EXPECT_EQ(error_message(ErrorKind::Value, [&] { dyn_counter_add(arena, c, x, std::nullopt, e, Slice{0, 2}); }),
            "DynCounter add: enable must be 1-bit, got 2");
  EXPECT_EQ(error_message(ErrorKind::Value, [&] { dyn_counter_add(arena, c, x, std::nullopt, e, std::nullopt); }),
            "DynCounter add: enable must be 1-bit, got 3");
  EXPECT_EQ(peek_global_id(), before);
  EXPECT_EQ(counter(c).add_count, 0u);
  EXPECT_FALSE(counter(c).now.has_value());
  // a one-bit slice of it is accepted, and the count goes on from 0
  const HcpIdent now = dyn_counter_add(arena, c, x, std::nullopt, e, Slice{2, 3});
  EXPECT_EQ(now.ident_base.rel_name(), "c_ST0");
  EXPECT_EQ(counter(c).add_count, 1u);
}

TEST_F(DynCounterTest, CommitIsABasicAssignmentOfTheCurrentScope) {
  const CcpIdent c = make_dyn_counter(arena, true, "c", 4);
  const HcpIdent x = arena.make_wire(true, "x", 4);
  // The check below shows that the add and the update together put exactly one basic node into the
  // module's scope.
  const std::size_t loose = top_module().basic_nodes_i.size();
  const HcpIdent sum = dyn_counter_add(arena, c, x, std::nullopt, std::nullopt, std::nullopt);
  dyn_counter_update(arena, c);
  EXPECT_EQ(top_module().basic_nodes_i.size(), loose + 1);
  EXPECT_FALSE(counter(c).now.has_value());
  // Once committed, the pending value is cleared and get_now falls back to the register.
  EXPECT_EQ(dyn_counter_get_now(arena, c), counter(c).reg);
  EXPECT_EQ(sum.ident_base.rel_name(), "c_ADD0");
}

struct WrongKindCase {
  const char* op;
  std::function<void(ModelArena&, const CcpIdent&, const HcpIdent&)> call;
};

class DynCounterWrongKind : public DynCounterTest, public ::testing::WithParamInterface<WrongKindCase> {};

TEST_P(DynCounterWrongKind, AnIdentifierOfAnotherComplexKindIsATypeError) {
  // Another kind's groups number their slots from 0 too: the identifier must
  // be refused before any lookup.
  make_dyn_counter(arena, true, "c", 4);
  const HcpIdent x = arena.make_wire(true, "x", 4);
  for (CcpType other : {CcpType::Arb, CcpType::Karray}) {
    CcpIdent foreign(other, true, "f");
    // Stamping this arena's model id keeps the other-model check from being what refuses the
    // identifier.
    foreign.ident_base.set_model_id(arena.ccps().model());
    foreign.ident_base.arena_handle = ArenaHandle{0, 0};
    EXPECT_EQ(error_message(ErrorKind::Type, [&] { GetParam().call(arena, foreign, x); }),
              std::string(GetParam().op) + ": expected a DCNT identifier, got " + std::string(printed(other)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ops, DynCounterWrongKind,
    ::testing::Values(
        WrongKindCase{"dyn_counter_add",
                      [](ModelArena& a, const CcpIdent& c, const HcpIdent& x) {
                        dyn_counter_add(a, c, x, std::nullopt, std::nullopt, std::nullopt);
                      }},
        WrongKindCase{"dyn_counter_update",
                      [](ModelArena& a, const CcpIdent& c, const HcpIdent&) { dyn_counter_update(a, c); }},
        WrongKindCase{"dyn_counter_get_now",
                      [](ModelArena& a, const CcpIdent& c, const HcpIdent&) { dyn_counter_get_now(a, c); }},
        WrongKindCase{"dyn_counter_get_reg",
                      [](ModelArena& a, const CcpIdent& c, const HcpIdent&) { dyn_counter_get_reg(a, c); }}),
    [](const ::testing::TestParamInfo<WrongKindCase>& info) { return std::string(info.param.op); });

}  // namespace
}  // namespace velora
