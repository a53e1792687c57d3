#include "util/containers/clear_for_reuse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace velora {
namespace {

// After one large use, emptying must not leave the large bucket array in
// place: every later clear would wipe it again, however little it held.
TEST(ClearForReuse, ALargeUseDoesNotLeaveItsBucketsBehind) {
  std::unordered_set<std::uint64_t> set;
  for (std::uint64_t i = 0; i < 100000; ++i) set.insert(i);
  clear_for_reuse(set);
  EXPECT_TRUE(set.empty());
  EXPECT_LE(set.bucket_count(), 256u);
  // Small uses keep their buckets (no reallocation each time).
  for (std::uint64_t i = 0; i < 10; ++i) set.insert(i);
  const std::size_t buckets = set.bucket_count();
  clear_for_reuse(set);
  EXPECT_TRUE(set.empty());
  EXPECT_EQ(set.bucket_count(), buckets);
  set.insert(7);
  EXPECT_EQ(set.count(7), 1u);
}

TEST(ClearForReuse, MapsAreEmptiedAlike) {
  std::unordered_map<int, int> map;
  for (int i = 0; i < 50000; ++i) map.emplace(i, -i);
  clear_for_reuse(map);
  EXPECT_TRUE(map.empty());
  EXPECT_LE(map.bucket_count(), 256u);
}

}  // namespace
}  // namespace velora
