// The Karray in the model: selector decoding, flat indices, creation and its
// limits, the records a write leaves (one assignment node whose assignments
// carry the write enable as a pending pre-condition), the order and checks
// of reductions, and the refusals of identifiers of another kind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/complex_hardware/karray/karray.h"
#include "model/nodes/asm_node.h"
#include "support/error_capture.h"
#include "support/full_model.h"

namespace velora {
namespace {

// ---------------------------------------------------------------- selector decoding

struct DecodeCase {
  // One decode scenario: the selector kind as text, its numbers, how many signals it receives, and
  // the expected variant index of KIdx (0 static, 1 dyn, 2 cus, 3 reduce), or -1 where decoding
  // must fail.
  const char* label;
  std::string kind;
  std::vector<std::int64_t> numbers;
  int signals;
  int expected_index;  ///< variant index of the decoded selector; -1: malformed
};

class KarrayDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(KarrayDecode, DecodesOrRefusesWithTheKindItWasGiven) {
  const DecodeCase& c = GetParam();
  // The signals are copies of one wire named 's'; the checks below look only at how many there are
  // and at the first one.
  std::vector<HcpIdent> signals(static_cast<std::size_t>(c.signals), HcpIdent(HwComponentType::Wire, true, "s"));
  if (c.expected_index < 0) {
    EXPECT_EQ(error_message(ErrorKind::Value, [&] { decode_kidx(c.kind, c.numbers, signals); }),
              "malformed Karray index selector of kind '" + c.kind + "'");
    return;
  }
  const KIdx k = decode_kidx(c.kind, c.numbers, signals);
  ASSERT_EQ(static_cast<int>(k.index()), c.expected_index);
  if (const auto* s = std::get_if<KIdxStatic>(&k)) EXPECT_EQ(s->index, c.numbers[0]);
  if (const auto* d = std::get_if<KIdxDyn>(&k)) EXPECT_EQ(d->signal, signals[0]);
  if (const auto* e = std::get_if<KIdxCus>(&k)) EXPECT_EQ(e->enables.size(), signals.size());
}

// Each kind takes a fixed set of arguments: static takes exactly one number and no signal (a
// negative number is accepted here), dyn exactly one signal, cus one or more signals, each an
// enable, and reduce nothing. Any surplus or missing argument is malformed, as is a kind spelled
// otherwise, even 'Dyn'.
INSTANTIATE_TEST_SUITE_P(
    Entries, KarrayDecode,
    ::testing::Values(DecodeCase{"static", "static", {3}, 0, 0}, DecodeCase{"static_negative", "static", {-2}, 0, 0},
                      DecodeCase{"dyn", "dyn", {}, 1, 1}, DecodeCase{"cus_one", "cus", {}, 1, 2},
                      DecodeCase{"cus_four", "cus", {}, 4, 2}, DecodeCase{"reduce", "reduce", {}, 0, 3},
                      DecodeCase{"static_no_number", "static", {}, 0, -1},
                      DecodeCase{"static_two_numbers", "static", {1, 2}, 0, -1},
                      DecodeCase{"static_with_signal", "static", {1}, 1, -1},
                      DecodeCase{"dyn_two_signals", "dyn", {}, 2, -1}, DecodeCase{"dyn_no_signal", "dyn", {}, 0, -1},
                      DecodeCase{"dyn_with_number", "dyn", {0}, 1, -1}, DecodeCase{"cus_empty", "cus", {}, 0, -1},
                      DecodeCase{"cus_with_number", "cus", {1}, 2, -1},
                      DecodeCase{"reduce_with_number", "reduce", {0}, 0, -1},
                      DecodeCase{"reduce_with_signal", "reduce", {}, 1, -1},
                      DecodeCase{"unknown_kind", "Dyn", {}, 1, -1}, DecodeCase{"empty_kind", "", {}, 0, -1}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.label); });

// ---------------------------------------------------------------- flat indices

struct FlatCase {
  // A shape, a coordinate within it, and the flat element number expected.
  std::vector<std::uint64_t> shape;
  std::vector<std::uint64_t> coord;
  std::uint64_t flat;
};

class KarrayFlatIndex : public ::testing::TestWithParam<FlatCase> {};

// The last dimension varies fastest: shape {2, 3} at {1, 2} is 1 × 3 + 2 = 5.
TEST_P(KarrayFlatIndex, RowMajorWithTheLastDimensionFastest) {
  EXPECT_EQ(karray_flat_index(GetParam().shape, GetParam().coord), GetParam().flat);
}

// Each coordinate is folded into the running total times the next dimension, e.g. shape {3, 4, 5}
// at {2, 3, 4} gives (2 × 4 + 3) × 5 + 4 = 59. The last case reaches the final element, 1024 ×
// 4096 − 1.
INSTANTIATE_TEST_SUITE_P(Coordinates, KarrayFlatIndex,
                         ::testing::Values(FlatCase{{5}, {0}, 0}, FlatCase{{5}, {4}, 4}, FlatCase{{2, 3}, {1, 2}, 5},
                                           FlatCase{{2, 3}, {1, 0}, 3}, FlatCase{{2, 3}, {0, 2}, 2},
                                           FlatCase{{4, 1, 3}, {3, 0, 2}, 11}, FlatCase{{1, 1, 1}, {0, 0, 0}, 0},
                                           FlatCase{{3, 4, 5}, {2, 3, 4}, 59},
                                           FlatCase{{1024, 4096}, {1023, 4095}, 1024 * 4096 - 1}));

// ---------------------------------------------------------------- the array in a model

class KarrayTest : public ::testing::Test {
 protected:
  // top is tracked so that make_karray stamps each array into it.
  void SetUp() override {
    top = arena.mk_module(true, "top");
    arena.track_module_at_com_init(top);
    arena.set_top_module(top);
  }

