// The store of hardware components and special registers.
//
// One arena group per component kind of the component list (kinds.h; Nest
// has none). Components share no virtual interface: every kind implements
// the same member set (assignable_hcp.h), and the dispatch by kind hands the
// concrete record to a generic callable, so component operations cost no
// virtual call.
//
// Every access by identifier first checks that the identifier was stored by
// this model (ValueError "identifier {} belongs to another model"); the typed
// accessors then check the kind (TypeError "{op}: expected a {KIND}
// identifier, got {KIND}").
#pragma once

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "common/arena_base.h"
#include "model/common/ident_checks.h"
#include "model/hw_component/expression.h"
#include "model/hw_component/io_wire.h"
#include "model/hw_component/mem_blk.h"
#include "model/hw_component/mem_ele.h"
#include "model/hw_component/reg.h"
#include "model/hw_component/sp_reg/cnt_reg.h"
#include "model/hw_component/sp_reg/cond_wait_state_reg.h"
#include "model/hw_component/sp_reg/cycle_wait_state_reg.h"
#include "model/hw_component/sp_reg/state_reg.h"
#include "model/hw_component/sp_reg/sync_reg.h"
#include "model/hw_component/val.h"
#include "model/hw_component/wire.h"
#include "model/model_arena.h"
#include "model/module/module.h"

namespace velora {

namespace component_store_detail {
/// The group of a kind; an empty slot for a kind without records.
template <class T>
struct Slot {
  explicit Slot(ModelId model) : group(model) {}
  ArenaGroup<T> group;
};
template <>
struct Slot<void> {
  explicit Slot(ModelId) {}
};
[[noreturn]] [[gnu::cold]] void not_hcp_base(HwComponentType t);
[[noreturn]] [[gnu::cold]] void not_hcp_assignable(HwComponentType t);
}  // namespace component_store_detail

class ComponentStore {
 public:
  explicit ComponentStore(ModelId model);
  ComponentStore(const ComponentStore&) = delete;
  ComponentStore& operator=(const ComponentStore&) = delete;

  ModelId model() const { return model_; }

  /// Stores `record` and returns its identifier, with its handle and model.
  template <class T>
  HcpIdent insert(T&& record) {
    using R = std::remove_cvref_t<T>;
    const ArenaHandle h = group<R>().insert(std::forward<T>(record));
    return group<R>().stored(h).ident;
  }
  /// Constructs a `T` from `args` in its slot (the arguments must not store
  /// components themselves) and returns the stored record.
  template <class T, class... Args>
  T& emplace(Args&&... args) {
    const ArenaHandle h = group<T>().emplace(std::forward<Args>(args)...);
    return group<T>().get_mut(h);
  }

  /// The record named by `ident`, which must be a `T`.
  template <class T>
  Taken<T> take_as(const HcpIdent& ident, std::string_view op) {
    check_typed(ident, T::kType, op);
    return group<T>().take(ident.ident_base.arena_handle);
  }
  template <class T>
  const T& get_as(const HcpIdent& ident, std::string_view op) const {
    check_typed(ident, T::kType, op);
    return group<T>().get(ident.ident_base.arena_handle);
  }

  /// Runs `f(record&)` on the component taken out of its group (put back
  /// when `f` returns or throws). Nest: fatal "HwComponentType Nest is not
  /// HcpBase".
  template <class F>
  decltype(auto) take(const HcpIdent& ident, F&& f);
  /// Runs `f(const record&)` on the component in place. Nest: fatal
  /// "HwComponentType Nest is not HCP-assignable".
  template <class F>
  decltype(auto) visit(const HcpIdent& ident, F&& f) const;
  /// Runs `f(record&)` on the component in place, for a change that needs
  /// nothing else of the model (no take and put back).
  template <class F>
  decltype(auto) visit_mut(const HcpIdent& ident, F&& f) {
    return visit(ident, [&](const auto& hcp) -> decltype(auto) {
      return f(const_cast<std::remove_cvref_t<decltype(hcp)>&>(hcp));
    });
  }

  /// Whether the component is out of its slot now.
  bool is_taken(const HcpIdent& ident) const;

  /// The identifier of the component of kind `kind` in slot `slot`, as
  /// registered with its module (module.h): read in the slot, also while
  /// the component is taken for an operation (taking works in place and
  /// never changes an identifier). A slot past the group's end is fatal.
  HcpIdent ident_at(HwComponentType kind, std::uint32_t slot) const;
  /// Calls `f(ident)` for every component of `list`, a module's list of
  /// kind `kind`, in order.
  template <class F>
  void for_each_ident(HwComponentType kind, const HcpList& list, F&& f) const {
    for (const std::uint32_t slot : list) f(ident_at(kind, slot));
  }
  /// The identifiers of `list`, a module's list of kind `kind`, in order.
  std::vector<HcpIdent> idents(HwComponentType kind, const HcpList& list) const {
    std::vector<HcpIdent> out;
    out.reserve(list.size());
    for_each_ident(kind, list, [&](const HcpIdent& ident) { out.push_back(ident); });
    return out;
  }

