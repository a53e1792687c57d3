// The store of update events: one arena group per event kind (basic, group,
// conditional, switch), dispatched by the kind in the event's identifier.
#pragma once

#include <string_view>
#include <type_traits>
#include <utility>

#include "common/arena_base.h"
#include "model/hw_component/common/update_event.h"
#include "model/model_arena.h"

namespace velora {

namespace event_store_detail {
[[noreturn]] [[gnu::cold]] void ue_untype();
[[noreturn]] [[gnu::cold]] void foreign_event(const UpdateEventIdent& ident);
}  // namespace event_store_detail

class EventStore {
 public:
  explicit EventStore(ModelId model)
      : basics_(model), grps_(model), conds_(model), switches_(model), model_(model) {}
  EventStore(const EventStore&) = delete;
  EventStore& operator=(const EventStore&) = delete;

  /// Stores `event` and returns its identifier, with its handle and model.
  template <class T>
  UpdateEventIdent insert(T&& event) {
    using R = std::remove_cvref_t<T>;
    const ArenaHandle h = group<R>().insert(std::forward<T>(event));
    return group<R>().stored(h).ident;
  }

  /// Runs `f(event&)` on the event taken out of its group (put back when
  /// `f` returns or throws). An UE_UNTYPE identifier is fatal "UpdateEventIdent
  /// has UeType::Untype".
  template <class F>
  decltype(auto) take(const UpdateEventIdent& ident, F&& f) {
    check(ident);
    switch (ident.ue_type) {
      case UeType::UE_BASIC: { auto t = basics_.take(ident.arena_handle); return f(*t); }
      case UeType::UE_GRP: { auto t = grps_.take(ident.arena_handle); return f(*t); }
      case UeType::UE_COND: { auto t = conds_.take(ident.arena_handle); return f(*t); }
      case UeType::UE_SWITCH: { auto t = switches_.take(ident.arena_handle); return f(*t); }
      case UeType::UE_UNTYPE: break;
    }
    event_store_detail::ue_untype();
  }

  /// Runs `f(const event&)` on the event in place.
  template <class F>
  decltype(auto) visit(const UpdateEventIdent& ident, F&& f) const {
    check(ident);
    switch (ident.ue_type) {
      case UeType::UE_BASIC: return f(basics_.get(ident.arena_handle));
      case UeType::UE_GRP: return f(grps_.get(ident.arena_handle));
      case UeType::UE_COND: return f(conds_.get(ident.arena_handle));
      case UeType::UE_SWITCH: return f(switches_.get(ident.arena_handle));
      case UeType::UE_UNTYPE: break;
    }
    event_store_detail::ue_untype();
  }

  /// The event named by `ident`, which must be a `T` (fatal otherwise).
  template <class T>
  const T& get_as(const UpdateEventIdent& ident) const {
    check(ident);
    if (ident.ue_type != T::kType) event_store_detail::ue_untype();
    return group<T>().get(ident.arena_handle);
  }

  /// The event named by `ident`, which must be a `T`, taken out.
  template <class T>
  Taken<T> take_as(const UpdateEventIdent& ident) {
    check(ident);
    if (ident.ue_type != T::kType) event_store_detail::ue_untype();
    return group<T>().take(ident.arena_handle);
  }

  template <class T>
  std::size_t count() const {
    return group<T>().size();
  }
  /// The `index`-th event of kind `T`, in creation order.
  template <class T>
  const T& at(std::size_t index) const {
    return group<T>().get(ArenaHandle{static_cast<std::uint32_t>(index), 0});
  }

 private:
  /// An untyped identifier first (it names no event of any model), then the
  /// model.
  void check(const UpdateEventIdent& ident) const {
    if (ident.ue_type == UeType::UE_UNTYPE) event_store_detail::ue_untype();
    if (ident.model_id() != model_) event_store_detail::foreign_event(ident);
  }
  template <class T>
  ArenaGroup<T>& group() {
    return const_cast<ArenaGroup<T>&>(static_cast<const EventStore&>(*this).group<T>());
  }
  template <class T>
  const ArenaGroup<T>& group() const {
    if constexpr (std::is_same_v<T, UeBasic>) return basics_;
    else if constexpr (std::is_same_v<T, UeGrp>) return grps_;
    else if constexpr (std::is_same_v<T, UeCond>) return conds_;
    else return switches_;
  }

  ArenaGroup<UeBasic> basics_;
  ArenaGroup<UeGrp> grps_;
  ArenaGroup<UeCond> conds_;
  ArenaGroup<UeSwitch> switches_;
  ModelId model_;
};

template <class F>
decltype(auto) ModelArena::take_ue(const UpdateEventIdent& ident, F&& f) {
  return events().take(ident, std::forward<F>(f));
}

template <class F>
decltype(auto) ModelArena::visit_ue(const UpdateEventIdent& ident, F&& f) const {
  return events().visit(ident, std::forward<F>(f));
}

}  // namespace velora