  const Karray& array_of(const CcpIdent& k) { return arena.ccps().get_as<Karray>(k, "test"); }
  const Module& top_module() { return arena.modules().get(top); }
  // Every array is named 'k'; its elements are registers unless backing says otherwise.
  CcpIdent make(std::vector<std::int64_t> shape, std::vector<KarrayField> fields,
                HwComponentType backing = HwComponentType::Reg) {
    return make_karray(arena, true, "k", shape, std::move(fields), backing);
  }

  ModelArena arena;
  ModuleIdent top;
};

// Shape {2, 3} has 6 elements and two fields, so 12 components. Element e, field f draws global id
// first + e × 2 + f, and the array identifier takes the next id, first + 12.
TEST_F(KarrayTest, CreationMakesOneComponentPerElementAndField) {
  const std::uint64_t first = peek_global_id();
  const CcpIdent k = make({2, 3}, {{"a", 8}, {"b", 1}});
  const Karray& rec = array_of(k);
  ASSERT_EQ(rec.elements.size(), 12u);
  for (std::uint64_t e = 0; e < 6; ++e) {
    for (std::size_t f = 0; f < 2; ++f) {
      const HcpIdent& c = rec.element(e, f);
      EXPECT_EQ(c.ident_base.global_id, first + e * 2 + f);
      EXPECT_EQ(c.ident_base.rel_name(), "k_E" + std::to_string(e) + "_" + rec.fields[f].name);
      EXPECT_FALSE(c.ident_base.is_user_com());
      EXPECT_EQ(c.hw_type, HwComponentType::Reg);
      EXPECT_FALSE(arena.hcps().get_as<Reg>(c, "test").reset_val.has_value());
    }
  }
  EXPECT_EQ(k.ident_base.global_id, first + 12);
  EXPECT_TRUE(k.ident_base.is_user_com());
  ASSERT_EQ(top_module().ccps.size(), 1u);
  EXPECT_EQ(top_module().ccps[0].ident_base.global_id, k.ident_base.global_id);
  // Coordinate {1, 2} is flat element 1 × 3 + 2 = 5, and field 'b' is field 1.
  EXPECT_EQ(karray_element_hcp(arena, k, std::vector<std::int64_t>{1, 2}, "b"), rec.element(5, 1));
}

// The product is formed without overflow and printed in full, e.g. INT64_MAX cubed times two
// fields. The limit check refuses before any id is drawn.
TEST_F(KarrayTest, ComponentCountIsCheckedWithoutWrapping) {
  const std::uint64_t before = peek_global_id();
  // 2^32 * 2^32 wraps to 0 in 64 bits; the count is named exactly
  EXPECT_EQ(error_message(ErrorKind::Value, [&] { make({std::int64_t{1} << 32, std::int64_t{1} << 32}, {{"a", 1}}); }),
            "Karray 'k': 18446744073709551616 components (elements x fields) exceed the limit of 16777216");
  EXPECT_EQ(error_message(ErrorKind::Value, [&] { make({INT64_MAX, INT64_MAX, INT64_MAX}, {{"a", 1}, {"b", 1}}); }),
            "Karray 'k': 1569275433846670190448523805420508908885867182189484965886 "
            "components (elements x fields) exceed the limit of 16777216");
  // 4096 × 4096 is exactly the limit, so 4097 rows exceed it by 4096.
  EXPECT_EQ(error_message(ErrorKind::Value, [&] { make({4097, 4096}, {{"a", 1}}); }),
            "Karray 'k': 16781312 components (elements x fields) exceed the limit of 16777216");
  EXPECT_EQ(peek_global_id(), before);
}

// A dynamic write to shape {3} with two fields: the selector may address any element, so every
// element gets an assignment from each source.
TEST_F(KarrayTest, WriteIsOneAssignmentNodeWhoseEnablesArePending) {
  const CcpIdent k = make({3}, {{"a", 8}, {"b", 4}});
  const HcpIdent s = arena.make_wire(true, "s", 2);
  const HcpIdent x = arena.make_wire(true, "x", 8);
  const HcpIdent y = arena.make_wire(true, "y", 4);
  const std::size_t loose = top_module().basic_nodes_i.size();
  const std::vector<KIdx> sel{KIdxDyn{s}};
  // Sources pair a field index with a signal and need not follow field order: y goes to field 'b'
  // (index 1) and x to field 'a'.
  const std::vector<std::pair<std::size_t, HcpIdent>> sources{{1, y}, {0, x}};
  // one fit report per source, in source order, however many elements
  const std::vector<ResizeReport> fitted = karray_assign_hcps(arena, k, sel, sources, true);
  ASSERT_EQ(fitted.size(), 2u);
  EXPECT_EQ(fitted[0].kind, ResizeKind::Exact);
  EXPECT_EQ(fitted[0].des_width, 4);
  EXPECT_EQ(fitted[1].kind, ResizeKind::Exact);
  EXPECT_EQ(fitted[1].des_width, 8);
  // All assignments of the write share one Asm node, appended to top's basic nodes and named after
  // the array's absolute name.
  ASSERT_EQ(top_module().basic_nodes_i.size(), loose + 1);
  const NcpIdent node = arena.nodes().ident_at(NodeType::Asm, top_module().basic_nodes_i.back().slot);
  EXPECT_EQ(node.ident_base.rel_name(), k.ident_base.abs_name() + "_elem_asm");
  const AsmNode& asm_node = arena.nodes().get_as<AsmNode>(node, "test");
  ASSERT_EQ(asm_node.asm_metas.size(), 6u);
  const Karray& rec = array_of(k);
  // So meta i targets element i / 2, and its even entries carry y into field 1. Its enable is the
  // comparison named after s and the element number, e.g. ending in _EQ2 for element 2.
  for (std::size_t i = 0; i < 6; ++i) {
    const AssignMeta& meta = asm_node.asm_metas[i];
    // element-major, sources in their order
    EXPECT_EQ(meta.des, rec.element(i / 2, i % 2 == 0 ? 1 : 0));
    // With the last argument true, the assignments are positive-edge.
    EXPECT_EQ(meta.clk_mode, ClockMode::PosEdge);
    ASSERT_TRUE(meta.pending_pre_cond.has_value());
    EXPECT_EQ(meta.pending_pre_cond->ident_base.rel_name(), s.ident_base.abs_name() + "_EQ" + std::to_string(i / 2));
    // not applied yet: the event is still the basic one, without a clock
    EXPECT_EQ(meta.ue, meta.first_ue);
    EXPECT_EQ(meta.ue.ue_type, UeType::UE_BASIC);
  }
  // completing the node sets the clock, then applies the enable
  arena.set_asm_node_clk_src_direct(node, x);
  arena.apply_asm_node_pending_pre_cond(node);
  const AsmNode& done = arena.nodes().get_as<AsmNode>(node, "test");
  for (const AssignMeta& meta : done.asm_metas) {
    EXPECT_FALSE(meta.pending_pre_cond.has_value());
    EXPECT_EQ(meta.ue.ue_type, UeType::UE_COND);
    EXPECT_EQ(arena.get_ue_common(meta.ue).clk_src, x);
  }
}

// Static coordinates {1, 0} in shape {2, 2} resolve to the single element 1 × 2 + 0 = 2, so no
// enable is needed. With the last argument false, the assignment is ClkFree.
TEST_F(KarrayTest, StaticWriteHasNoEnable) {
  const CcpIdent k = make({2, 2}, {{"a", 8}}, HwComponentType::Wire);
  const HcpIdent x = arena.make_wire(true, "x", 8);
  karray_assign_hcps(arena, k, std::vector<KIdx>{KIdxStatic{1}, KIdxStatic{0}},
                     std::vector<std::pair<std::size_t, HcpIdent>>{{0, x}}, false);
  const AsmNode& n = arena.nodes().get_as<AsmNode>(arena.nodes().ident_at(NodeType::Asm, top_module().basic_nodes_i.back().slot), "test");
  ASSERT_EQ(n.asm_metas.size(), 1u);
  EXPECT_EQ(n.asm_metas[0].des, array_of(k).element(2, 0));
  EXPECT_FALSE(n.asm_metas[0].pending_pre_cond.has_value());
  EXPECT_EQ(n.asm_metas[0].clk_mode, ClockMode::ClkFree);
}

// Field index 2 names no field of a two-field array, so the write is refused before any id is
// drawn.
TEST_F(KarrayTest, SourceFieldIndexOutOfRangeIsRefused) {
  const CcpIdent k = make({2}, {{"a", 8}, {"b", 8}});
  const HcpIdent x = arena.make_wire(true, "x", 8);
  const std::uint64_t before = peek_global_id();
  EXPECT_EQ(error_message(ErrorKind::Value,
                          [&] {
                            karray_assign_hcps(arena, k, std::vector<KIdx>{KIdxStatic{0}},
                                               std::vector<std::pair<std::size_t, HcpIdent>>{{2, x}}, true);
                          }),
            "source field index 2 out of range (have 2 fields)");
  EXPECT_EQ(peek_global_id(), before);
}

/// A read environment whose selection function is a C++ callable.
class FnEnv final : public KReadEnv {
 public:
  using Fn = std::function<KReduceChoice(std::size_t, std::span<const KNamedSignal>, std::span<const std::uint64_t>,
                                         std::span<const KNamedSignal>, std::span<const std::uint64_t>, std::uint32_t)>;
  // Holds the selection callable. has_select_fn reports any dimension as selectable exactly when a
  // callable was given, so no_fns below reports none.
  explicit FnEnv(Fn fn) : fn_(std::move(fn)) {}
  bool has_select_fn(std::size_t) const override { return static_cast<bool>(fn_); }
  KReduceChoice reduce_select(std::size_t dim, std::span<const KNamedSignal> l, std::span<const std::uint64_t> lp,
                              std::span<const KNamedSignal> r, std::span<const std::uint64_t> rp,
                              std::uint32_t level) override {
    return fn_(dim, l, lp, r, rp, level);
  }

