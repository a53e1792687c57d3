/*
 * Tests three combinational builders. sum_cnt_width gives the bit width needed for a sum of n
 * terms that are each at most a given width. fold_balanced combines operands with one operator
 * into a balanced tree of generated expressions named red_t. mux_into_wire joins two sources into
 * one conditional event of a wire. The fold tests walk the tree iteratively from its root to
 * recover leaf order and depth, and they count the top module's generated expressions to see how
 * many nodes were made.
 */
#include "model/arena_impl_comb.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "hw_component/hw_test_support.h"
#include "model/model_arena.h"
#include "support/error_capture.h"

namespace velora {
namespace {

// ---------------------------------------------------------------- width rule

struct SumWidthCase {
  std::uint64_t terms;
  std::int32_t widest;
  std::int64_t width;
};

class SumCntWidth : public ::testing::TestWithParam<SumWidthCase> {};

TEST_P(SumCntWidth, HoldsTheLargestSum) {
  const SumWidthCase& c = GetParam();
  EXPECT_EQ(sum_cnt_width(c.terms, c.widest), c.width);
}

// Worked rows: 3 one-bit terms sum to at most 3, which needs 2 bits; 4 terms sum to 4, which needs
// 3. 2^40 terms of 100 bits peak at 2^140 - 2^40, which needs 140 bits. 2^64 - 1 one-bit terms
// need 64 bits. Three 101-bit terms give 101 + 2 = 103.
INSTANTIATE_TEST_SUITE_P(
    Table, SumCntWidth,
    ::testing::Values(SumWidthCase{1, 1, 1}, SumWidthCase{3, 1, 2}, SumWidthCase{4, 1, 3},
                      SumWidthCase{2, 4, 5},            // 2 * 15 = 30
                      SumWidthCase{5, 2, 4},            // 5 * 3 = 15
                      SumWidthCase{1, 100, 100}, SumWidthCase{2, 100, 101},
                      // n * (2^100 - 1) beyond 128 bits is still exact
                      SumWidthCase{std::uint64_t{1} << 40, 100, 140},
                      SumWidthCase{~std::uint64_t{0}, 100, 164}, SumWidthCase{~std::uint64_t{0}, 1, 64},
                      // from 101 bits on: f + ceil(log2 n)
                      SumWidthCase{1, 101, 101}, SumWidthCase{2, 101, 102}, SumWidthCase{3, 101, 103},
                      SumWidthCase{4, 200, 202}, SumWidthCase{5, 200, 203}));

// ---------------------------------------------------------------- fold shapes

class FoldBalanced : public hw_test::ArenaTest {
 protected:
  const Expression& expr(const HcpIdent& id) const { return arena.hcps().get_as<Expression>(id, "test"); }
  // Nodes made by the fold are expressions named red_t; anything else is a leaf operand.
  bool is_tree_node(const HcpIdent& id) const {
    return id.hw_type == HwComponentType::Expression && expr(id).ident.ident_base.rel_name() == "red_t";
  }

  /// The leaves under `root` from left to right, and the tree's depth.
  std::pair<std::vector<std::uint64_t>, int> leaves(const HcpIdent& root) const {
    std::vector<std::uint64_t> out;
    int depth = 0;
    // Uses an explicit stack of (component, level) pairs with the root at level 0. b is pushed
    // before a so a pops first, which yields the leaves left to right.
    std::vector<std::pair<HcpIdent, int>> stack{{root, 0}};
    while (!stack.empty()) {
      auto [id, d] = stack.back();
      stack.pop_back();
      depth = std::max(depth, d);
      if (!is_tree_node(id)) {
        out.push_back(id.ident_base.global_id);
        continue;
      }
      stack.push_back({expr(id).b->ident, d + 1});
      stack.push_back({expr(id).a->ident, d + 1});
    }
    return {out, depth};
  }

