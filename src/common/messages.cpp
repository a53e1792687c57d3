/*
 * Fills message formats with their arguments and throws each message as the error its kind names.
 */
#include "common/messages.h"

namespace velora {

static_assert(kMessageCount < 65536, "message ids are 16 bits");

namespace msg_detail {

std::string fill(std::string_view format, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  auto arg = args.begin();
  for (std::size_t i = 0; i < format.size(); ++i) {
    // A "{}" with no argument left is copied as it is, and any arguments beyond the last "{}" are
    // dropped.
    if (format[i] == '{' && i + 1 < format.size() && format[i + 1] == '}' && arg != args.end()) {
      out.append(*arg++);
      ++i;
    } else {
      out.push_back(format[i]);
    }
  }
  return out;
}

void throw_message(MsgKind kind, std::string text) {
  switch (kind) {
    case MsgKind::Value: value_error(std::move(text));
    case MsgKind::Type: type_error(std::move(text));
    case MsgKind::Index: index_error(std::move(text));
    case MsgKind::Fatal:
    case MsgKind::Os:
    case MsgKind::Warning: break;
  }
  // The Value, Type and Index cases never return, so only Fatal, Os and Warning get here, and each
  // is thrown as a fatal error.
  fatal(std::move(text));
}

}  // namespace msg_detail
}  // namespace velora
