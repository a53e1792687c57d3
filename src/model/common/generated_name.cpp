/*
 * Packs generated names into three 32-bit words and prints them on demand. Format codes come from
 * one process-wide table that registers each distinct combination of core kind and fixed texts
 * once. NameAffix and NumberedFormat cache their codes in atomic slots, and the GenName builders
 * put the code in the top byte of the third word with the core's parts below it. Reading a name
 * looks up its format by that byte and prints the before text, then the core, then the after text.
 * When a part is too large or no code is free, a builder interns the whole text under the plain
 * format, so it reads back the same.
 */
#include "model/common/generated_name.h"

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "util/math/decimal.h"

namespace velora {
namespace {

using gen_name_detail::Core;

// The format code occupies bits 24-31 of the third word; the bits below it hold the prefix or the
// high parts of numbers.
constexpr std::uint32_t kCodeShift = 24;
constexpr std::uint64_t kId48 = std::uint64_t{1} << 48;
/// The format of a plain interned text, "{}": every fallback uses it.
constexpr std::uint8_t kPlainText = 1;

struct Format {
  Core core = Core::Text;
  std::string before;
  std::string between;
  std::string after;
};


/// The process-wide formats. Entries are written once, before their code is
/// handed out, and never change: reading one needs no lock.
class FormatTable {
 public:
  // Registered first, so the bare text format takes code 1, the value kPlainText relies on.
  FormatTable() { find_or_add(Core::Text, "", "", ""); }

  /// The code of the format, registered the first time; 0 when the table is
  /// full.
  std::uint8_t find_or_add(Core core, std::string_view before, std::string_view between, std::string_view after) {
    // Key is the core byte, then the three texts separated by NULs, so two formats share a code
    // only when the core and all texts match.
    std::string key(1, static_cast<char>(core));
    key.append(before).push_back('\0');
    key.append(between).push_back('\0');
    key.append(after);
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = index_.find(key); it != index_.end()) return it->second;
    // Codes run from 1 to 255, because 0 means no format; once 255 are registered, every new
    // combination gets 0 and its callers fall back to plain text.
    if (count_ + 1 >= entries_.size()) return 0;
    const auto code = static_cast<std::uint8_t>(++count_);
    // The entry is filled before its code is returned and is never rewritten, which is what lets
    // at() read it without the lock.
    entries_[code] = Format{core, std::string(before), std::string(between), std::string(after)};
    index_.emplace(std::move(key), code);
    return code;
  }

  /// `base` inside `affix`: the same core, the affix's texts outermost.
  std::uint8_t compose(std::uint8_t base, const NameAffix& affix) {
    // The affix's own text-format code is the cache column: a base of 7 inside an affix whose code
    // is 9 is cached at composed_[7][9].
    const std::uint8_t outer = affix.code(Core::Text);
    if (outer == 0) return 0;
    std::atomic<std::uint8_t>& cached = composed_[base][outer];
    std::uint8_t code = cached.load(std::memory_order_acquire);
    if (code != 0) return code;
    const Format& f = entries_[base];
    // Keeps the base's core and between text and wraps the affix's texts outermost: base
    // ("seq_state_", "_", "") inside affix ("a_", "_b") gives ("a_seq_state_", "_", "_b").
    code = find_or_add(f.core, std::string(affix.before()) + f.before, f.between, f.after + std::string(affix.after()));
    if (code != 0) cached.store(code, std::memory_order_release);
    return code;
  }

  const Format& at(std::uint8_t code) const { return entries_[code]; }

  std::size_t count() {
    std::lock_guard<std::mutex> lock(mutex_);
    return count_;
  }

 private:
  std::mutex mutex_;
  std::array<Format, 256> entries_;
  std::size_t count_ = 0;
  std::unordered_map<std::string, std::uint8_t> index_;
  // Composed codes indexed by base code, then affix code; 0 means not composed yet.
  std::atomic<std::uint8_t> composed_[256][256] = {};
};

FormatTable& formats() {
  // Never destroyed: names stay readable during interpreter shutdown.
  static FormatTable* table = new FormatTable();
  return *table;
}

// Two threads may both miss the slot and call find_or_add, but its locked index gives both the
// same code, so the slot ends with one value. A 0 (table full) is not cached and is retried on the
// next call.
std::uint8_t cached_code(std::atomic<std::uint8_t>& slot, Core core, std::string_view before,
                         std::string_view between, std::string_view after) {
  std::uint8_t code = slot.load(std::memory_order_acquire);
  if (code != 0) return code;
  code = formats().find_or_add(core, before, between, after);
  if (code != 0) slot.store(code, std::memory_order_release);
  return code;
}

}  // namespace

