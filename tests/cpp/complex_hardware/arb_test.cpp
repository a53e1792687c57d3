// The arbiter in the model: creation and stamping, the refusals of the typed
// takes, the settings, and the logic its build generates, read back from the
// expression records and update events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/complex_hardware/arb/arb.h"
#include "support/error_capture.h"
#include "support/full_model.h"

namespace velora {
namespace {

// Fixture with one tracked top module. make_arb and the wire makers stamp new parts into the
// module on top of arena.module_stack, so SetUp tracks top before making c1 (1 bit) and c8 (8
// bits), the signals the setting tests pass.
class ArbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    top = arena.mk_module(true, "top");
    arena.track_module_at_com_init(top);
    arena.set_top_module(top);
    c1 = arena.make_wire(true, "c1", 1);
    c8 = arena.make_wire(true, "c8", 8);
  }

  // get_as<Arb> refuses identifiers of another complex kind with a type error, as the last
  // ArbWrongKind case shows.
  const Arb& arb_of(const CcpIdent& arb) { return arena.ccps().get_as<Arb>(arb, "test"); }
  const Module& top_module() { return arena.modules().get(top); }
  /// Compiles the design (the arbiters of "top" are built in it).
  void build() {
    // top leaves the creation stack first; build_flow then compiles the design and builds the
    // arbiters of top. A test that calls the model again afterwards tracks top anew.
    arena.untrack_module_at_com_init(top);
    arena.build_flow();
  }

  /// The source of the wire's event at DEFAULT_UE_PRI_INTERNAL_MIN (the one
  /// the arbiter made), checked to be the only such event, basic, on the
  /// whole wire, combinational and without a clock source.
  HcpIdent driver(const HcpIdent& wire) {
    std::vector<HcpIdent> found;
    for (const UpdateEventIdent& ue : arena.get_hcp_assign(wire).update_pool) {
      const UeCommon& common = arena.get_ue_common(ue);
      // Events at other priorities, such as the wire's default at DEFAULT_UE_PRI_MIN, are not the
      // arbiter's and are skipped.
      if (common.priority != DEFAULT_UE_PRI_INTERNAL_MIN) continue;
      EXPECT_EQ(ue.ue_type, UeType::UE_BASIC);
      EXPECT_EQ(common.clk_mode, ClockMode::ClkFree);
      EXPECT_FALSE(common.clk_src.has_value());
      // visit_ue hands over the concrete event; the requires clause compiles the body only for
      // event types with a src member, whose source is collected.
      arena.visit_ue(ue, [&](const auto& e) {
        if constexpr (requires { e.src; }) {
          EXPECT_EQ(e.des_slice, (Slice{0, 1}));
          EXPECT_EQ(e.src_slice, (Slice{0, 1}));
          found.push_back(e.src);
        }
      });
    }
    EXPECT_EQ(found.size(), 1u) << wire.ident_base.abs_name();
    // When no source was found, the expectation above has already failed; returning the wire
    // itself keeps render going.
    return found.empty() ? wire : found.front();
  }

  /// The logic behind `signal`: expressions as "name(operands)" with their
  /// relative names, other components by relative name.
  std::string render(const HcpIdent& signal) {
    // Recursion ends at any non-expression, which is printed by its relative name alone.
    if (signal.hw_type != HwComponentType::Expression) return std::string(signal.ident_base.rel_name());
    const Expression& e = arena.hcps().get_as<Expression>(signal, "render");
    EXPECT_EQ(e.width, 1);
    std::string out(signal.ident_base.rel_name());
    // Only OR, AND and inversion are expected in arbiter logic; any other op prints '?' and so
    // fails the comparison.
    out += e.op == LogicOp::BitwiseOr ? "|" : e.op == LogicOp::BitwiseAnd ? "&" : e.op == LogicOp::BitwiseInvr ? "~" : "?";
    out += "(";
    // Operand b is printed after ', ' and only when present, so an inversion renders as
    // 'arb_hi_inv~(x)' and an OR of two requests as 'node_logic_expr|(a_REQ0, a_REQ1)'.
    for (const auto* operand : {&e.a, &e.b}) {
      if (!*operand) continue;
      EXPECT_FALSE((*operand)->slice.has_value());
      if (operand == &e.b) out += ", ";
      out += render((*operand)->ident);
    }
    return out + ")";
  }

