// Errors of the model.
//
// The model reports every failure as a C++ exception of the class `Error`.
// Its kind tells the binding layer which Python exception to raise:
// invariant violations are fatal internal errors, bad user input is a
// ValueError, TypeError or IndexError, and a failure of the operating system (a file
// that cannot be opened or written) is an OSError carrying the system's
// error number. Error builders are cold and out of line so that the
// checks on hot paths stay small.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace velora {

enum class ErrorKind : unsigned char {
  Fatal,  ///< violated invariant of the model
  Value,  ///< bad value given by the caller
  Type,   ///< arguments the operation cannot use
  Index,  ///< an index beyond the end of a sequence
  Os,     ///< the operating system refused a request; `os_errno()` says why
};

class Error : public std::runtime_error {
 public:
  Error(ErrorKind kind, std::string message, int os_errno = 0)
      : std::runtime_error(std::move(message)), kind_(kind), os_errno_(os_errno) {}
  ErrorKind kind() const noexcept { return kind_; }
  /// The system's error number of an `Os` error (0 for the other kinds).
  int os_errno() const noexcept { return os_errno_; }

 private:
  ErrorKind kind_;
  int os_errno_;
};

[[noreturn]] [[gnu::cold]] void fatal(std::string message);
[[noreturn]] [[gnu::cold]] void value_error(std::string message);
[[noreturn]] [[gnu::cold]] void type_error(std::string message);
[[noreturn]] [[gnu::cold]] void index_error(std::string message);
[[noreturn]] [[gnu::cold]] void os_error(int os_errno, std::string message);

/// A failed equality test: the fixed heading, the message, then both values
/// in their printed forms.
[[noreturn]] [[gnu::cold]] void fatal_not_equal(std::string_view message, std::string_view left,
                                                std::string_view right);

}  // namespace velora
