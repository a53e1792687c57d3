/*
 * Exercises ArenaGroup, a store of entities addressed by ArenaHandle {index, generation}. Insert
 * gives out handles and writes each one into its entity. Take moves an entity out under a guard
 * that returns it to its slot when the guard ends, even while an Error unwinds. Each misuse ends
 * in a fatal error whose text fatal_message captures.
 */
#include "common/arena_base.h"

#include <gtest/gtest.h>

#include "support/error_capture.h"

#include <string>

namespace velora {
namespace {

// The smallest entity the group accepts: insert calls set_arena_handle, which here only records
// the handle so the tests can compare it.
struct Item {
  ArenaHandle handle = ArenaHandle::nothing();
  std::string payload;
  void set_arena_handle(const ArenaHandle& h, ModelId) { handle = h; }
};


TEST(ArenaGroup, InsertHandsOutSequentialHandlesAndWritesThemIntoTheEntity) {
  ArenaGroup<Item> group;
  ArenaHandle a = group.insert(Item{{}, "a"});
  ArenaHandle b = group.insert(Item{{}, "b"});
  EXPECT_EQ(a, (ArenaHandle{0, 0}));
  EXPECT_EQ(b, (ArenaHandle{1, 0}));
  EXPECT_EQ(group.get(a).handle, a);
  EXPECT_EQ(group.get(b).payload, "b");
}

TEST(ArenaGroup, HandleErrors) {
  ArenaGroup<Item> group;
  group.insert(Item{{}, "a"});
  EXPECT_EQ(fatal_message([&] { group.take_raw(ArenaHandle{1, 0}); }), "ArenaHandle index out of range");
  // The handle from nothing() carries generation 4294967295, which the generation check compares
  // with slot 0's generation 0.
  EXPECT_EQ(fatal_message([&] { group.take_raw(ArenaHandle::nothing()); }),
            "left and right values differ: ArenaHandle generation mismatch\n  left: 0\n right: 4294967295");
}

TEST(ArenaGroup, TakenGuardPutsTheEntityBackWhenAnErrorUnwinds) {
  ArenaGroup<Item> group;
  ArenaHandle h = group.insert(Item{{}, "kept"});
  try {
    auto taken = group.take(h);
    EXPECT_TRUE(group.is_taken(h));
    // A taken slot is never read as an empty placeholder.
    EXPECT_EQ(fatal_message([&] { group.get(h); }),
              "arena slot is taken: the entity at ArenaHandle { index: 0, generation: 0 } is out of its slot and "
              "cannot be read");
    taken->payload = "changed";
    fatal("boom");
  } catch (const Error&) {
  }
  EXPECT_FALSE(group.is_taken(h));
  EXPECT_EQ(group.get(h).payload, "changed");
}

TEST(ArenaGroup, TakingTwiceAndPuttingBackUntakenAreRefusedWithoutLosingTheEntity) {
  ArenaGroup<Item> group;
  ArenaHandle h = group.insert(Item{{}, "x"});
  {
    auto taken = group.take(h);
    EXPECT_NE(fatal_message([&] { group.take_raw(h); }).find("already taken"), std::string::npos);
  }
  EXPECT_NE(fatal_message([&] { group.replace_back(h, Item{}); }).find("not taken"), std::string::npos);
  EXPECT_EQ(group.get(h).payload, "x");
}

TEST(ArenaGroup, GuardSurvivesGrowthOfTheGroupWhileTaken) {
  ArenaGroup<Item> group;
  ArenaHandle h = group.insert(Item{{}, "first"});
  {
    auto taken = group.take(h);
    // A thousand inserts while slot h is taken must not disturb the guard: the change made through
    // it afterwards still reaches slot h.
    for (int i = 0; i < 1000; ++i) group.insert(Item{{}, std::to_string(i)});
    taken->payload = "after growth";
  }
  EXPECT_EQ(group.get(h).payload, "after growth");
  EXPECT_EQ(group.size(), 1001u);
}

}  // namespace
}  // namespace velora
