/*
 * Implements the decimal appends of TextWriter and the file side of FileWriter. The constructor
 * opens the file, and every spill goes through flush into write_all, which calls write until the
 * pending buffer is empty. close writes what remains and then releases the descriptor. A failed
 * write closes the descriptor and sets fd_ to -1; after that, flush and close raise whenever text
 * is still pending.
 */
#include "util/file/file_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

#include "common/messages.h"

namespace velora {
namespace {

/// `Which`: FileCannotOpen, FileCannotWrite or FileCannotClose.
template <Msg Which>
[[noreturn]] [[gnu::cold]] void file_failure(const std::string& path, int err) {
  raise_os<Which>(err, path, std::strerror(err));
}

}  // namespace

void TextWriter::write_dec(long long value) {
  // A sign and at most 20 digits fit in 24 bytes, so to_chars cannot run out of room.
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  write(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)));
}

void TextWriter::write_udec(unsigned long long value) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  write(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)));
}

FileWriter::FileWriter(std::string path) : TextWriter(kSpillThreshold), path_(std::move(path)) {
  fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ < 0) file_failure<Msg::FileCannotOpen>(path_, errno);
  // The extra 1024 bytes beyond the threshold absorb the append that crosses it without a
  // reallocation.
  pending_.reserve(kSpillThreshold + 1024);
}

FileWriter::~FileWriter() {
  if (fd_ < 0) return;
  write_all(false);
  ::close(fd_);
}

void FileWriter::write_all(bool report) {
  const char* data = pending_.data();
  std::size_t left = pending_.size();
  while (left > 0) {
    ssize_t n = ::write(fd_, data, left);
    // An interrupted call wrote nothing, so the same range is retried.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of zero bytes makes no progress and is reported as EIO, so the loop cannot spin
      // forever.
      const int err = n < 0 ? errno : EIO;
      // The file is unusable from here on: drop the text and the handle so
      // that nothing later pretends the write went through.
      pending_.clear();
      ::close(fd_);
      fd_ = -1;
      if (report) file_failure<Msg::FileCannotWrite>(path_, err);
      return;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  pending_.clear();
}

void FileWriter::flush() {
  if (fd_ < 0) {
    if (pending_.empty()) return;
    file_failure<Msg::FileCannotWrite>(path_, EBADF);
  }
  write_all(true);
}

void FileWriter::close() {
  if (fd_ < 0) {
    if (!pending_.empty()) file_failure<Msg::FileCannotWrite>(path_, EBADF);
    return;
  }
  write_all(true);
  // fd_ is cleared before the close call, so a second close() returns at once even if this one
  // raises; EINTR is not treated as a failure.
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) file_failure<Msg::FileCannotClose>(path_, errno);
}

}  // namespace velora
