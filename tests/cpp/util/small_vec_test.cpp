#include "util/containers/small_vec.h"

#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace velora {
namespace {

/// Counts live objects, so that a leaked or doubly destroyed element shows
/// as a count that does not return to zero; its text is long enough to live
/// on the heap, so a bitwise copy instead of a real one would be caught by
/// the sanitizers.
struct Tracked {
  static inline int live = 0;
  static inline int copies_until_throw = -1;  ///< -1: never throw
  std::string text;

  explicit Tracked(int v) : text("element number " + std::to_string(v) + " with a heap-sized text") { ++live; }
  Tracked(const Tracked& o) : text(o.text) {
    if (copies_until_throw == 0) throw std::runtime_error("copy refused");
    if (copies_until_throw > 0) --copies_until_throw;
    ++live;
  }
  Tracked(Tracked&& o) noexcept : text(std::move(o.text)) { ++live; }
  Tracked& operator=(const Tracked&) = default;
  Tracked& operator=(Tracked&&) noexcept = default;
  ~Tracked() { --live; }
  friend bool operator==(const Tracked& a, const Tracked& b) { return a.text == b.text; }
};

using Vec = SmallVec<Tracked, 2>;

Vec make(int n) {
  Vec v;
  for (int i = 0; i < n; ++i) v.emplace_back(i);
  return v;
}

std::vector<std::string> texts(const Vec& v) {
  std::vector<std::string> out;
  for (const Tracked& t : v) out.push_back(t.text);
  return out;
}

std::vector<std::string> expected(int n) { return texts(make(n)); }

// Sizes on both sides of the inline capacity (2) and past several doublings.
class SmallVecSizes : public ::testing::TestWithParam<int> {
 protected:
  void TearDown() override {
    EXPECT_EQ(Tracked::live, 0) << "an element was leaked or destroyed twice";
    Tracked::copies_until_throw = -1;
  }
};

TEST_P(SmallVecSizes, KeepsInsertionOrderContiguously) {
  const int n = GetParam();
  Vec v = make(n);
  ASSERT_EQ(v.size(), static_cast<std::size_t>(n));
  EXPECT_EQ(v.empty(), n == 0);
  EXPECT_GE(v.capacity(), v.size());
  for (int i = 0; i < n; ++i) {
    EXPECT_EQ(&v[i], v.data() + i);
    EXPECT_EQ(v.at(i).text, Tracked(i).text);
  }
  const std::span<const Tracked> view = std::as_const(v);
  EXPECT_EQ(view.size(), v.size());
  EXPECT_THROW(v.at(n), std::out_of_range);
}

TEST_P(SmallVecSizes, CopyAndMoveKeepTheElements) {
  const int n = GetParam();
  const Vec source = make(n);
  Vec copy(source);
  EXPECT_EQ(texts(copy), expected(n));
  EXPECT_EQ(copy, source);
  Vec moved(std::move(copy));
  EXPECT_EQ(texts(moved), expected(n));
  EXPECT_TRUE(copy.empty());  // NOLINT: a moved-from vector is empty by contract
  copy.emplace_back(99);      // and usable again
  EXPECT_EQ(copy.size(), 1u);
}

TEST_P(SmallVecSizes, AssignmentReplacesWhateverWasThere) {
  const int n = GetParam();
  for (int before : {0, 1, 2, 3, 9}) {
    Vec a = make(before);
    a = make(n);  // move assignment
    EXPECT_EQ(texts(a), expected(n)) << "move over " << before;
    Vec b = make(before);
    const Vec src = make(n);
    b = src;  // copy assignment
    EXPECT_EQ(texts(b), expected(n)) << "copy over " << before;
    b = b;  // self assignment keeps the elements
    EXPECT_EQ(texts(b), expected(n));
  }
}

TEST_P(SmallVecSizes, ReserveKeepsTheElements) {
  const int n = GetParam();
  Vec v = make(n);
  v.reserve(static_cast<std::size_t>(n) + 40);
  EXPECT_GE(v.capacity(), static_cast<std::size_t>(n) + 40);
  EXPECT_EQ(texts(v), expected(n));
  v.clear();
  EXPECT_TRUE(v.empty());
}

INSTANTIATE_TEST_SUITE_P(Counts, SmallVecSizes, ::testing::Values(0, 1, 2, 3, 4, 17));

TEST(SmallVec, FailedCopyLeavesNothingBehind) {
  for (int n : {1, 2, 3, 17}) {
    {
      const Vec source = make(n);
      Tracked::copies_until_throw = n - 1;  // the last element's copy fails
      EXPECT_THROW(Vec copy(source), std::runtime_error) << n;
      Tracked::copies_until_throw = -1;
      EXPECT_EQ(Tracked::live, n) << "only the source's elements remain";
    }
    EXPECT_EQ(Tracked::live, 0);
  }
}

// Regression: appending a copy of an own element at the moment the elements
// move to a bigger buffer must copy the element before it moves.
TEST(SmallVec, AppendingAnOwnElementWhileGrowing) {
  for (int n : {2, 4}) {
    Vec v = make(n);
    ASSERT_EQ(v.size(), v.capacity());
    v.push_back(v[0]);
    EXPECT_EQ(v.back().text, Tracked(0).text) << "after " << n;
  }
  EXPECT_EQ(Tracked::live, 0);
}

TEST(SmallVec, InlineStorageCostsOneWordBeyondTheElements) {
  static_assert(sizeof(SmallVec<std::uint64_t, 1>) == 16);
  static_assert(sizeof(SmallVec<std::uint64_t, 2>) == 24);
  SmallVec<std::uint64_t, 2> v{7, 8};
  EXPECT_EQ(v.capacity(), 2u);  // two elements fit without a heap buffer
  v.push_back(9);
  EXPECT_EQ(v.capacity(), 4u);
  EXPECT_EQ(v, (std::vector<std::uint64_t>{7, 8, 9}));
  EXPECT_NE(v, (std::vector<std::uint64_t>{7, 8}));
}

}  // namespace
}  // namespace velora