std::uint8_t NameAffix::code(Core core) const {
  // Each core kind has its own slot, since the same texts around a different core form a different
  // format.
  return cached_code(codes_[static_cast<int>(core)], core, before_, "", after_);
}

std::uint8_t NumberedFormat::code(Core core) const {
  // Slot 0 holds the one-number code and slot 1 the code for any other core.
  return cached_code(codes_[core == Core::Number ? 0 : 1], core, before_, between_, after_);
}

std::string NumberedFormat::text(std::uint64_t n) const {
  std::string out(before_);
  append_decimal(out, n);
  out.append(after_);
  return out;
}

// With ("seq_state_", "_", ""), n = 3 and m = 2, this gives "seq_state_3_2".
std::string NumberedFormat::text(std::uint64_t n, std::uint64_t m) const {
  std::string out(before_);
  append_decimal(out, n);
  out.append(between_);
  append_decimal(out, m);
  out.append(after_);
  return out;
}

namespace {

GenName plain_text(std::string_view text) {
  // The whole text is interned under the plain format, with word 1 left 0.
  return GenName::from_words(intern_name(text), 0, std::uint32_t{kPlainText} << kCodeShift);
}

std::string with_affix(const NameAffix& affix, std::string_view inner) {
  std::string out(affix.before());
  out.append(inner);
  out.append(affix.after());
  return out;
}

}  // namespace

GenName GenName::around(const NameAffix& affix, std::string_view text) { return around(affix, intern_name(text)); }

GenName GenName::around(const NameAffix& affix, NameId text) {
  const std::uint8_t code = affix.code(Core::Text);
  if (code == 0) return plain_text(with_affix(affix, name_text(text)));
  return GenName(text, 0, std::uint32_t{code} << kCodeShift);
}

GenName GenName::around_global(const NameAffix& affix, NamePrefix prefix, NameId rel_name,
                               std::uint64_t global_id) {
  // Ids of 2^48 or more do not fit word 1 plus the 16 spare bits of word 2, so they skip
  // registration and fall back.
  const std::uint8_t code = global_id < kId48 ? affix.code(Core::GlobalName) : 0;
  if (code == 0) {
    // Builds the same "<PREFIX>_<name>_<id>" text that append_to prints, so the fallback reads
    // back identically.
    std::string inner(prefix_text(prefix));
    inner.push_back('_');
    inner.append(name_text(rel_name));
    inner.push_back('_');
    append_decimal(inner, global_id);
    return plain_text(with_affix(affix, inner));
  }
  // Word 0 is the relative name and word 1 the id's low 32 bits; word 2 holds the code, the prefix
  // in bits 16-23 and the id's high 16 bits.
  return GenName(rel_name, static_cast<std::uint32_t>(global_id),
                 (std::uint32_t{code} << kCodeShift) | (std::uint32_t{static_cast<std::uint8_t>(prefix)} << 16) |
                     static_cast<std::uint32_t>(global_id >> 32));
}

GenName GenName::numbered(const NumberedFormat& format, std::uint64_t n) {
  const std::uint8_t code = format.code(Core::Number);
  if (code == 0) return plain_text(format.text(n));
  // One number is split across words 0 (high half) and 1 (low half), so any 64-bit value fits.
  return GenName(static_cast<std::uint32_t>(n >> 32), static_cast<std::uint32_t>(n), std::uint32_t{code} << kCodeShift);
}

