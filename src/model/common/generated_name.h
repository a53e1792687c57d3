// Generated names.
//
// Many entities the model creates for itself are named after another entity
// or after numbers: an assignment node "{destination global name}_asm", a
// state "seq_state_{block id}_{step}", a port "IO_OUT_{signal global name}".
// Interning each such text would keep it in the process-wide name table for
// the life of the process, one entry per generated entity. A generated name
// is kept instead as what it is made from: a format, the fixed texts around
// and between its parts, and a core, which is one of
//   - an interned text (`Text`),
//   - the derived global name "<PREFIX>_<relative name>_<global id>" of an
//     identifier: its prefix code, its interned relative name and its id
//     (`GlobalName`),
//   - one number (`Number`), or two numbers with a text between (`Numbers`).
// Its text is produced when it is asked for.
//
// Formats are registered once per process and named by a one-byte code
// (code 0 is never a format, so a word whose top byte is 0 is no generated
// name). A site declares its formats as constants (`NameAffix`,
// `NumberedFormat`), which register themselves on first use. A generated
// name inside a further affix keeps its core and takes the composed format.
// A `GenName` is three 32-bit words, the format code in the top byte of the
// third. Parts that do not fit the words (an id of 2^48 or more, a second
// number of 2^32 or more, a format table already full) fall back to an
// interned text, which reads back the same.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/intern/name_table.h"

namespace velora {

/// Which printed kind begins a derived global name.
enum class NamePrefix : std::uint8_t {};
std::string_view prefix_text(NamePrefix p);

namespace gen_name_detail {
enum class Core : std::uint8_t { Text = 0, GlobalName = 1, Number = 2, Numbers = 3 };
inline constexpr int kCoreKinds = 4;
}  // namespace gen_name_detail

/// Fixed texts around a name: "<before>{name}<after>".
class NameAffix {
 public:
  constexpr NameAffix(std::string_view before, std::string_view after) : before_(before), after_(after) {}
  NameAffix(const NameAffix&) = delete;
  NameAffix& operator=(const NameAffix&) = delete;

  std::string_view before() const { return before_; }
  std::string_view after() const { return after_; }
  /// The format code of this affix around a core of kind `core`.
  std::uint8_t code(gen_name_detail::Core core) const;

 private:
  std::string_view before_;
  std::string_view after_;
  mutable std::atomic<std::uint8_t> codes_[gen_name_detail::kCoreKinds] = {};
};

/// "<before>{n}<between>{m}<after>", or "<before>{n}<after>" with one
/// number.
class NumberedFormat {
 public:
  constexpr NumberedFormat(std::string_view before, std::string_view between, std::string_view after)
      : before_(before), between_(between), after_(after) {}
  NumberedFormat(const NumberedFormat&) = delete;
  NumberedFormat& operator=(const NumberedFormat&) = delete;

  std::uint8_t code(gen_name_detail::Core core) const;
  std::string text(std::uint64_t n) const;
  std::string text(std::uint64_t n, std::uint64_t m) const;

 private:
  std::string_view before_;
  std::string_view between_;
  std::string_view after_;
  mutable std::atomic<std::uint8_t> codes_[2] = {};
};

class GenName {
 public:
  /// "<before><text><after>"; `text` is interned.
  static GenName around(const NameAffix& affix, std::string_view text);
  static GenName around(const NameAffix& affix, NameId text);
  /// "<before><PREFIX>_<relative name>_<id><after>".
  static GenName around_global(const NameAffix& affix, NamePrefix prefix, NameId rel_name, std::uint64_t global_id);
  static GenName numbered(const NumberedFormat& format, std::uint64_t n);
  static GenName numbered(const NumberedFormat& format, std::uint64_t n, std::uint64_t m);
  /// This name inside `affix`: "<before><this name><after>".
  GenName within(const NameAffix& affix) const;

  /// The length of the text.
  std::size_t size() const;
  /// Whether the name it is made from (an owner's name) holds a NUL; the
  /// fixed texts and numbers never do.
  bool core_has_nul() const;
  /// Appends the text to `out`.
  void append_to(std::string& out) const;
  std::string text() const;

  /// The raw words, for an identifier to keep: the top byte of `word(2)` is
  /// the format code, never 0.
  std::uint32_t word(int i) const { return words_[i]; }
  static GenName from_words(std::uint32_t a, std::uint32_t b, std::uint32_t c) { return GenName(a, b, c); }

  friend bool operator==(const GenName&, const GenName&) = default;

 private:
  GenName(std::uint32_t a, std::uint32_t b, std::uint32_t c) : words_{a, b, c} {}
  std::uint32_t words_[3];
};

/// The name of a new identifier: a text, or a generated name.
class NameArg {
 public:
  NameArg(std::string_view text) : text_(text) {}
  NameArg(const char* text) : text_(text) {}
  NameArg(const std::string& text) : text_(text) {}
  NameArg(const GenName& gen) : gen_(gen), generated_(true) {}

  bool is_generated() const { return generated_; }
  /// The text of a name that is not generated.
  std::string_view plain() const { return text_; }
  const GenName& generated() const { return gen_; }

  std::size_t size() const { return generated_ ? gen_.size() : text_.size(); }
  void append_to(std::string& out) const;
  std::string text() const;
  /// This name inside `affix`, as a generated name.
  GenName within(const NameAffix& affix) const;

 private:
  std::string_view text_;
  GenName gen_ = GenName::from_words(0, 0, 0);
  bool generated_ = false;
};

/// Number of formats registered so far.
std::size_t registered_name_format_count();

}  // namespace velora