 private:
  Fn fn_;
};

// Shape {2, 3} is reduced over both dimensions. Each recorded call lists the dimension, the level,
// the positions each side covers and the first signal of each side; every choice returns the
// constant one and no fields.
TEST_F(KarrayTest, ReductionsRunDepthFirstAndPairFromTheFront) {
  const CcpIdent k = make({2, 3}, {{"a", 8}});
  const HcpIdent one = arena.make_val(true, "one", 1, 1);
  std::vector<std::string> calls;
  // The callable records each call as text so that the whole order of merges can be compared at
  // once.
  FnEnv env([&](std::size_t dim, auto l, auto lp, auto r, auto rp, std::uint32_t level) {
    std::string c = "d" + std::to_string(dim) + "L" + std::to_string(level) + " [";
    for (auto i : lp) c += std::to_string(i);
    c += "][";
    for (auto i : rp) c += std::to_string(i);
    c += "] " + std::string(l[0].signal.ident_base.rel_name()) + "/" + std::string(r[0].signal.ident_base.rel_name());
    calls.push_back(c);
    return KReduceChoice{one, {}};
  });
  const std::vector<KIdx> sel{KIdxReduce{}, KIdxReduce{}};
  // Merged candidates are named after the array with the dimension and level of their merge (D1L0,
  // D1L1, D0L0) before N0F0_DMUX, so both rows' inner results carry the same relative name.
  const HcpIdent out = karray_read_field_hcp(arena, k, sel, env, "a");
  // the inner dimension of element row 0 is folded before row 1 is visited,
  // then the outer dimension; the odd candidate of a level rides along
  const std::string g = k.ident_base.abs_name();
  EXPECT_EQ(calls, (std::vector<std::string>{
                       "d1L0 [0][1] k_E0_a/k_E1_a",
                       "d1L1 [01][2] " + g + "_D1L0N0F0_DMUX/k_E2_a",
                       "d1L0 [0][1] k_E3_a/k_E4_a",
                       "d1L1 [01][2] " + g + "_D1L0N0F0_DMUX/k_E5_a",
                       "d0L0 [0][1] " + g + "_D1L1N0F0_DMUX/" + g + "_D1L1N0F0_DMUX",
                   }));
  EXPECT_EQ(out.ident_base.rel_name(), g + "_D0L0N0F0_DMUX");
  EXPECT_EQ(out.hw_type, HwComponentType::Wire);
}

// At level 0 the choice adds a 4-bit signal under field 'a'. The merged candidate's field is
// therefore 4 bits when it meets element 2's 8-bit field at level 1, and the read is refused
// there.
TEST_F(KarrayTest, CandidatesThatDisagreeAreRefusedWithTheLevelAndField) {
  const CcpIdent k = make({3}, {{"a", 8}});
  const HcpIdent one = arena.make_val(true, "one", 1, 1);
  const HcpIdent w4 = arena.make_wire(true, "w4", 4);
  FnEnv env([&](std::size_t, auto, auto, auto, auto, std::uint32_t level) {
    return KReduceChoice{one, level == 0 ? std::vector<KNamedSignal>{{"a", w4}} : std::vector<KNamedSignal>{}};
  });
  EXPECT_EQ(error_message(ErrorKind::Value,
                          [&] { karray_read_field_hcp(arena, k, std::vector<KIdx>{KIdxReduce{}}, env, "a"); }),
            "Karray read: dimension 0 level 1: candidates disagree on field 'a' (4 bits on the left, 8 on the right)");
  // the array is back in its slot
  EXPECT_EQ(karray_shape(arena, k), (std::vector<std::uint64_t>{3}));
}

// An 8-bit field takes only an 8-bit reset value; a 4-bit one is refused, and no element gets a
// reset value.
TEST_F(KarrayTest, ResetValueMustBeAsWideAsTheField) {
  const CcpIdent k = make({2}, {{"a", 8}});
  const HcpIdent v4 = arena.make_val(true, "v", 4, 1);
  EXPECT_EQ(error_message(ErrorKind::Value, [&] { karray_reset_field(arena, k, "a", v4); }),
            "Karray reset: value for field 'a' must be 8 bits wide, got 4");
  for (const HcpIdent& e : array_of(k).elements)
    EXPECT_FALSE(arena.hcps().get_as<Reg>(e, "test").reset_val.has_value());
  EXPECT_EQ(karray_reset_field_width(arena, k, "a"), 8);
}

struct WrongKindCase {
  const char* op;
  std::function<void(ModelArena&, const CcpIdent&)> call;
};

class KarrayWrongKind : public KarrayTest, public ::testing::WithParamInterface<WrongKindCase> {};

TEST_P(KarrayWrongKind, AnIdentifierOfAnotherComplexKindIsATypeError) {
  make({2}, {{"a", 8}});
  for (CcpType other : {CcpType::Arb, CcpType::DynCounter}) {
    // slot 0 of the other kinds' groups: refused before any lookup
    CcpIdent foreign(other, true, "f");
    foreign.ident_base.set_model_id(arena.ccps().model());
    foreign.ident_base.arena_handle = ArenaHandle{0, 0};
    EXPECT_EQ(error_message(ErrorKind::Type, [&] { GetParam().call(arena, foreign); }),
              std::string(GetParam().op) + ": expected a KARRAY identifier, got " + std::string(printed(other)));
  }
}

// A read environment without a selection function; the read below is refused on the kind before it
// is used.
FnEnv no_fns{nullptr};

INSTANTIATE_TEST_SUITE_P(
    Ops, KarrayWrongKind,
    ::testing::Values(
        WrongKindCase{"karray_shape", [](ModelArena& a, const CcpIdent& c) { karray_shape(a, c); }},
        WrongKindCase{"karray_fields", [](ModelArena& a, const CcpIdent& c) { karray_fields(a, c); }},
        WrongKindCase{"karray_is_clocked", [](ModelArena& a, const CcpIdent& c) { karray_is_clocked(a, c); }},
        WrongKindCase{"karray_field_width", [](ModelArena& a, const CcpIdent& c) { karray_field_width(a, c, "a"); }},
        WrongKindCase{"karray_element_hcp",
                      [](ModelArena& a, const CcpIdent& c) {
                        karray_element_hcp(a, c, std::vector<std::int64_t>{0}, "a");
                      }},
        WrongKindCase{"karray_reset_field",
                      [](ModelArena& a, const CcpIdent& c) {
                        // The reset value is made before the call, so its ids are drawn even
                        // though the call is refused.
                        karray_reset_field(a, c, "a", a.make_val(true, "v", 8, 0));
                      }},
        WrongKindCase{"karray_assign_hcps",
                      [](ModelArena& a, const CcpIdent& c) {
                        // The source list is empty: the kind check comes before any source is
                        // looked at.
                        karray_assign_hcps(a, c, std::vector<KIdx>{KIdxStatic{0}},
                                           std::vector<std::pair<std::size_t, HcpIdent>>{}, true);
                      }},
        WrongKindCase{"karray_read_field_hcp",
                      [](ModelArena& a, const CcpIdent& c) {
                        karray_read_field_hcp(a, c, std::vector<KIdx>{KIdxStatic{0}}, no_fns, "a");
                      }}),
    [](const ::testing::TestParamInfo<WrongKindCase>& info) { return std::string(info.param.op); });

}  // namespace
}  // namespace velora