GenName GenName::numbered(const NumberedFormat& format, std::uint64_t n, std::uint64_t m) {
  // m takes all of word 0, and n's high 16 bits share word 2 with the code, hence n below 2^48 and
  // m below 2^32.
  const std::uint8_t code = (n < kId48 && m <= 0xFFFFFFFFu) ? format.code(Core::Numbers) : 0;
  if (code == 0) return plain_text(format.text(n, m));
  return GenName(static_cast<std::uint32_t>(m), static_cast<std::uint32_t>(n),
                 (std::uint32_t{code} << kCodeShift) | static_cast<std::uint32_t>(n >> 32));
}

GenName GenName::within(const NameAffix& affix) const {
  // Only the format changes: words 0 and 1 and the low 24 bits of word 2 keep the core, and the
  // composed code replaces the top byte.
  const std::uint8_t base = static_cast<std::uint8_t>(words_[2] >> kCodeShift);
  const std::uint8_t code = formats().compose(base, affix);
  if (code == 0) return plain_text(with_affix(affix, text()));
  return GenName(words_[0], words_[1], (words_[2] & 0x00FFFFFFu) | (std::uint32_t{code} << kCodeShift));
}

std::size_t GenName::size() const {
  const Format& f = formats().at(static_cast<std::uint8_t>(words_[2] >> kCodeShift));
  std::size_t n = f.before.size() + f.after.size();
  switch (f.core) {
    case Core::Text:
      return n + name_text(words_[0]).size();
    case Core::GlobalName: {
      const std::uint64_t id = (std::uint64_t{words_[2] & 0xFFFFu} << 32) | words_[1];
      const auto prefix = static_cast<NamePrefix>((words_[2] >> 16) & 0x7Fu);
      // The 2 counts the underscores around the relative name; the prefix is read back with a
      // 7-bit mask.
      return n + prefix_text(prefix).size() + name_text(words_[0]).size() + 2 + decimal_len(id);
    }
    case Core::Number:
      return n + decimal_len((std::uint64_t{words_[0]} << 32) | words_[1]);
    case Core::Numbers:
      // n comes from word 1 plus word 2's low 16 bits and m from word 0, the layout numbered()
      // writes.
      return n + decimal_len((std::uint64_t{words_[2] & 0xFFFFu} << 32) | words_[1]) + f.between.size() +
             decimal_len(words_[0]);
  }
  return n;
}

bool GenName::core_has_nul() const {
  const Format& f = formats().at(static_cast<std::uint8_t>(words_[2] >> kCodeShift));
  // Only Text and GlobalName cores hold an interned name in word 0; the other cores print only
  // digits and fixed texts.
  if (f.core != Core::Text && f.core != Core::GlobalName) return false;
  return name_text(words_[0]).find('\0') != std::string_view::npos;
}

void GenName::append_to(std::string& out) const {
  const Format& f = formats().at(static_cast<std::uint8_t>(words_[2] >> kCodeShift));
  out.append(f.before);
  switch (f.core) {
    case Core::Text:
      out.append(name_text(words_[0]));
      break;
    case Core::GlobalName:
      out.append(prefix_text(static_cast<NamePrefix>((words_[2] >> 16) & 0x7Fu)));
      out.push_back('_');
      out.append(name_text(words_[0]));
      out.push_back('_');
      append_decimal(out, (std::uint64_t{words_[2] & 0xFFFFu} << 32) | words_[1]);
      break;
    case Core::Number:
      append_decimal(out, (std::uint64_t{words_[0]} << 32) | words_[1]);
      break;
    case Core::Numbers:
      append_decimal(out, (std::uint64_t{words_[2] & 0xFFFFu} << 32) | words_[1]);
      out.append(f.between);
      append_decimal(out, words_[0]);
      break;
  }
  out.append(f.after);
}

std::string GenName::text() const {
  std::string out;
  // Reserves the exact length first, so the append does not reallocate.
  out.reserve(size());
  append_to(out);
  return out;
}

void NameArg::append_to(std::string& out) const {
  if (generated_)
    gen_.append_to(out);
  else
    out.append(text_);
}

std::string NameArg::text() const { return generated_ ? gen_.text() : std::string(text_); }

GenName NameArg::within(const NameAffix& affix) const {
  // around interns a plain text, so the result is a GenName in both cases.
  return generated_ ? gen_.within(affix) : GenName::around(affix, text_);
}

std::size_t registered_name_format_count() { return formats().count(); }

}  // namespace velora