  /// The number of components of kind `T`.
  template <class T>
  std::size_t count() const {
    return group<T>().size();
  }
  /// The `index`-th component of kind `T`, in creation order.
  template <class T>
  const T& at(std::size_t index) const {
    return group<T>().get(ArenaHandle{static_cast<std::uint32_t>(index), 0});
  }

 private:
  template <class T>
  ArenaGroup<T>& group() {
    return std::get<component_store_detail::Slot<T>>(groups_).group;
  }
  template <class T>
  const ArenaGroup<T>& group() const {
    return std::get<component_store_detail::Slot<T>>(groups_).group;
  }
  void check_typed(const HcpIdent& ident, HwComponentType expected, std::string_view op) const {
    require_model(ident.ident_base, model_);
    if (ident.hw_type != expected) wrong_kind(op, printed(expected), printed(ident.hw_type));
  }

  ModelId model_;
  // Element 0 stands before the kinds' slots only to make the list
  // expansion (", Slot<R>" per kind) well-formed.
  std::tuple<int
#define VELORA_HCP_SLOT_(V, P, S, R) , component_store_detail::Slot<R>
             VELORA_HW_COMPONENT_KINDS(VELORA_HCP_SLOT_)
#undef VELORA_HCP_SLOT_
             >
      groups_;
};

template <class F>
decltype(auto) ComponentStore::take(const HcpIdent& ident, F&& f) {
  require_model(ident.ident_base, model_);
  const ArenaHandle& h = ident.ident_base.arena_handle;
  switch (ident.hw_type) {
#define VELORA_HCP_TAKE_(V, P, S, R)                  \
  case HwComponentType::V:                            \
    if constexpr (!std::is_void_v<R>) {               \
      auto taken = group<std::conditional_t<std::is_void_v<R>, Reg, R>>().take(h); \
      return f(*taken);                               \
    }                                                 \
    break;
    VELORA_HW_COMPONENT_KINDS(VELORA_HCP_TAKE_)
#undef VELORA_HCP_TAKE_
  }
  component_store_detail::not_hcp_base(ident.hw_type);
}

template <class F>
decltype(auto) ComponentStore::visit(const HcpIdent& ident, F&& f) const {
  require_model(ident.ident_base, model_);
  const ArenaHandle& h = ident.ident_base.arena_handle;
  switch (ident.hw_type) {
#define VELORA_HCP_VISIT_(V, P, S, R)                                              \
  case HwComponentType::V:                                                         \
    if constexpr (!std::is_void_v<R>) {                                            \
      return f(group<std::conditional_t<std::is_void_v<R>, Reg, R>>().get(h));     \
    }                                                                              \
    break;
    VELORA_HW_COMPONENT_KINDS(VELORA_HCP_VISIT_)
#undef VELORA_HCP_VISIT_
  }
  component_store_detail::not_hcp_assignable(ident.hw_type);
}

inline bool ComponentStore::is_taken(const HcpIdent& ident) const {
  require_model(ident.ident_base, model_);
  switch (ident.hw_type) {
#define VELORA_HCP_TAKEN_(V, P, S, R)                                                             \
  case HwComponentType::V:                                                                        \
    if constexpr (!std::is_void_v<R>)                                                             \
      return group<std::conditional_t<std::is_void_v<R>, Reg, R>>().is_taken(ident.ident_base.arena_handle); \
    break;
    VELORA_HW_COMPONENT_KINDS(VELORA_HCP_TAKEN_)
#undef VELORA_HCP_TAKEN_
  }
  component_store_detail::not_hcp_base(ident.hw_type);
}

inline HcpIdent ComponentStore::ident_at(HwComponentType kind, std::uint32_t slot) const {
  switch (kind) {
#define VELORA_HCP_IDENT_AT_(V, P, S, R)                                           \
  case HwComponentType::V:                                                         \
    if constexpr (!std::is_void_v<R>) {                                            \
      const auto& g = group<std::conditional_t<std::is_void_v<R>, Reg, R>>();      \
      if (slot >= g.size()) arena_detail::index_out_of_range();                    \
      return g.stored(ArenaHandle{slot, 0}).ident;                                 \
    }                                                                              \
    break;
    VELORA_HW_COMPONENT_KINDS(VELORA_HCP_IDENT_AT_)
#undef VELORA_HCP_IDENT_AT_
  }
  component_store_detail::not_hcp_base(kind);
}

// ---- the arena's component dispatch

template <class F>
decltype(auto) ModelArena::take_hcp(const HcpIdent& ident, F&& f) {
  return hcps().take(ident, std::forward<F>(f));
}

template <class F>
decltype(auto) ModelArena::visit_hcp(const HcpIdent& ident, F&& f) const {
  return hcps().visit(ident, std::forward<F>(f));
}

}  // namespace velora