  /// The generated expressions of "top" that an arbiter made.
  std::vector<HcpIdent> arbiter_expressions() {
    std::vector<HcpIdent> out;
    for (const HcpIdent& e : arena.hcps().idents(HwComponentType::Expression,
                                                 top_module().internal_hcps[static_cast<int>(HwComponentType::Expression)])) {
      const std::string name = e.ident_base.rel_name();
      // In these designs, arbiter builds name their ORs node_logic_expr and their other gates with
      // the arb_ prefix, so these two name forms pick out what the builds made among top's
      // expressions.
      if (name == "node_logic_expr" || name.starts_with("arb_")) out.push_back(e);
    }
    return out;
  }

  ModelArena arena;
  ModuleIdent top;
  HcpIdent c1, c8;
};

// ---------------------------------------------------------------- creation

TEST_F(ArbTest, ANewArbiterIsStampedIntoTheCurrentModuleWithItsMasterRequestWire) {
  // make_arb stamps into the module on top of the stack, here top. The identifier's absolute name
  // is 'ARB_a_' plus its global id, and the record gets a 1-bit, non-user master request wire
  // 'a_MREQ' that is top's only internal wire.
  const CcpIdent arb = make_arb(arena, true, "a", ArbSamePriPolicy::NotAck);
  EXPECT_EQ(arb.ccp_type, CcpType::Arb);
  EXPECT_EQ(arb.ident_base.abs_name(), "ARB_a_" + std::to_string(arb.ident_base.global_id));
  EXPECT_EQ(arb.parent_module, top.ident_base.arena_handle);
  ASSERT_EQ(top_module().ccps.size(), 1u);
  EXPECT_EQ(top_module().ccps[0].ident_base.global_id, arb.ident_base.global_id);
  const Arb& record = arb_of(arb);
  EXPECT_EQ(record.ident.parent_module, top.ident_base.arena_handle);  // set_ccp_ident ran
  EXPECT_EQ(record.policy, ArbSamePriPolicy::NotAck);
  EXPECT_TRUE(record.leaves.empty());
  EXPECT_EQ(record.master_req.ident_base.rel_name(), "a_MREQ");
  EXPECT_FALSE(record.master_req.ident_base.is_user_com());
  EXPECT_EQ(arena.get_des_slice(record.master_req), (Slice{0, 1}));
  const auto wires = arena.hcps().idents(HwComponentType::Wire, top_module().internal_hcps[static_cast<int>(HwComponentType::Wire)]);
  ASSERT_EQ(wires.size(), 1u);
  EXPECT_EQ(wires[0].ident_base.global_id, record.master_req.ident_base.global_id);
}

TEST_F(ArbTest, AnArbiterIsNotMadeWhileAModuleIsCompiledNorWithoutAModule) {
  const std::uint64_t before = peek_global_id();
  // With top in the FlowBlockBuild stage, creation is refused, and with an empty stack it is
  // refused as well. In both cases this happens before a global id is drawn or the master request
  // wire is queued.
  arena.module_stack.push_back({top, ModuleInitStage::FlowBlockBuild});
  EXPECT_EQ(fatal_message([&] { make_arb(arena, true, "a", ArbSamePriPolicy::AckOne); }),
            "stamp_ccp_to_parent_module: CCPs cannot be created during FlowBlockBuild");
  EXPECT_TRUE(arena.pending_hcps.empty());  // no master request wire either
  arena.module_stack.clear();
  EXPECT_EQ(fatal_message([&] { make_arb(arena, true, "a", ArbSamePriPolicy::AckOne); }),
            "module trace stack is empty");
  EXPECT_EQ(peek_global_id(), before);
  EXPECT_EQ(arena.ccps().size(CcpType::Arb), 0u);
  EXPECT_TRUE(top_module().ccps.empty());
}

// ---------------------------------------------------------------- refusals

struct WrongKindCase {
  const char* op;
  void (*call)(ModelArena&, const CcpIdent&, const HcpIdent&);
};

// Each typed operation is run once against an identifier of kind Karray and once against one of
// kind DynCounter.
class ArbWrongKind : public ArbTest,
                     public ::testing::WithParamInterface<std::tuple<WrongKindCase, CcpType>> {};

