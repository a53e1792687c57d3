/*
 * Table-driven tests for fixed-width integer values and for the checks around them. from_limbs
 * fits limbs, lowest first, to a width by padding, dropping and masking. reduce takes a
 * sign-and-magnitude BigInt to its value mod 2^width, giving zero as no limbs, and reduce_to_limb
 * is its one-limb form. min_width gives the narrowest width that holds a value. The last tests pin
 * the texts of slice and condition errors and the printed names of LogicOp.
 */
#include "util/math/vary_val.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/error.h"
#include "model/hw_component/common/operation.h"
#include "model/hw_component/common/slice.h"

namespace velora {
namespace {

using Limbs = std::vector<std::uint64_t>;
// All 64 bits set: a full limb, and the low limb of -1 at any width.
constexpr std::uint64_t kOnes = ~std::uint64_t{0};

// The limbs are given lowest first, and out is the expected result of from_limbs(in, width).
struct FromLimbsCase {
  Limbs in;
  std::uint64_t width;
  Limbs out;
};

class FromLimbs : public ::testing::TestWithParam<FromLimbsCase> {};

TEST_P(FromLimbs, PadsDropsAndMasks) {
  const auto& c = GetParam();
  VaryVal v = VaryVal::from_limbs(c.in, c.width);
  EXPECT_EQ(v.limbs(), c.out);
  EXPECT_EQ(v.width(), c.width);
}

// Rows, traced: 68 bits keep one full limb plus 4 bits of 255, giving 15. 130 bits need three
// limbs, so {1} is padded with two zeros. At 64 bits the extra limb 7 is dropped. At 65 bits the
// second limb keeps one bit, and 2 & 1 = 0. Width 0 gives no limbs, while an empty input at 8 bits
// still gives one zero limb.
INSTANTIATE_TEST_SUITE_P(Cases, FromLimbs,
                         ::testing::Values(FromLimbsCase{{kOnes, 255}, 68, {kOnes, 15}},
                                           FromLimbsCase{{1}, 130, {1, 0, 0}},
                                           FromLimbsCase{{5, 7}, 64, {5}},
                                           FromLimbsCase{{1, 2}, 65, {1, 0}},
                                           FromLimbsCase{{0x1F}, 4, {0xF}},
                                           FromLimbsCase{{9}, 0, {}},
                                           FromLimbsCase{{}, 8, {0}},
                                           FromLimbsCase{{kOnes}, 1, {1}}));

struct ReduceCase {
  bool negative;
  Limbs magnitude;
  std::uint64_t width;
  Limbs out;
};

class Reduce : public ::testing::TestWithParam<ReduceCase> {};

TEST_P(Reduce, IsValueModTwoToTheWidth) {
  const auto& c = GetParam();
  // BigInt is built as a sign flag plus magnitude limbs, lowest first.
  EXPECT_EQ(reduce(BigInt{c.negative, c.magnitude}, c.width), c.out);
  // The one-limb form agrees wherever it applies.
  if (c.width <= 64) EXPECT_EQ(reduce_to_limb(BigInt{c.negative, c.magnitude}, c.width), c.out.empty() ? 0 : c.out[0]);
}

// Rows, traced: -1 at 8 bits is 255, and -5 at 4 bits is 16 - 5 = 11. 300 mod 256 is 44. -1 at 70
// bits is a full limb plus 6 ones, which is 63. -256 at 8 bits is 0, so the result is empty.
// -(2^64) at 128 bits is 2^128 - 2^64, which is {0, kOnes}.
INSTANTIATE_TEST_SUITE_P(Cases, Reduce,
                         ::testing::Values(ReduceCase{true, {1}, 8, {255}},
                                           ReduceCase{true, {5}, 4, {11}},
                                           ReduceCase{false, {300}, 8, {44}},
                                           ReduceCase{true, {1}, 70, {kOnes, 63}},
                                           ReduceCase{false, {0}, 8, {}},
                                           ReduceCase{false, {}, 8, {}},
                                           ReduceCase{true, {256}, 8, {}},
                                           ReduceCase{true, {0, 1}, 128, {0, kOnes}},
                                           ReduceCase{false, {1, 2, 3}, 64, {1}},
                                           ReduceCase{true, {1}, 64, {kOnes}},
                                           ReduceCase{true, {1}, 1, {1}},
                                           ReduceCase{false, {kOnes}, 63, {kOnes >> 1}}));

struct MinWidthCase {
  bool negative;
  Limbs magnitude;
  std::uint64_t width;
};

class MinWidth : public ::testing::TestWithParam<MinWidthCase> {};

TEST_P(MinWidth, IsTheNarrowestWidthThatHoldsTheValue) {
  const auto& c = GetParam();
  EXPECT_EQ(min_width(BigInt{c.negative, c.magnitude}), c.width);
}

// Non-negative values take their bit length, with at least 1, so 15 gives 4 and 16 gives 5.
// Negative values take the two's complement width: -8 fits 4 bits, but -9 needs 5. -(2^64 + 1)
// needs 66. In {0, 0, 1, 0} the zero top limb adds no width, so 2^128 gives 129.
INSTANTIATE_TEST_SUITE_P(Cases, MinWidth,
                         ::testing::Values(MinWidthCase{false, {}, 1}, MinWidthCase{false, {0}, 1},
                                           MinWidthCase{false, {1}, 1}, MinWidthCase{false, {15}, 4},
                                           MinWidthCase{false, {16}, 5}, MinWidthCase{false, {300}, 9},
                                           MinWidthCase{true, {1}, 1}, MinWidthCase{true, {8}, 4},
                                           MinWidthCase{true, {9}, 5}, MinWidthCase{true, {7}, 4},
                                           MinWidthCase{false, {kOnes}, 64}, MinWidthCase{false, {0, 1}, 65},
                                           MinWidthCase{true, {0, 1}, 65}, MinWidthCase{true, {1, 1}, 66},
                                           MinWidthCase{true, {0, 0, 1, 0}, 129}));

TEST(SliceCheck, AValidSliceMustFitItsSignal) {
  auto message = [](OptSlice s, std::int32_t width) -> std::string {
    try {
      // The name is only used in the error text.
      check_slice_fits(s, width, "REG_r_3");
    } catch (const Error& e) {
      EXPECT_EQ(e.kind(), ErrorKind::Value);
      return e.what();
    }
    return "ok";
  };
  EXPECT_EQ(message(std::nullopt, 8), "ok");
  EXPECT_EQ(message(Slice{0, 8}, 8), "ok");
  EXPECT_EQ(message(Slice{-1, 40}, 8), "ok");  // not valid: the whole signal
  EXPECT_EQ(message(Slice{5, 5}, 8), "ok");
  // A stop past the width fails, while a stop equal to the width, as in {0, 8}, fits.
  EXPECT_EQ(message(Slice{4, 9}, 8), "slice Slice { start: 4, stop: 9 } does not fit signal 'REG_r_3' of width 8");
  EXPECT_EQ(message(Slice{8, 9}, 8), "slice Slice { start: 8, stop: 9 } does not fit signal 'REG_r_3' of width 8");
}

TEST(SliceCheck, ConditionMustBeOneBit) {
  auto message = [](std::int32_t width, OptSlice s) -> std::string {
    try {
      check_cond_slice_match(width, s);
    } catch (const Error& e) {
      EXPECT_EQ(e.kind(), ErrorKind::Value);
      return e.what();
    }
    return "ok";
  };
  EXPECT_EQ(message(1, std::nullopt), "ok");
  EXPECT_EQ(message(8, std::nullopt), "cond must be 1-bit, got 8 (slice the cond variable down to one bit)");
  EXPECT_EQ(message(8, Slice{3, 4}), "ok");
  EXPECT_EQ(message(8, Slice{7, 9}),
            "cond slice Slice { start: 7, stop: 9 } does not fit cond variable of width 8");
  // The slice {-1, -1} counts as no slice, so the whole 8-bit variable is judged.
  EXPECT_EQ(message(8, Slice{-1, -1}), "cond must be 1-bit, got 8 (slice the cond variable down to one bit)");
  // The empty slice {2, 2} is judged as the whole variable, so the message reports width 4, not 0.
  EXPECT_EQ(message(4, Slice{2, 2}), "cond must be 1-bit, got 4 (slice the cond variable down to one bit)");
}

TEST(LogicOpNames, PrintedFormIsVariantName) {
  EXPECT_EQ(variant_name(LogicOp::ArithDivr), "ArithDivr");
  // Pinning Dummy at 25 makes any insertion or reordering of the enumerators before it fail this
  // test.
  EXPECT_EQ(static_cast<int>(LogicOp::Dummy), 25);
}

}  // namespace
}  // namespace velora
