// Identifiers: the names of model entities.
//
// Every entity is named by a small fixed-size identifier: a process-wide
// unique number (`global_id`), the name the front end gave it (the relative
// name), a derived unique name (the global name, which is also the Verilog
// name), the is-user flag, and the `ArenaHandle` under which it is stored.
// The identifier also records the model that stored its entity (see
// arena_base.h). A relative name is either interned (`NameId`) or generated
// (generated_name.h: kept as what it is made from, its text produced when
// asked for). The global name is not stored at all while it is the derived
// "<PREFIX>_<relative name>_<global id>", only when it was replaced by
// `set_global_name`. Identifiers therefore copy without allocating and
// compare cheaply, while reading back exactly the texts a name buffer would
// hold.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/arena_base.h"
#include "model/common/generated_name.h"
#include "model/common/kinds.h"
#include "util/intern/name_table.h"

namespace velora {

/// Capacity, in bytes, of every name held in an identifier.
inline constexpr std::size_t MAX_NAME_LEN = 256;

/// Draws the next process-wide global id (0, 1, 2, ... in creation order).
std::uint64_t next_global_id();
/// The id the next identifier will receive.
std::uint64_t peek_global_id();

// ---------------------------------------------------------------- IdentBase

NamePrefix prefix_of(HwComponentType t);
NamePrefix prefix_of(NodeType t);
NamePrefix prefix_of(CcpType t);
NamePrefix prefix_of(FlowBlockType t);
NamePrefix module_prefix();

class IdentBase {
 public:
  /// An empty identifier: id 0, empty names, the nothing handle (the content
  /// of placeholders).
  IdentBase() = default;

  /// Draws a new global id and stores the relative name; the global name is
  /// "<prefix>_<name>_<id>". Either name longer than MAX_NAME_LEN is fatal,
  /// a name with a NUL a ValueError (the id stays consumed either way).
  IdentBase(NamePrefix prefix, bool is_user, const NameArg& rel_name);

  std::uint64_t global_id = 0;
  [[no_unique_address]] ArenaHandle arena_handle = ArenaHandle::nothing();

  bool is_user_com() const { return is_user_ != 0; }
  /// The model that stored the entity (kNoModel before insertion).
  ModelId model_id() const { return model_; }
  void set_model_id(ModelId model) { model_ = model & kModelIdMask; }
  NamePrefix prefix() const { return NamePrefix(prefix_); }
  /// The relative name as text.
  std::string rel_name() const;
  void append_rel_name(std::string& out) const;
  std::size_t rel_name_len() const;
  /// The global name as text.
  std::string abs_name() const;
  /// Appends the global name to `out` without a temporary.
  void append_abs_name(std::string& out) const;
  std::size_t abs_name_len() const;
  /// The global name inside `affix` ("<before><global name><after>"), kept
  /// as a generated name.
  GenName global_name_within(const NameAffix& affix) const;

  void set_rel_name(std::string_view text);
  void set_abs_name(std::string_view text);

  /// Equal global ids and byte-for-byte equal global names.
  friend bool operator==(const IdentBase& a, const IdentBase& b);

 private:
  static constexpr NameId kDerived = kNoNameId;
  /// A generated relative name: the words of a `GenName` (format code in the
  /// top byte of the third word, never 0).
  bool generated() const { return (names_[2] >> 24) != 0; }
  GenName gen_name() const { return GenName::from_words(names_[0], names_[1], names_[2]); }
  /// Interns a generated relative name, which becomes a plain one.
  void intern_rel_name();

  // Not generated: the relative name's id, the global name's id (kDerived:
  // computed from prefix, name and id), 0.
  std::uint32_t names_[3] = {kEmptyName, kEmptyName, 0};
  // Prefix code, is-user flag and model id share one word, so the whole
  // identifier stays four words.
  std::uint32_t prefix_ : 7 = 0;
  std::uint32_t is_user_ : 1 = 0;
  std::uint32_t model_ : 24 = 0;
};
static_assert(sizeof(IdentBase) == 32, "identifiers stay four words");

/// The standard record form, name buffers as lists of their 256 byte values.
std::string debug_repr(const IdentBase& ident);

/// Fatal "name exceeds MAX_NAME_LEN (256): "<text>"" when `text` is too long.
void check_name_len(std::string_view text);
/// ValueError "name contains a NUL character: "<text>"" (each NUL shown as
/// \0) when `text` holds one: a NUL would cut the name short wherever it
/// becomes a C string or a file name.
void check_name_chars(std::string_view text);
/// Whether an identifier of `prefix` named `rel_name` with global id
/// `global_id` keeps both its names within MAX_NAME_LEN.
bool names_fit(NamePrefix prefix, std::string_view rel_name, std::uint64_t global_id);

// ---------------------------------------------------------------- typed identifiers

struct ModuleIdent {
  IdentBase ident_base;
  [[no_unique_address]] ArenaHandle master_module_handle = ArenaHandle::nothing();
  std::uint32_t depth_level = 0;

  ModuleIdent() = default;
  ModuleIdent(bool is_user, const NameArg& name) : ident_base(module_prefix(), is_user, name) {}

  friend bool operator==(const ModuleIdent& a, const ModuleIdent& b) {
    return a.depth_level == b.depth_level && a.ident_base == b.ident_base &&
           a.master_module_handle == b.master_module_handle;
  }
};
std::string debug_repr(const ModuleIdent& ident);

struct HcpIdent {
  IdentBase ident_base;
  /// The module the component was stamped into (the nothing handle before).
  /// Module identifiers never change after creation, so the handle stands for
  /// the copy of the module's identifier.
  PackedHandle parent_module;
  HwComponentType hw_type = HwComponentType::Reg;
  SensitiveType sensitivity = SensitiveType::Clocked;

  HcpIdent() = default;
  HcpIdent(HwComponentType type, bool is_user, const NameArg& name)
      : ident_base(prefix_of(type), is_user, name), hw_type(type), sensitivity(sensitivity_of(type)) {}
};
static_assert(sizeof(HcpIdent) == 40, "component identifiers stay five words");

struct NcpIdent {
  IdentBase ident_base;
  NodeType node_type = NodeType::Asm;

  NcpIdent() = default;
  NcpIdent(NodeType type, bool is_user, const NameArg& name)
      : ident_base(prefix_of(type), is_user, name), node_type(type) {}
};

struct CcpIdent {
  IdentBase ident_base;
  PackedHandle parent_module;
  CcpType ccp_type = CcpType::Arb;

  CcpIdent() = default;
  CcpIdent(CcpType type, bool is_user, const NameArg& name)
      : ident_base(prefix_of(type), is_user, name), ccp_type(type) {}
};

struct FlowBlockIdent {
  IdentBase ident_base;
  FlowBlockType block_type = FlowBlockType::Sequential;
  FlowBlockJoinPolicy join_policy = FlowBlockJoinPolicy::SubFlow;
  bool chain_master = false;

  FlowBlockIdent() = default;
  FlowBlockIdent(FlowBlockType type, FlowBlockJoinPolicy policy, bool master, const NameArg& name)
      : ident_base(prefix_of(type), false, name), block_type(type), join_policy(policy), chain_master(master) {}

  friend bool operator==(const FlowBlockIdent& a, const FlowBlockIdent& b) {
    return a.ident_base == b.ident_base && a.block_type == b.block_type && a.join_policy == b.join_policy &&
           a.chain_master == b.chain_master;
  }
};
std::string debug_repr(const FlowBlockIdent& ident);

}  // namespace velora