TEST_P(ArbWrongKind, AnotherComplexKindIsATypeErrorAndChangesNothing) {
  const auto& [c, kind] = GetParam();
  const CcpIdent arb = make_arb(arena, true, "a", ArbSamePriPolicy::AckOne);
  // An identifier of another complex kind with the arbiter's slot and model.
  CcpIdent other = arb;
  other.ccp_type = kind;
  const std::uint64_t before = peek_global_id();
  // The message names the operation, which for some cases differs from the function called, e.g.
  // arb_set_user_hold reports arb_set_hold.
  EXPECT_EQ(error_message(ErrorKind::Type, [&] { c.call(arena, other, c1); }),
            std::string(c.op) + ": expected an ARB identifier, got " + std::string(printed(kind)));
  EXPECT_EQ(peek_global_id(), before);
  const Arb& record = arb_of(arb);
  EXPECT_TRUE(record.leaves.empty());
  EXPECT_FALSE(record.user_hold || record.user_reset || record.master_ack);
}

INSTANTIATE_TEST_SUITE_P(
    Ops, ArbWrongKind,
    ::testing::Combine(
        ::testing::Values(
            WrongKindCase{"arb_add_leaf", [](ModelArena& a, const CcpIdent& i, const HcpIdent&) { arb_add_leaf(a, i, 1); }},
            WrongKindCase{"arb_add_leaf_locked",
                          [](ModelArena& a, const CcpIdent& i, const HcpIdent&) {
                            arb_add_leaf_locked(a, i, 1, ArbLockedChannel::Req);
                          }},
            WrongKindCase{"arb_set_hold", [](ModelArena& a, const CcpIdent& i, const HcpIdent& c) {
                            arb_set_user_hold(a, i, c, std::nullopt);
                          }},
            WrongKindCase{"arb_set_reset", [](ModelArena& a, const CcpIdent& i, const HcpIdent& c) {
                            arb_set_user_reset(a, i, c, std::nullopt);
                          }},
            WrongKindCase{"arb_set_master_ack", [](ModelArena& a, const CcpIdent& i, const HcpIdent& c) {
                            arb_set_master_ack(a, i, c, std::nullopt);
                          }},
            WrongKindCase{"arb_set_master_ack_src",
                          [](ModelArena& a, const CcpIdent& i, const HcpIdent& c) { arb_set_master_ack_src(a, i, c); }},
            WrongKindCase{"arb_lock_master_ack",
                          [](ModelArena& a, const CcpIdent& i, const HcpIdent&) { arb_lock_master_ack(a, i); }},
            WrongKindCase{"arb_leaf_count",
                          [](ModelArena& a, const CcpIdent& i, const HcpIdent&) {
                            (void)a.ccps().get_as<Arb>(i, "arb_leaf_count");
                          }}),
        ::testing::Values(CcpType::Karray, CcpType::DynCounter)));

// Identifiers carry the model they were made in. An arbiter or a wire of the other arena is
// refused with a value error naming its absolute name, and the arbiter of this arena keeps no leaf
// and no master ack.
TEST_F(ArbTest, AnArbiterOfAnotherModelIsRefusedBeforeAnythingChanges) {
  ModelArena other;
  const ModuleIdent m = other.mk_module(true, "m");
  other.track_module_at_com_init(m);
  const CcpIdent theirs = make_arb(other, true, "a", ArbSamePriPolicy::AckOne);
  const CcpIdent mine = make_arb(arena, true, "a", ArbSamePriPolicy::AckOne);
  const std::string msg = "identifier " + theirs.ident_base.abs_name() + " belongs to another model";
  EXPECT_EQ(error_message(ErrorKind::Value, [&] { arb_add_leaf(arena, theirs, 1); }), msg);
  const HcpIdent their_wire = other.make_wire(true, "w", 1);
  EXPECT_EQ(error_message(ErrorKind::Value, [&] { arb_set_master_ack_src(arena, mine, their_wire); }),
            "identifier " + their_wire.ident_base.abs_name() + " belongs to another model");
  EXPECT_TRUE(arb_of(mine).leaves.empty());
  EXPECT_FALSE(arb_of(mine).master_ack.has_value());
}

