// The store of a polymorphic family of entities (control nodes, flow blocks,
// complex components).
//
// Each kind of the family lives in its own `ArenaGroup`; the store holds the
// groups behind a small virtual face, one per kind, so that a file working
// with the family through its interface (`FlowBlock&`, `NcpNode&`,
// `CcpBase&`) needs no kind's header. A kind's group comes from a hook
// defined in the kind's own source file (see the family store's header for
// the macro), so adding a kind does not touch the store.
//
// Every access by identifier checks, in this order, that the identifier was
// stored by this model (ValueError otherwise), that it is of the expected
// kind (TypeError for the typed takes), and its handle (fatal otherwise).
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/arena_base.h"
#include "common/error.h"
#include "model/common/ident_checks.h"
#include "model/common/identifier.h"
#include "util/func/function_ref.h"

namespace velora {

namespace poly_store_detail {
/// A distinct address per record type: tells which record a group holds
/// without a dynamic_cast.
template <class T>
inline constexpr char kRecordKey = 0;
}  // namespace poly_store_detail

/// One kind's group as the store sees it.
template <class Iface>
class PolyGroupBase {
 public:
  explicit PolyGroupBase(const void* record_key) : record_key(record_key) {}
  virtual ~PolyGroupBase() = default;
  /// `&kRecordKey<T>` of the group's record type `T`.
  const void* const record_key;
  /// Takes the entity out, runs `f` on it and puts it back, also when `f`
  /// throws.
  virtual void with_taken(const ArenaHandle& h, FunctionRef<void(Iface&)> f) = 0;
  virtual const Iface& get(const ArenaHandle& h) const = 0;
  virtual Iface& get_mut(const ArenaHandle& h) = 0;
  virtual std::size_t size() const = 0;
  virtual bool is_taken(const ArenaHandle& h) const = 0;
};

template <class Iface, class T>
class PolyGroup final : public PolyGroupBase<Iface> {
 public:
  explicit PolyGroup(ModelId model) : PolyGroupBase<Iface>(&poly_store_detail::kRecordKey<T>), group(model) {}
  void with_taken(const ArenaHandle& h, FunctionRef<void(Iface&)> f) override {
    auto taken = group.take(h);
    f(*taken);
  }
  const Iface& get(const ArenaHandle& h) const override { return group.get(h); }
  Iface& get_mut(const ArenaHandle& h) override { return group.get_mut(h); }
  std::size_t size() const override { return group.size(); }
  bool is_taken(const ArenaHandle& h) const override { return group.is_taken(h); }

  ArenaGroup<T> group;
};

namespace poly_store_detail {
[[noreturn]] [[gnu::cold]] void no_group(std::string_view family, std::string_view kind);
[[noreturn]] [[gnu::cold]] void wrong_record(std::string_view family, std::string_view kind);
}  // namespace poly_store_detail

/// The types of a family; a family adds
///   static constexpr std::string_view kName;
///   static Kind kind_of(const Ident&);
///   static const Ident& ident_of(const Iface&);
///   static std::unique_ptr<PolyGroupBase<Iface>> make_group(Kind, ModelId)  (nullptr: no record yet)
template <class IfaceT, class IdentT, class KindT, int Count>
struct PolyFamily {
  using Iface = IfaceT;
  using Ident = IdentT;
  using Kind = KindT;
  static constexpr int kCount = Count;
};

template <class Family>
class PolyStore {
 public:
  using Iface = typename Family::Iface;
  using Ident = typename Family::Ident;
  using Kind = typename Family::Kind;

  explicit PolyStore(ModelId model) : model_(model) {
    for (int k = 0; k < Family::kCount; ++k) groups_[k] = Family::make_group(static_cast<Kind>(k), model);
  }
  PolyStore(const PolyStore&) = delete;
  PolyStore& operator=(const PolyStore&) = delete;

  ModelId model() const { return model_; }

