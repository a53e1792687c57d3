// Identity of hardware-component identifiers.
//
// Two `HcpIdent`s name the same component when they agree in global id and
// global name, parent module, kind and arena handle. Sets and maps keyed by
// component identifiers (dependency gathering, routing remaps) use the hash
// and equality below.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "model/common/identifier.h"

namespace velora {

inline bool operator==(const HcpIdent& a, const HcpIdent& b) {
  return a.hw_type == b.hw_type && a.ident_base.arena_handle == b.ident_base.arena_handle &&
         a.parent_module == b.parent_module && a.ident_base == b.ident_base;
}

/// An optional component identifier in the identifier's own five words (a
/// `std::optional` adds a word): the presence flag sits in the identifier's
/// tail padding. Reads and converts like `std::optional<HcpIdent>`; two
/// values are equal when both are absent or both hold equal identifiers.
class OptHcpIdent {
 public:
  OptHcpIdent() = default;
  OptHcpIdent(std::nullopt_t) {}                                        // NOLINT: as std::optional
  OptHcpIdent(const HcpIdent& value) : value_(value), engaged_(true) {}  // NOLINT
  OptHcpIdent(const std::optional<HcpIdent>& value) : engaged_(value.has_value()) {  // NOLINT
    if (value) value_ = *value;
  }

  bool has_value() const { return engaged_; }
  explicit operator bool() const { return engaged_; }
  const HcpIdent& operator*() const { return value_; }
  HcpIdent& operator*() { return value_; }
  const HcpIdent* operator->() const { return &value_; }
  HcpIdent* operator->() { return &value_; }
  void reset() { *this = OptHcpIdent(); }
  operator std::optional<HcpIdent>() const {  // NOLINT: as std::optional
    return engaged_ ? std::optional<HcpIdent>(value_) : std::nullopt;
  }

  friend bool operator==(const OptHcpIdent& a, const OptHcpIdent& b) {
    return a.engaged_ == b.engaged_ && (!a.engaged_ || a.value_ == b.value_);
  }
  friend bool operator==(const OptHcpIdent& a, const HcpIdent& b) { return a.engaged_ && a.value_ == b; }
  friend bool operator==(const OptHcpIdent& a, const std::optional<HcpIdent>& b) { return a == OptHcpIdent(b); }
  friend bool operator==(const OptHcpIdent& a, std::nullopt_t) { return !a.engaged_; }

 private:
  [[no_unique_address]] HcpIdent value_;
  bool engaged_ = false;
};
static_assert(sizeof(OptHcpIdent) == sizeof(HcpIdent), "the flag takes the identifier's padding");

/// Hash of a component identifier: its global id, which is unique.
struct HcpIdentHash {
  std::size_t operator()(const HcpIdent& id) const noexcept {
    return std::hash<std::uint64_t>{}(id.ident_base.global_id);
  }
};

using HcpIdentSet = std::unordered_set<HcpIdent, HcpIdentHash>;
using HcpIdentMap = std::unordered_map<HcpIdent, HcpIdent, HcpIdentHash>;

/// Where a record reports the components it reads. A set collects them
/// (each once); any other callable taking `const HcpIdent&` looks at each as
/// it is found, with no storage, so a component may come more than once.
/// The callable must outlive the call it is passed to.
class DepSink {
 public:
  DepSink(HcpIdentSet& set) noexcept : target_(&set), call_(&insert_into) {}  // NOLINT: implicit, as a set was taken
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, DepSink> &&
             !std::is_same_v<std::remove_cvref_t<F>, HcpIdentSet> && std::is_invocable_v<F&, const HcpIdent&>)
  DepSink(F&& visit) noexcept  // NOLINT: implicit, like a function reference
      : target_(const_cast<void*>(static_cast<const void*>(std::addressof(visit)))),
        call_([](void* f, const HcpIdent& h) { (*static_cast<std::remove_reference_t<F>*>(f))(h); }) {}

  void operator()(const HcpIdent& h) const { call_(target_, h); }

 private:
  static void insert_into(void* set, const HcpIdent& h) { static_cast<HcpIdentSet*>(set)->insert(h); }
  void* target_;
  void (*call_)(void*, const HcpIdent&);
};

/// Replaces `id` by its image when it is a key of `map`.
inline void remap_ident(HcpIdent& id, const HcpIdentMap& map) {
  auto it = map.find(id);
  if (it != map.end()) id = it->second;
}

}  // namespace velora