// Leaf indices run from 0 to the leaf count minus one. With one leaf, index 1 is refused and index
// 0 gives the request wire a_REQ0.
TEST_F(ArbTest, ALeafIndexBeyondTheCountIsAnIndexError) {
  const CcpIdent arb = make_arb(arena, true, "a", ArbSamePriPolicy::AckOne);
  arb_add_leaf(arena, arb, 1);
  EXPECT_EQ(error_message(ErrorKind::Index, [&] { (void)arb_of(arb).leaf("op", 1); }),
            "op: leaf index 1 is out of range for an arbiter with 1 leaf");
  EXPECT_EQ(arb_of(arb).leaf("op", 0).req.ident_base.rel_name(), "a_REQ0");
}

// ---------------------------------------------------------------- settings

TEST_F(ArbTest, SettingsAreStoredOnceAndAFailedSetMakesNothing) {
  const CcpIdent arb = make_arb(arena, true, "a", ArbSamePriPolicy::AckOne);
  // A one-bit slice of a wider signal becomes a SliceBit expression 'a_hold_CONDSLICE', while a
  // whole 1-bit signal such as c1 is stored as it is.
  arb_set_user_hold(arena, arb, c8, Slice{3, 4});
  arb_set_user_reset(arena, arb, c1, std::nullopt);
  const HcpIdent hold = *arb_of(arb).user_hold;
  EXPECT_EQ(hold.ident_base.rel_name(), "a_hold_CONDSLICE");
  EXPECT_EQ(arena.hcps().get_as<Expression>(hold, "test").op, LogicOp::SliceBit);
  EXPECT_EQ(arb_of(arb).user_reset->ident_base.global_id, c1.ident_base.global_id);

  // The second setting of hold or reset is refused before any slice expression is made, so the
  // global id counter stays put and the first hold is kept.
  const std::uint64_t before = peek_global_id();
  EXPECT_EQ(error_message(ErrorKind::Value, [&] { arb_set_user_hold(arena, arb, c8, Slice{0, 1}); }),
            "Arb::set_user_hold: user hold already set");
  EXPECT_EQ(error_message(ErrorKind::Value, [&] { arb_set_user_reset(arena, arb, c8, Slice{0, 1}); }),
            "Arb::set_user_reset: user reset already set");
  EXPECT_EQ(peek_global_id(), before);
  EXPECT_EQ(arb_of(arb).user_hold->ident_base.global_id, hold.ident_base.global_id);
}

// A selection that every one-bit setter must refuse; slice is absent when the whole signal is
// meant.
struct OneBitCase {
  const char* name;
  std::optional<Slice> slice;
  bool wide;  ///< c8 rather than c1
};

class ArbOneBit : public ArbTest, public ::testing::WithParamInterface<OneBitCase> {};

TEST_P(ArbOneBit, TheModelRefusesASelectionThatIsNotOneBitOfTheSignal) {
  const OneBitCase& c = GetParam();
  const CcpIdent arb = make_arb(arena, true, "a", ArbSamePriPolicy::AckOne);
  const HcpIdent signal = c.wide ? c8 : c1;
  const std::uint64_t before = peek_global_id();
  EXPECT_EQ(error_message(ErrorKind::Value, [&] { arb_set_user_hold(arena, arb, signal, c.slice); }),
            "Arb::set_user_hold: hold signal must be 1 bit");
  EXPECT_EQ(error_message(ErrorKind::Value, [&] { arb_set_user_reset(arena, arb, signal, c.slice); }),
            "Arb::set_user_reset: reset signal must be 1 bit");
  // arb_set_master_ack reports its refusal under Arb::set_master_ack_src.
  EXPECT_EQ(error_message(ErrorKind::Value, [&] { arb_set_master_ack(arena, arb, signal, c.slice); }),
            "Arb::set_master_ack_src: master ack source must be 1 bit");
  EXPECT_EQ(peek_global_id(), before);
  const Arb& record = arb_of(arb);
  EXPECT_FALSE(record.user_hold || record.user_reset || record.master_ack);
}