  std::size_t expression_count() const {
    return top_module().internal_hcps[static_cast<std::size_t>(HwComponentType::Expression)].size();
  }
};

class FoldShapes : public FoldBalanced, public ::testing::WithParamInterface<int> {};

// For n operands the tree must keep the given order, be ceil(log2 n) deep and add exactly n - 1
// expressions. For example, n = 5 gives depth 3 with 4 nodes. n = 1 gives depth 0 and no node,
// because the root is the wire itself.
TEST_P(FoldShapes, KeepsOrderAndHasLogDepth) {
  const int n = GetParam();
  std::vector<CombOperand> operands;
  std::vector<std::uint64_t> ids;
  for (int i = 0; i < n; ++i) {
    HcpIdent w = arena.make_wire(true, "w", 1);
    operands.push_back({w, std::nullopt});
    ids.push_back(w.ident_base.global_id);
  }
  const HcpIdent root = fold_balanced(arena, "red", operands, LogicOp::LogicalOr);
  auto [order, depth] = leaves(root);
  EXPECT_EQ(order, ids);
  int log2_ceil = 0;
  while ((1 << log2_ceil) < n) ++log2_ceil;
  EXPECT_EQ(depth, log2_ceil);
  EXPECT_EQ(expression_count(), static_cast<std::size_t>(n - 1));
}

INSTANTIATE_TEST_SUITE_P(Counts, FoldShapes, ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 1000));

// Neighbours are paired from the front, ab and cd, then abcd. The fifth operand is carried up
// unpaired and joined only at the root, and it keeps its [2, 6) slice.
TEST_F(FoldBalanced, FiveOperandsPairFromTheFrontAndCarryTheOddOne) {
  std::vector<CombOperand> ops;
  std::vector<HcpIdent> w;
  for (int i = 0; i < 5; ++i) {
    w.push_back(arena.make_wire(true, "w", 8));
    ops.push_back({w.back(), std::nullopt});
  }
  // e rides to the last level with its slice
  ops[4].slice = Slice{2, 6};
  const HcpIdent root = fold_balanced(arena, "red", ops, LogicOp::BitwiseAnd);
  const Expression& top = expr(root);
  ASSERT_TRUE(is_tree_node(top.a->ident));
  EXPECT_EQ(top.b->ident, w[4]);
  EXPECT_EQ(top.b->slice, (Slice{2, 6}));
  const Expression& abcd = expr(top.a->ident);
  const Expression& ab = expr(abcd.a->ident);
  const Expression& cd = expr(abcd.b->ident);
  EXPECT_EQ(ab.a->ident, w[0]);
  EXPECT_EQ(ab.b->ident, w[1]);
  EXPECT_EQ(cd.a->ident, w[2]);
  EXPECT_EQ(cd.b->ident, w[3]);
  // absent slices are resolved to the whole component
  EXPECT_EQ(ab.a->slice, (Slice{0, 8}));
  EXPECT_EQ(abcd.a->slice, (Slice{0, 8}));
}

struct WidthRuleCase {
  LogicOp op;
  std::int32_t expected;
};

class FoldWidthRule : public FoldBalanced, public ::testing::WithParamInterface<WidthRuleCase> {};

TEST_P(FoldWidthRule, NodesFollowTheOperatorWidthRule) {
  // operand A is a 5-bit slice of a 12-bit wire, operand B is 3 bits
  const HcpIdent a = arena.make_wire(true, "a", 12);
  const HcpIdent b = arena.make_wire(true, "b", 3);
  // Operand a is slice [4, 9), 5 bits, and b is 3 bits. Logical and relational operators give a
  // 1-bit node; the others give 5, the wider operand.
  const HcpIdent root = fold_balanced(arena, "red", {{a, Slice{4, 9}}, {b, std::nullopt}}, GetParam().op);
  EXPECT_EQ(arena.get_des_slice(root).size(), GetParam().expected);
  EXPECT_EQ(expr(root).op, GetParam().op);
}

INSTANTIATE_TEST_SUITE_P(
    Ops, FoldWidthRule,
    ::testing::Values(WidthRuleCase{LogicOp::LogicalOr, 1}, WidthRuleCase{LogicOp::LogicalAnd, 1},
                      WidthRuleCase{LogicOp::RelationSlt, 1}, WidthRuleCase{LogicOp::RelationGeq, 1},
                      WidthRuleCase{LogicOp::ArithPlus, 5}, WidthRuleCase{LogicOp::BitwiseXor, 5},
                      WidthRuleCase{LogicOp::BitwiseShl, 5}, WidthRuleCase{LogicOp::ArithDivr, 5}));

TEST_F(FoldBalanced, AnOperatorWithoutTheRuleIsFatal) {
  const HcpIdent a = arena.make_wire(true, "a", 4);
  // SliceBit has no width rule for this constructor, so building the first node is fatal.
  EXPECT_EQ(fatal_message([&] { fold_balanced(arena, "red", {{a, std::nullopt}, {a, std::nullopt}}, LogicOp::SliceBit); }),
            "Expression::new — unsupported op SliceBit for this constructor");
}

// ---------------------------------------------------------------- multiplexer into a wire

TEST_F(FoldBalanced, MuxIntoWireJoinsBothSourcesUnderTheCondition) {
  const HcpIdent d = arena.make_wire(true, "d", 8);
  const HcpIdent x = arena.make_wire(true, "x", 8);
  const HcpIdent y = arena.make_wire(true, "y", 8);
  const HcpIdent c = arena.make_wire(true, "c", 1);
  // The destination's pool must hold one cond event at the current assembly priority. Its first
  // branch is condition c with x as source, and its second is an else branch with y as source.
  mux_into_wire(arena, d, x, y, c);
  ASSERT_EQ(pool(d).size(), 1u);
  const UpdateEventIdent joined = pool(d).events()[0];
  ASSERT_EQ(joined.ue_type, UeType::UE_COND);
  const UeCond& u = cond(joined);
  ASSERT_EQ(u.ues.size(), 2u);
  EXPECT_EQ(u.conds[0], std::optional<HcpIdent>(c));
  EXPECT_FALSE(u.conds[1].has_value());
  EXPECT_EQ(basic(*u.ues[0]).src, x);
  EXPECT_EQ(basic(*u.ues[1]).src, y);
  EXPECT_EQ(u.common.priority, current_asm_priority());
}

}  // namespace
}  // namespace velora
