/*
 * Tests the buffered file writer and its string counterpart through what ends up in the text or on
 * disk. StringWriter must keep pieces in order. FileWriter must truncate old files, keep text
 * whole across spills, write pending text when destroyed, follow the umask, and raise Os errors
 * that name the path on open and write failures. TempDir gives each test a fresh directory, and
 * read_file reads back the bytes. Write failures come from /dev/full, which accepts the open but
 * refuses data.
 */
#include "util/file/file_writer.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "support/error_capture.h"
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "common/error.h"

namespace velora {
namespace {

// A unique directory made with mkdtemp, removed with all its contents by the destructor, so files
// from one test never meet another.
class TempDir {
 public:
  TempDir() {
    // mkdtemp rewrites the six X's in place, so the template must be a writable array, not a
    // string literal.
    char tmpl[] = "/tmp/velora_fw_XXXXXX";
    const char* p = ::mkdtemp(tmpl);
    if (p == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = p;
  }
  ~TempDir() { std::system(("rm -rf '" + path_ + "'").c_str()); }
  const std::string& path() const { return path_; }
  std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
};

std::string read_file(const std::string& path) {
  // Binary mode keeps the bytes exactly as written, so newline handling cannot change a
  // comparison.
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}


TEST(StringWriter, CollectsPiecesInOrder) {
  StringWriter w;
  w.write("module ");
  w.write('m');
  w.write_spaces(2);
  w.write_dec(-12);
  w.write(' ');
  // The largest unsigned 64-bit value checks that write_udec prints it without sign or wraparound.
  w.write_udec(18446744073709551615ull);
  // Text appended straight into pending() shows up in text() after commit(), after the pieces
  // written before it.
  w.pending().append("X");
  w.commit();
  EXPECT_EQ(w.text(), "module m  -12 18446744073709551615X");
}

TEST(FileWriter, CreatesAndTruncates) {
  TempDir dir;
  const std::string path = dir.file("a.v");
  {
    // The old content is longer than the new, so any leftover tail would show if the writer did
    // not truncate.
    std::ofstream(path) << "old content that is longer than the new one";
  }
  FileWriter w(path);
  w.write("new");
  w.close();
  EXPECT_EQ(read_file(path), "new");
}

TEST(FileWriter, LargeTextArrivesWholeAcrossSpills) {
  TempDir dir;
  const std::string path = dir.file("big.v");
  std::string expected;
  {
    FileWriter w(path);
    for (int i = 0; i < 20000; ++i) {
      std::string line = "line " + std::to_string(i) + "\n";
      w.write(line);
      expected += line;
    }
    // More than twice the threshold means the text crosses it at least twice before close().
    ASSERT_GT(expected.size(), 2 * FileWriter::kSpillThreshold);
    w.close();
  }
  EXPECT_EQ(read_file(path), expected);
}

TEST(FileWriter, DiscardedWriterStillWritesPendingText) {
  TempDir dir;
  const std::string path = dir.file("partial.v");
  {
    FileWriter w(path);
    // The writer goes out of scope without close(), so only the destructor can put this text on
    // disk.
    w.write("partial text");
  }
  EXPECT_EQ(read_file(path), "partial text");
}

TEST(FileWriter, PermissionBitsFollowUmask) {
  TempDir dir;
  const std::string path = dir.file("mode.v");
  // Mask 022 strips group and other write bits; it is restored before any check so a failing
  // assertion cannot leave it set for later tests.
  const mode_t old = ::umask(022);
  {
    FileWriter w(path);
    w.close();
  }
  ::umask(old);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST(FileWriter, OpenFailureNamesPathAndReason) {
  TempDir dir;
  const std::string path = dir.file("missing_dir/top.v");
  // The writer is built inside the lambda so that its constructor's throw is caught there.
  const std::string msg = error_message(ErrorKind::Os, [&] { FileWriter w(path); });
  EXPECT_EQ(msg, "cannot open " + path + ": No such file or directory");
  try {
    FileWriter w(path);
  } catch (const Error& e) {
    EXPECT_EQ(e.os_errno(), ENOENT);  // the binding raises the matching OSError from it
  }
}

// A full device accepts the open but refuses the data: the failure must not
// pass for success.
TEST(FileWriter, WriteErrorOnCloseIsReportedWithPath) {
  FileWriter w("/dev/full");
  w.write("module m();\nendmodule\n");
  // The data is only buffered, so the refusal surfaces at close().
  const std::string msg = error_message(ErrorKind::Os, [&] { w.close(); });
  EXPECT_EQ(msg, "cannot write /dev/full: No space left on device");
}

TEST(FileWriter, WriteErrorOnFlushIsReportedWithPath) {
  FileWriter w("/dev/full");
  w.write("x");
  const std::string msg = error_message(ErrorKind::Os, [&] { w.flush(); });
  EXPECT_EQ(msg, "cannot write /dev/full: No space left on device");
  // The writer is unusable afterwards and keeps saying so.
  w.write("more");
  EXPECT_NE(error_message(ErrorKind::Os, [&] { w.close(); }).find("/dev/full"), std::string::npos);
}

TEST(FileWriter, WriteErrorWhileSpillingIsReportedWithPath) {
  FileWriter w("/dev/full");
  const std::string chunk(1024, 'a');
  const std::string msg = error_message(ErrorKind::Os, [&] {
    // The loop writes kSpillThreshold/1024 + 1 chunks of 1024 bytes, which is more than the
    // threshold, so the error comes from a spill inside write().
    for (std::size_t i = 0; i <= FileWriter::kSpillThreshold / chunk.size(); ++i) w.write(chunk);
  });
  EXPECT_EQ(msg, "cannot write /dev/full: No space left on device");
}

TEST(FileWriter, CloseTwiceIsHarmless) {
  TempDir dir;
  FileWriter w(dir.file("twice.v"));
  w.write("t");
  w.close();
  EXPECT_NO_THROW(w.close());
  EXPECT_EQ(read_file(dir.file("twice.v")), "t");
}

TEST(FileWriter, EmptyFlushOnFullDeviceIsFine) {
  FileWriter w("/dev/full");
  // Nothing is pending, so nothing reaches the device and neither call fails.
  EXPECT_NO_THROW(w.flush());
  EXPECT_NO_THROW(w.close());
}

}  // namespace
}  // namespace velora
