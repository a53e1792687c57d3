// The catalogue of messages: every id names one text, the placeholders are
// filled in order, and each kind raises the error class it names.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/messages.h"
#include "support/error_capture.h"

namespace velora {
namespace {

TEST(Messages, EveryTextLivesOnce) {
  std::set<std::string_view> ids, formats;
  for (const MessageEntry& e : kMessages) {
    EXPECT_TRUE(ids.insert(e.id).second) << e.id;
    EXPECT_TRUE(formats.insert(e.format).second) << e.id << ": \"" << e.format << "\" stands twice";
  }
}

TEST(Messages, PlaceholdersAreFilledInOrder) {
  EXPECT_EQ(message<Msg::ArenaSlotTaken>("here"),
            "arena slot is taken: the entity at here is out of its slot and cannot be read");
  EXPECT_EQ(message<Msg::FileCannotOpen>(std::string("a/b.v"), "No such file"), "cannot open a/b.v: No such file");
  EXPECT_EQ(msg_detail::fill("{} and {}", {"1", "2"}), "1 and 2");
  EXPECT_EQ(msg_detail::fill("{} and {}", {"1"}), "1 and {}");  // never read past the arguments
  EXPECT_EQ(placeholder_count("a {} b {}{}"), 3u);
}

TEST(Messages, KindsRaiseTheirErrorClasses) {
  EXPECT_EQ(fatal_message([] { raise<Msg::ArenaGroupFull>(); }), "arena group is full: 4294967295 entities of one kind");
  try {
    raise_os<Msg::FileCannotClose>(5, "f", "I/O error");
  } catch (const Error& e) {
    EXPECT_EQ(e.kind(), ErrorKind::Os);
    EXPECT_EQ(e.os_errno(), 5);
    EXPECT_STREQ(e.what(), "cannot close f: I/O error");
  }
}

}  // namespace
}  // namespace velora