  /// Stores `record` and returns its identifier, with its handle and model.
  template <class T>
  Ident insert(T&& record) {
    using R = std::remove_cvref_t<T>;
    const ArenaHandle h = group<R>().insert(std::forward<T>(record));
    return Family::ident_of(group<R>().stored(h));
  }

  // ---- access through the family's interface, dispatched by kind
  void take(const Ident& ident, FunctionRef<void(Iface&)> f) {
    slot(ident).with_taken(ident.ident_base.arena_handle, f);
  }
  const Iface& get(const Ident& ident) const {
    return const_cast<PolyStore*>(this)->slot(ident).get(ident.ident_base.arena_handle);
  }
  Iface& get_mut(const Ident& ident) { return slot(ident).get_mut(ident.ident_base.arena_handle); }

  // ---- typed access: the identifier must name a `T`
  template <class T>
  Taken<T> take_as(const Ident& ident, std::string_view op) {
    check_typed(ident, T::kType, op);
    return group<T>().take(ident.ident_base.arena_handle);
  }
  template <class T>
  const T& get_as(const Ident& ident, std::string_view op) const {
    check_typed(ident, T::kType, op);
    return const_cast<PolyStore*>(this)->template group<T>().get(ident.ident_base.arena_handle);
  }
  template <class T>
  T& get_as_mut(const Ident& ident, std::string_view op) {
    check_typed(ident, T::kType, op);
    return group<T>().get_mut(ident.ident_base.arena_handle);
  }

  /// The group of records `T` (for insertion).
  template <class T>
  ArenaGroup<T>& group() {
    PolyGroupBase<Iface>* base = groups_[static_cast<int>(T::kType)].get();
    if (base == nullptr) poly_store_detail::no_group(Family::kName, printed(T::kType));
    if (base->record_key != &poly_store_detail::kRecordKey<T>)
      poly_store_detail::wrong_record(Family::kName, printed(T::kType));
    return static_cast<PolyGroup<Iface, T>*>(base)->group;
  }

  /// Whether the entity is out of its slot now.
  bool is_taken(const Ident& ident) const {
    require_model(ident.ident_base, model_);
    return const_cast<PolyStore*>(this)->slot(ident).is_taken(ident.ident_base.arena_handle);
  }
  template <class T>
  std::size_t count() const {
    return size(T::kType);
  }
  /// The `index`-th entity of kind `T`, in creation order.
  template <class T>
  const T& at(std::size_t index) const {
    return const_cast<PolyStore*>(this)->template group<T>().get(ArenaHandle{static_cast<std::uint32_t>(index), 0});
  }

  /// The identifier of the entity of kind `kind` in slot `slot` (fatal when
  /// the kind has no group, the slot is past its end or the entity is out).
  Ident ident_at(Kind kind, std::uint32_t slot) const {
    const int k = static_cast<int>(kind);
    if (k < 0 || k >= Family::kCount || !groups_[k]) poly_store_detail::no_group(Family::kName, printed(kind));
    return Family::ident_of(groups_[k]->get(ArenaHandle{slot, 0}));
  }

  std::size_t size(Kind kind) const {
    const auto& g = groups_[static_cast<int>(kind)];
    return g ? g->size() : 0;
  }

 private:
  PolyGroupBase<Iface>& slot(const Ident& ident) {
    require_model(ident.ident_base, model_);
    const Kind kind = Family::kind_of(ident);
    const int k = static_cast<int>(kind);
    if (k < 0 || k >= Family::kCount || !groups_[k]) poly_store_detail::no_group(Family::kName, printed(kind));
    return *groups_[k];
  }
  void check_typed(const Ident& ident, Kind expected, std::string_view op) const {
    require_model(ident.ident_base, model_);
    const Kind given = Family::kind_of(ident);
    if (given != expected) wrong_kind(op, printed(expected), printed(given));
  }

  ModelId model_;
  std::array<std::unique_ptr<PolyGroupBase<Iface>>, Family::kCount> groups_;
};

}  // namespace velora
