// The catalogue of messages.
//
// Every text the core reports — the errors it raises (fatal internal errors,
// ValueError, TypeError, IndexError) and the warnings it issues — is one
// line of messages.def: an id, its kind and its format, where each "{}"
// stands for one argument in order. Code raises a message by id,
// `raise<Msg::SeqNoElement>()` or `raise<Msg::CondWidth>(width)`, or asks
// for its text, `message<Msg::...>(args...)`, where the text is returned
// instead (a check that reports what is wrong, a warning). The number of
// arguments is checked against the format when the call is compiled.
// Comments cite messages by id; the texts live here only.
//
// Arguments are turned into text as they are given: strings as they are,
// integers in decimal. Raising is cold and out of line.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "common/error.h"

namespace velora {

/// The kind of a message: the error kinds of error.h, and warnings.
enum class MsgKind : std::uint8_t { Fatal, Value, Type, Index, Os, Warning };

enum class Msg : std::uint16_t {
#define VELORA_MESSAGE(id, kind, format) id,
#include "common/messages.def"
#undef VELORA_MESSAGE
};

struct MessageEntry {
  std::string_view id;
  MsgKind kind;
  std::string_view format;
};

inline constexpr MessageEntry kMessages[] = {
#define VELORA_MESSAGE(id, kind, format) {#id, MsgKind::kind, format},
#include "common/messages.def"
#undef VELORA_MESSAGE
};
inline constexpr std::size_t kMessageCount = sizeof(kMessages) / sizeof(kMessages[0]);

constexpr const MessageEntry& message_entry(Msg m) { return kMessages[static_cast<std::size_t>(m)]; }

/// The number of "{}" in `format`.
constexpr std::size_t placeholder_count(std::string_view format) {
  std::size_t n = 0;
  for (std::size_t i = 0; i + 1 < format.size(); ++i)
    if (format[i] == '{' && format[i + 1] == '}') ++n, ++i;
  return n;
}

namespace msg_detail {

inline std::string text_of(std::string_view s) { return std::string(s); }
inline std::string text_of(const std::string& s) { return s; }
inline std::string text_of(const char* s) { return std::string(s); }
template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>)
std::string text_of(T v) {
  return std::to_string(v);
}

/// `format` with its placeholders replaced by `args`, in order.
std::string fill(std::string_view format, std::initializer_list<std::string_view> args);
/// Throws the error of kind `kind` (not a warning) with `text`.
[[noreturn]] [[gnu::cold]] void throw_message(MsgKind kind, std::string text);

}  // namespace msg_detail

/// The text of message `M` with `args`.
template <Msg M, class... A>
std::string message(const A&... args) {
  constexpr MessageEntry entry = message_entry(M);
  static_assert(placeholder_count(entry.format) == sizeof...(A), "the message takes another number of arguments");
  if constexpr (sizeof...(A) == 0) {
    return std::string(entry.format);
  } else {
    const std::string texts[] = {msg_detail::text_of(args)...};
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
      return msg_detail::fill(entry.format, {std::string_view(texts[I])...});
    }(std::index_sequence_for<A...>{});
  }
}

/// Raises message `M` (an error kind other than Os) with `args`.
template <Msg M, class... A>
[[noreturn]] [[gnu::cold]] void raise(const A&... args) {
  static_assert(message_entry(M).kind != MsgKind::Warning, "a warning is issued, not raised");
  static_assert(message_entry(M).kind != MsgKind::Os, "an OS error carries the system's error number: raise_os");
  msg_detail::throw_message(message_entry(M).kind, message<M>(args...));
}

/// Raises message `M` (an Os one) for the system's error number `os_errno`.
template <Msg M, class... A>
[[noreturn]] [[gnu::cold]] void raise_os(int os_errno, const A&... args) {
  static_assert(message_entry(M).kind == MsgKind::Os, "raise_os is for OS errors");
  os_error(os_errno, message<M>(args...));
}

/// A failed equality test of message `M` (a fatal one): the fixed heading,
/// the message, then both values in their printed forms.
template <Msg M, class... A>
[[noreturn]] [[gnu::cold]] void raise_not_equal(std::string_view left, std::string_view right, const A&... args) {
  static_assert(message_entry(M).kind == MsgKind::Fatal, "an equality test is an internal invariant");
  fatal_not_equal(message<M>(args...), left, right);
}

}  // namespace velora
