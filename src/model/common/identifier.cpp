/*
 * Implements creating, naming and comparing identifiers. Global ids come from one atomic counter,
 * and prefix codes pack the component, node, complex and block kinds and the module into one range
 * that prefix_text decodes back to printed text. The constructor checks for NULs and checks both
 * name lengths before it stores the relative name, either as the three words of a generated name
 * or as an interned id with the global name marked derived. Reading and setting names branch on
 * these two states, and setting one name first freezes whatever the other name is derived from.
 */
#include "model/common/identifier.h"

#include <array>

#include "common/error.h"
#include "util/math/decimal.h"

namespace velora {
namespace {

// fetch_add gives every caller a distinct value, which relaxed ordering already ensures.
std::atomic<std::uint64_t> g_global_model_id{0};

// Prefix codes: the component kinds, then node kinds, complex kinds, block
// kinds, and last the module prefix.
constexpr int kNodeBase = kHwComponentTypeCount;
// Node kind k gets code kHwComponentTypeCount + k, and the module code follows the last block
// kind.
constexpr int kCcpBase = kNodeBase + kNodeTypeCount;
constexpr int kFbBase = kCcpBase + kCcpTypeCount;
constexpr int kModuleCode = kFbBase + kFlowBlockTypeCount;


[[noreturn]] [[gnu::cold]] void name_too_long(std::string_view text) {
  std::string msg = "name exceeds MAX_NAME_LEN (256): \"";
  msg.append(text);
  msg.push_back('"');
  fatal(std::move(msg));
}

void append_byte_list(std::string& out, std::string_view bytes) {
  out.push_back('[');
  // Always prints MAX_NAME_LEN values, with zeros past the end of the text: "ab" gives [97, 98, 0,
  // ..., 0] with 256 entries, and bytes past 256 are not shown.
  for (std::size_t i = 0; i < MAX_NAME_LEN; ++i) {
    if (i != 0) out.append(", ");
    unsigned char b = i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0;
    append_decimal(out, b);
  }
  out.push_back(']');
}

}  // namespace

std::uint64_t next_global_id() { return g_global_model_id.fetch_add(1, std::memory_order_relaxed); }
std::uint64_t peek_global_id() { return g_global_model_id.load(std::memory_order_relaxed); }

NamePrefix prefix_of(HwComponentType t) { return NamePrefix(static_cast<int>(t)); }
NamePrefix prefix_of(NodeType t) { return NamePrefix(kNodeBase + static_cast<int>(t)); }
NamePrefix prefix_of(CcpType t) { return NamePrefix(kCcpBase + static_cast<int>(t)); }
NamePrefix prefix_of(FlowBlockType t) { return NamePrefix(kFbBase + static_cast<int>(t)); }
NamePrefix module_prefix() { return NamePrefix(kModuleCode); }

std::string_view prefix_text(NamePrefix p) {
  int code = static_cast<int>(p);
  if (code < kNodeBase) return printed(static_cast<HwComponentType>(code));
  if (code < kCcpBase) return printed(static_cast<NodeType>(code - kNodeBase));
  if (code < kFbBase) return printed(static_cast<CcpType>(code - kCcpBase));
  if (code < kModuleCode) return printed(static_cast<FlowBlockType>(code - kFbBase));
  // Codes at or above kModuleCode print as MODULE.
  return "MODULE";
}

void check_name_len(std::string_view text) {
  if (text.size() > MAX_NAME_LEN) name_too_long(text);
}

void check_name_chars(std::string_view text) {
  if (text.find('\0') == std::string_view::npos) return;
  std::string msg = "name contains a NUL character: \"";
  // Each NUL becomes a backslash and a 0, so the message itself holds no NUL.
  for (const char c : text) {
    if (c == '\0') {
      msg.append("\\0");
    } else {
      msg.push_back(c);
    }
  }
  msg.push_back('"');
  value_error(std::move(msg));
}

// The 2 counts the two underscores: a 3-byte prefix text, a 10-byte name and id 12345 give 3 + 10
// + 2 + 5 = 20 bytes.
bool names_fit(NamePrefix prefix, std::string_view rel_name, std::uint64_t global_id) {
  return rel_name.size() <= MAX_NAME_LEN &&
         prefix_text(prefix).size() + rel_name.size() + 2 + decimal_len(global_id) <= MAX_NAME_LEN;
}

namespace {

[[noreturn]] [[gnu::cold]] void derived_name_too_long(NamePrefix prefix, const NameArg& rel_name,
                                                      std::uint64_t global_id) {
  std::string full(prefix_text(prefix));
  full.push_back('_');
  rel_name.append_to(full);
  full.push_back('_');
  append_decimal(full, global_id);
  name_too_long(full);
}

}  // namespace

// global_id is drawn in the initialiser list, before any check can raise, so a rejected name still
// uses up its id.
IdentBase::IdentBase(NamePrefix prefix, bool is_user, const NameArg& rel_name)
    : global_id(next_global_id()), prefix_(static_cast<std::uint32_t>(prefix)), is_user_(is_user ? 1u : 0u) {
  // A generated name's fixed texts and numbers hold no NUL, so its text is built for the check
  // only when its core name has one.
  if (rel_name.is_generated()) {
    if (rel_name.generated().core_has_nul()) check_name_chars(rel_name.text());
  } else {
    check_name_chars(rel_name.plain());
  }
  // A generated name's length is computed without building its text; the text is built only for
  // the error message.
  const std::size_t len = rel_name.size();
  if (len > MAX_NAME_LEN) name_too_long(rel_name.text());
  if (prefix_text(prefix).size() + len + 2 + decimal_len(global_id) > MAX_NAME_LEN)
    derived_name_too_long(prefix, rel_name, global_id);
  if (rel_name.is_generated()) {
    const GenName& gen = rel_name.generated();
    names_[0] = gen.word(0);
    names_[1] = gen.word(1);
    names_[2] = gen.word(2);
  } else {
    // names_[2] keeps its initial 0, so generated() is false for a plain name.
    names_[0] = intern_name(rel_name.plain());
    names_[1] = kDerived;
  }
}

std::string IdentBase::rel_name() const {
  if (!generated()) return std::string(name_text(names_[0]));
  return gen_name().text();
}

void IdentBase::append_rel_name(std::string& out) const {
  if (!generated())
    out.append(name_text(names_[0]));
  else
    gen_name().append_to(out);
}

std::size_t IdentBase::rel_name_len() const {
  return generated() ? gen_name().size() : name_text(names_[0]).size();
}

std::size_t IdentBase::abs_name_len() const {
  // A stored global name exists only with a plain relative name, because set_abs_name interns a
  // generated one first.
  if (!generated() && names_[1] != kDerived) return name_text(names_[1]).size();
  return prefix_text(NamePrefix(prefix_)).size() + rel_name_len() + 2 + decimal_len(global_id);
}

void IdentBase::append_abs_name(std::string& out) const {
  if (!generated() && names_[1] != kDerived) {
    out.append(name_text(names_[1]));
    return;
  }
  out.append(prefix_text(NamePrefix(prefix_)));
  out.push_back('_');
  append_rel_name(out);
  out.push_back('_');
  append_decimal(out, global_id);
}

std::string IdentBase::abs_name() const {
  std::string out;
  out.reserve(abs_name_len());
  append_abs_name(out);
  return out;
}

GenName IdentBase::global_name_within(const NameAffix& affix) const {
  // A GlobalName core needs a NameId in word 0, so a generated relative name cannot be nested; the
  // full global text is interned instead.
  if (generated()) return GenName::around(affix, abs_name());
  if (names_[1] != kDerived) return GenName::around(affix, names_[1]);
  // A derived global name keeps the prefix, name id and global id, so no text is interned unless
  // around_global falls back.
  return GenName::around_global(affix, NamePrefix(prefix_), names_[0], global_id);
}

void IdentBase::intern_rel_name() {
  // Clearing word 2 drops the format code, so generated() turns false and the global name is
  // derived again.
  names_[0] = intern_name(gen_name().text());
  names_[1] = kDerived;
  names_[2] = 0;
}

void IdentBase::set_rel_name(std::string_view text) {
  check_name_len(text);
  // The derived global name depends on the relative name: freeze it first so
  // that, as specified, replacing the relative name leaves the global name.
  if (generated() || names_[1] == kDerived) {
    const NameId global = intern_name(abs_name());
    names_[1] = global;
    // Clearing word 2 also ends the generated state, so names_[0] below is read as a plain id.
    names_[2] = 0;
  }
  names_[0] = intern_name(text);
}

void IdentBase::set_abs_name(std::string_view text) {
  check_name_len(text);
  // Without this, names_[1] would still hold a word of the generated name, which the stored global
  // id overwrites.
  if (generated()) intern_rel_name();
  names_[1] = intern_name(text);
}

bool operator==(const IdentBase& a, const IdentBase& b) {
  if (a.global_id != b.global_id) return false;
  // With equal ids, the same prefix, the same name words and a derived or generated global name
  // give the same global text.
  if (a.prefix_ == b.prefix_ && a.names_[0] == b.names_[0] && a.names_[1] == b.names_[1] &&
      a.names_[2] == b.names_[2] && (a.generated() || a.names_[1] == IdentBase::kDerived))
    return true;
  // Both global names are stored, so equal interned ids mean equal texts; unequal ids still go on
  // to the text check.
  if (!a.generated() && !b.generated() && a.names_[1] != IdentBase::kDerived && a.names_[1] == b.names_[1])
    return true;
  // Different forms can read the same, such as a stored global name equal to the derived one, so
  // the texts decide.
  return a.abs_name() == b.abs_name();
}

std::string debug_repr(const IdentBase& ident) {
  std::string out = "IdentBase { global_id: ";
  append_decimal(out, ident.global_id);
  out.append(", is_user_com: ");
  out.append(ident.is_user_com() ? "true" : "false");
  // The length fields give the real text sizes, while the buffers always list 256 bytes.
  std::string abs = ident.abs_name();
  out.append(", abs_name_buf: ");
  append_byte_list(out, abs);
  out.append(", abs_name_len: ");
  append_decimal(out, abs.size());
  out.append(", rel_name_buf: ");
  const std::string rel = ident.rel_name();
  append_byte_list(out, rel);
  out.append(", rel_name_len: ");
  append_decimal(out, rel.size());
  out.append(", arena_handle: ");
  out.append(debug_repr(ident.arena_handle));
  out.append(" }");
  return out;
}

std::string debug_repr(const ModuleIdent& ident) {
  return "ModuleIdent { ident_base: " + debug_repr(ident.ident_base) +
         ", master_module_handle: " + debug_repr(ident.master_module_handle) +
         ", depth_level: " + std::to_string(ident.depth_level) + " }";
}

std::string debug_repr(const FlowBlockIdent& ident) {
  return "FlowBlockIdent { ident_base: " + debug_repr(ident.ident_base) + ", block_type: " +
         std::string(variant_name(ident.block_type)) + ", join_policy: " +
         std::string(variant_name(ident.join_policy)) +
         ", chain_master: " + (ident.chain_master ? "true" : "false") + " }";
}

}  // namespace velora
