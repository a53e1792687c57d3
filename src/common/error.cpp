/*
 * Out-of-line builders that each throw an `Error` of one kind with the given message; `os_error`
 * also stores the system's error number, and `fatal_not_equal` builds its whole Fatal text before
 * throwing.
 */
#include "common/error.h"

namespace velora {

void fatal(std::string message) { throw Error(ErrorKind::Fatal, std::move(message)); }
void value_error(std::string message) { throw Error(ErrorKind::Value, std::move(message)); }
void type_error(std::string message) { throw Error(ErrorKind::Type, std::move(message)); }
void index_error(std::string message) { throw Error(ErrorKind::Index, std::move(message)); }
void os_error(int os_errno, std::string message) { throw Error(ErrorKind::Os, std::move(message), os_errno); }

void fatal_not_equal(std::string_view message, std::string_view left, std::string_view right) {
  std::string text = "left and right values differ: ";
  text.append(message);
  // The labels are padded so that "left:" and "right:" line up one above the other.
  text.append("\n  left: ");
  text.append(left);
  text.append("\n right: ");
  text.append(right);
  throw Error(ErrorKind::Fatal, std::move(text));
}

}  // namespace velora