// The cases are the whole 8-bit c8, bits 2 to 3 of it, bit 8 past its width, and bit 1 of the
// 1-bit c1; none is exactly one bit of the signal.
INSTANTIATE_TEST_SUITE_P(Selections, ArbOneBit,
                         ::testing::Values(OneBitCase{"whole_wide", std::nullopt, true},
                                           OneBitCase{"two_bits", Slice{2, 4}, true},
                                           OneBitCase{"beyond_the_signal", Slice{8, 9}, true},
                                           OneBitCase{"beyond_one_bit", Slice{1, 2}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArbTest, MasterAckIsSetOrLockedOnce) {
  const CcpIdent arb = make_arb(arena, true, "a", ArbSamePriPolicy::AckOne);
  // The width check refuses before anything is stored, so master_ack is still unset for the lock
  // that follows.
  EXPECT_EQ(error_message(ErrorKind::Value, [&] { arb_set_master_ack_src(arena, arb, c8); }),
            "Arb::set_master_ack_src: master ack source must be 1 bit");
  // Locking makes the master acknowledge a constant Val named a_MACK instead of a driven signal.
  arb_lock_master_ack(arena, arb);
  const HcpIdent mack = *arb_of(arb).master_ack;
  EXPECT_EQ(mack.hw_type, HwComponentType::Val);
  EXPECT_EQ(mack.ident_base.rel_name(), "a_MACK");
  // After locking, both a second lock and a source are refused, and master_ack keeps the same Val.
  EXPECT_EQ(error_message(ErrorKind::Value, [&] { arb_lock_master_ack(arena, arb); }),
            "Arb::set_master_ack_locked: master ack already set");
  EXPECT_EQ(error_message(ErrorKind::Value, [&] { arb_set_master_ack_src(arena, arb, c1); }),
            "Arb::set_master_ack_src: master ack already set");
  EXPECT_EQ(arb_of(arb).master_ack->ident_base.global_id, mack.ident_base.global_id);
}

// ---------------------------------------------------------------- build

struct LeafSpec {
  std::int32_t priority;
  std::optional<ArbLockedChannel> locked;
};

// A build scenario: leaves in index order (priority and optional locked channel), whether c1
// drives the master ack, and the expected rendering of the master request's driver and of each
// leaf ack's driver.
struct BuildCase {
  const char* name;
  ArbSamePriPolicy policy;
  std::vector<LeafSpec> leaves;
  bool mack;
  std::string mreq;
  std::vector<std::string> acks;  ///< per leaf; "" for a leaf locked on Ack
};

class ArbBuild : public ArbTest, public ::testing::WithParamInterface<BuildCase> {};

TEST_P(ArbBuild, GeneratesTheSpecifiedStructure) {
  const BuildCase& c = GetParam();
  const CcpIdent arb = make_arb(arena, true, "a", c.policy);
  // Leaves are added in index order, so leaf i's request is a_REQi.
  for (const LeafSpec& leaf : c.leaves)
    leaf.locked ? arb_add_leaf_locked(arena, arb, leaf.priority, *leaf.locked) : arb_add_leaf(arena, arb, leaf.priority);
  // The whole 1-bit c1 becomes the master acknowledge, which the MasterAckFirst case shows ANDed
  // into each request.
  if (c.mack) arb_set_master_ack(arena, arb, c1, std::nullopt);
  build();
  const Arb& record = arb_of(arb);
  EXPECT_EQ(render(driver(record.master_req)), c.mreq);
  for (std::size_t i = 0; i < c.leaves.size(); ++i) {
    const ArbLeaf& leaf = record.leaves[i];
    if (c.acks[i].empty()) {
      EXPECT_TRUE(leaf.ack_locked);
      EXPECT_EQ(leaf.ack.hw_type, HwComponentType::Val);
      continue;
    }
    EXPECT_EQ(render(driver(leaf.ack)), c.acks[i]) << "leaf " << i;
  }
}

// The master request is the OR of all requests folded from the front: kOr012 renders ((REQ0 |
// REQ1) | REQ2).
const std::string kOr01 = "node_logic_expr|(a_REQ0, a_REQ1)";
const std::string kOr012 = "node_logic_expr|(" + kOr01 + ", a_REQ2)";
// kOr12 is the mask for a leaf that ranks below leaves 1 and 2.
const std::string kOr12 = "node_logic_expr|(a_REQ1, a_REQ2)";

// A larger priority number wins: leaf 0 at priority 1 is acked only when neither leaf at priority
// 5 requests. Between equal priorities, AckOne acks the lower index and masks the next with it.
// NotAck masks each with the other, so neither is acked when both request. AckAll acks both. A
// master ack is ANDed into each request before the priority masking.
INSTANTIATE_TEST_SUITE_P(
    Policies, ArbBuild,
    ::testing::Values(
        BuildCase{"AckOne_1_5_5", ArbSamePriPolicy::AckOne, {{1, {}}, {5, {}}, {5, {}}}, false, kOr012,
                  {"arb_ack_hi&(a_REQ0, arb_hi_inv~(" + kOr12 + "))", "a_REQ1",
                   "arb_ack_same&(a_REQ2, arb_same_inv~(a_REQ1))"}},
        BuildCase{"NotAck_1_5_5", ArbSamePriPolicy::NotAck, {{1, {}}, {5, {}}, {5, {}}}, false, kOr012,
                  {"arb_ack_hi&(a_REQ0, arb_hi_inv~(" + kOr12 + "))", "arb_ack_same&(a_REQ1, arb_same_inv~(a_REQ2))",
                   "arb_ack_same&(a_REQ2, arb_same_inv~(a_REQ1))"}},
        BuildCase{"AckAll_1_5_5", ArbSamePriPolicy::AckAll, {{1, {}}, {5, {}}, {5, {}}}, false, kOr012,
                  {"arb_ack_hi&(a_REQ0, arb_hi_inv~(" + kOr12 + "))", "a_REQ1", "a_REQ2"}},
        BuildCase{"MasterAckFirst", ArbSamePriPolicy::AckOne, {{1, {}}, {5, {}}}, true, kOr01,
                  {"arb_ack_hi&(arb_ack_mack&(a_REQ0, c1), arb_hi_inv~(a_REQ1))", "arb_ack_mack&(a_REQ1, c1)"}},
        // A leaf locked on Ack gets no driven acknowledge but its request
        // still competes; a leaf locked on Req requests permanently.
        BuildCase{"LockedLeaves", ArbSamePriPolicy::AckOne,
                  {{2, ArbLockedChannel::Ack}, {2, {}}, {1, ArbLockedChannel::Req}}, false, kOr012,
                  {"", "arb_ack_same&(a_REQ1, arb_same_inv~(a_REQ0))",
                   "arb_ack_hi&(a_REQ2, arb_hi_inv~(" + kOr01 + "))"}},
        BuildCase{"OneLeaf", ArbSamePriPolicy::NotAck, {{0, {}}}, false, "a_REQ0", {"a_REQ0"}},
        BuildCase{"HigherSetInIndexOrder", ArbSamePriPolicy::AckOne, {{9, {}}, {0, {}}, {9, {}}}, false, kOr012,
                  {"a_REQ0", "arb_ack_hi&(a_REQ1, arb_hi_inv~(node_logic_expr|(a_REQ0, a_REQ2)))",
                   "arb_ack_same&(a_REQ2, arb_same_inv~(a_REQ0))"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A locked channel is a constant 1-bit Val of value 1 and not a user component; the other channel
// of the same leaf stays a wire. The return value is the new leaf's index.
TEST_F(ArbTest, LockedLeafSignalsAreConstantOnes) {
  const CcpIdent arb = make_arb(arena, true, "a", ArbSamePriPolicy::AckOne);
  EXPECT_EQ(arb_add_leaf_locked(arena, arb, 1, ArbLockedChannel::Req), 0u);
  EXPECT_EQ(arb_add_leaf_locked(arena, arb, 1, ArbLockedChannel::Ack), 1u);
  const Arb& record = arb_of(arb);
  for (const HcpIdent& constant : {record.leaves[0].req, record.leaves[1].ack}) {
    const Val& v = arena.hcps().get_as<Val>(constant, "test");
    EXPECT_EQ(v.width, 1);
    EXPECT_EQ(v.value.limbs().front(), 1u);
    EXPECT_FALSE(constant.ident_base.is_user_com());
  }
  EXPECT_EQ(record.leaves[0].ack.hw_type, HwComponentType::Wire);
  EXPECT_FALSE(record.leaves[0].ack_locked);
  EXPECT_EQ(record.leaves[1].req.hw_type, HwComponentType::Wire);
  EXPECT_TRUE(record.leaves[1].ack_locked);
}

// With no leaves, the build makes no gate, yet it still marks the arbiter as built.
TEST_F(ArbTest, AnArbiterWithoutLeavesBuildsNothing) {
  const CcpIdent arb = make_arb(arena, true, "a", ArbSamePriPolicy::AckOne);
  arb_lock_master_ack(arena, arb);
  const HcpIdent mreq = arb_of(arb).master_req;
  build();
  // Only the wire default (the zero constant) drives the master request.
  const auto& pool = arena.get_hcp_assign(mreq).update_pool;
  ASSERT_EQ(pool.size(), 1u);
  EXPECT_EQ(arena.get_ue_common(pool[0]).priority, DEFAULT_UE_PRI_MIN);
  EXPECT_TRUE(arbiter_expressions().empty());
  EXPECT_TRUE(arb_of(arb).built);
}

TEST_F(ArbTest, ArbitersAreBuiltInCreationOrderIntoTheirModule) {
  const CcpIdent first = make_arb(arena, true, "x", ArbSamePriPolicy::AckOne);
  const CcpIdent second = make_arb(arena, true, "y", ArbSamePriPolicy::AckOne);
  // Leaves are given to the second arbiter first, so the id order checked below comes from
  // creation order and not from the order of setting up.
  for (const CcpIdent& arb : {second, first}) {
    arb_add_leaf(arena, arb, 1);
    arb_add_leaf(arena, arb, 1);
  }
  build();
  const HcpIdent x_or = driver(arb_of(first).master_req);
  const HcpIdent y_or = driver(arb_of(second).master_req);
  // Each OR is made when its arbiter is built, so a lower global id means it was built earlier.
  EXPECT_LT(x_or.ident_base.global_id, y_or.ident_base.global_id);
  // Everything the builds made joined the module as generated components.
  const std::vector<HcpIdent> exprs = arbiter_expressions();
  EXPECT_EQ(exprs.size(), 6u);  // per arbiter: the OR, and ~ and & for leaf 1
  for (const HcpIdent& e : exprs) EXPECT_EQ(e.parent_module, top.ident_base.arena_handle);
}

TEST_F(ArbTest, ABuiltArbiterTakesNoMoreLeavesOrSettings) {
  const CcpIdent arb = make_arb(arena, true, "a", ArbSamePriPolicy::AckOne);
  arb_add_leaf(arena, arb, 1);
  build();
  // Tracking top again lets the calls below pass the module check, so each refusal comes from the
  // built arbiter and is prefixed with the operation's name.
  arena.track_module_at_com_init(top);
  const std::string built = ": arbiter 'a' has already been built";
  EXPECT_EQ(error_message(ErrorKind::Value, [&] { arb_add_leaf(arena, arb, 1); }), "arb_add_leaf" + built);
  EXPECT_EQ(error_message(ErrorKind::Value, [&] { arb_set_master_ack_src(arena, arb, c1); }),
            "arb_set_master_ack_src" + built);
  EXPECT_EQ(error_message(ErrorKind::Value, [&] { arb_set_user_hold(arena, arb, c1, std::nullopt); }),
            "arb_set_hold" + built);
  EXPECT_EQ(arb_of(arb).leaves.size(), 1u);
  EXPECT_FALSE(arb_of(arb).master_ack.has_value());
}

TEST_F(ArbTest, LeavesAreRefusedWithoutAModuleBeforeAnySignalIsMade) {
  const CcpIdent arb = make_arb(arena, true, "a", ArbSamePriPolicy::AckOne);
  arena.module_stack.clear();
  // The module check runs before a request or acknowledge wire is made: no global id is drawn and
  // no leaf is added.
  const std::uint64_t before = peek_global_id();
  EXPECT_EQ(fatal_message([&] { arb_add_leaf(arena, arb, 1); }), "module trace stack is empty");
  EXPECT_EQ(peek_global_id(), before);
  EXPECT_TRUE(arb_of(arb).leaves.empty());
}

}  // namespace
}  // namespace velora
