// Arena groups and handles.
//
// Every kind of model entity lives in its own `ArenaGroup<T>`: an array of
// slots addressed by `ArenaHandle` (slot index plus generation). Entities are
// never removed, so every stored slot is of generation 0. An operation that
// needs one entity exclusively while it still has the whole arena at hand
// takes the entity (`take`), works on it, and gives it back. `Taken<T>` is the
// RAII guard for this: whatever way the scope is left, the entity is given
// back. A taken entity stays where it is; the slot is marked taken, and
// reading a taken slot is an error, never an answer.
//
// Slots live in blocks that never move, of geometrically growing size (the
// first holds kFirstBlock slots, each next one twice as many), so the group
// grows without moving stored entities and without the transient doubling
// of one contiguous array, a small model keeps small blocks, and locating a
// slot is a few bit operations. A block's storage is raw: a slot is
// constructed when its entity is inserted, in place, and destroyed with the
// group. Blocks come from the ordinary allocator: advising huge pages for
// large blocks made small models faster but large ones (10^6 entities) two
// to three times slower to build, the kernel clearing whole huge pages.
//
// Every group belongs to one model and stamps the model's id into each
// entity's identifier together with its handle, so that an identifier
// carried to another model can be recognised and refused.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/error.h"

namespace velora {

struct ArenaHandle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0xFFFFFFFFu;

  constexpr ArenaHandle() = default;
  constexpr ArenaHandle(std::uint32_t i, std::uint32_t g) : index(i), generation(g) {}

  /// The handle of an entity that has not been inserted anywhere.
  static constexpr ArenaHandle nothing() { return ArenaHandle{0, 0xFFFFFFFFu}; }
  constexpr bool is_nothing() const { return index == 0 && generation == 0xFFFFFFFFu; }
  friend bool operator==(const ArenaHandle&, const ArenaHandle&) = default;
};
static_assert(sizeof(ArenaHandle) == 8, "handles stay one word");

/// A handle of a stored entity kept in half a word: its slot index alone,
/// since the generation of a stored entity's handle is always 0. Converts
/// to and from `ArenaHandle`; the nothing handle packs to an index no slot
/// has. Identifiers keep the handle of their module this way, which keeps
/// them five words.
struct PackedHandle {
  static constexpr std::uint32_t kNothing = 0xFFFFFFFFu;
  std::uint32_t index = kNothing;

  constexpr PackedHandle() = default;
  constexpr PackedHandle(const ArenaHandle& h) : index(h.is_nothing() ? kNothing : h.index) {}  // NOLINT: implicit
  constexpr operator ArenaHandle() const {  // NOLINT: implicit
    return index == kNothing ? ArenaHandle::nothing() : ArenaHandle{index, 0};
  }
  constexpr bool is_nothing() const { return index == kNothing; }

  friend constexpr bool operator==(const PackedHandle&, const PackedHandle&) = default;
  friend constexpr bool operator==(const PackedHandle& a, const ArenaHandle& b) { return ArenaHandle(a) == b; }
};
static_assert(sizeof(PackedHandle) == 4);

/// The id of one model (one `ModelArena`), stamped into the identifiers of
/// its entities. Ids fit 24 bits; 0 is "no model" (a placeholder, or an
/// identifier not inserted yet).
using ModelId = std::uint32_t;
inline constexpr ModelId kNoModel = 0;
inline constexpr ModelId kModelIdMask = 0xFFFFFFu;
/// A model id not handed out before in this process (wrapping after 2^24 - 1
/// models, past 0).
ModelId next_model_id();

/// "ArenaHandle { index: 3, generation: 0 }"
std::string debug_repr(const ArenaHandle& handle);

namespace arena_detail {
[[noreturn]] [[gnu::cold]] void index_out_of_range();
[[noreturn]] [[gnu::cold]] void generation_mismatch(std::uint32_t slot, std::uint32_t handle);
[[noreturn]] [[gnu::cold]] void slot_already_taken(const ArenaHandle& handle);
[[noreturn]] [[gnu::cold]] void slot_not_taken(const ArenaHandle& handle);
[[noreturn]] [[gnu::cold]] void slot_taken_read(const ArenaHandle& handle);
[[noreturn]] [[gnu::cold]] void group_full();

/// Raw storage for `bytes` bytes, aligned for any entity. Throws
/// std::bad_alloc.
void* allocate_block(std::size_t bytes);
void free_block(void* block, std::size_t bytes) noexcept;

/// Slot `i` lies in block `block_of(i)` at `offset_in(i, block)`.
inline constexpr std::uint32_t kFirstBlockBits = 3;
inline constexpr std::size_t kFirstBlock = std::size_t{1} << kFirstBlockBits;
inline std::uint32_t block_of(std::size_t i) {
  return static_cast<std::uint32_t>(std::bit_width(i + kFirstBlock)) - kFirstBlockBits - 1;
}
inline std::size_t block_start(std::uint32_t block) { return (kFirstBlock << block) - kFirstBlock; }
inline std::size_t block_slots(std::uint32_t block) { return kFirstBlock << block; }
/// Enough blocks for 2^32 - 1 slots.
inline constexpr std::uint32_t kMaxBlocks = 32 - kFirstBlockBits;
/// The greatest number of entities of one group (indexes fit 32 bits).
inline constexpr std::size_t kMaxSlots = 0xFFFFFFFFu;
}  // namespace arena_detail

template <class T>
class Taken;

/// Typed slot store. `T` stamps its identifier through
/// `set_arena_handle(ArenaHandle, ModelId)`; `take_raw` also needs it to be
/// move constructible and `replace_back` move assignable.
template <class T>
class ArenaGroup {
 public:
  ArenaGroup() = default;
  explicit ArenaGroup(ModelId model) : model_(model) {}
  ArenaGroup(const ArenaGroup&) = delete;
  ArenaGroup& operator=(const ArenaGroup&) = delete;
  ArenaGroup(ArenaGroup&& other) noexcept
      : blocks_(other.blocks_), taken_(std::move(other.taken_)), size_(other.size_), model_(other.model_) {
    other.blocks_ = {};
    other.size_ = 0;
  }
  ArenaGroup& operator=(ArenaGroup&& other) noexcept {
    if (this != &other) {
      release();
      blocks_ = other.blocks_;
      taken_ = std::move(other.taken_);
      size_ = other.size_;
      model_ = other.model_;
      other.blocks_ = {};
      other.size_ = 0;
    }
    return *this;
  }
  ~ArenaGroup() { release(); }

  /// Stores `value` and returns its handle; the stored value's identifier
  /// receives the same handle.
  ArenaHandle insert(T&& value) { return emplace(std::move(value)); }
  ArenaHandle insert(const T& value) { return emplace(value); }

  /// Constructs the entity in its slot from `args` and returns its handle;
  /// the stored value's identifier receives the same handle. Nothing is
  /// stored when the construction throws.
  template <class... Args>
  ArenaHandle emplace(Args&&... args) {
    T* slot = next_slot();
    ::new (static_cast<void*>(slot)) T(std::forward<Args>(args)...);
    return commit(*slot);
  }

  std::size_t size() const { return size_; }
  ModelId model() const { return model_; }

  /// The entity in the slot of `handle`, read without checks, also while it
  /// is taken (taking works in place): for an entity just stored, or for a
  /// field that no operation changes (its identifier). The caller checks
  /// the index.
  const T& stored(const ArenaHandle& handle) const { return *slot_at(handle.index); }

  /// Shared access to a stored entity in place; fatal while it is taken out.
  const T& get(const ArenaHandle& handle) const { return *readable(checked(handle), handle); }
  /// Exclusive access to a stored entity in place; fatal while it is taken out.
  T& get_mut(const ArenaHandle& handle) { return *readable(checked(handle), handle); }

  /// Moves the entity out of its slot and marks the slot taken.
  T take_raw(const ArenaHandle& handle) {
    const std::size_t i = checked(handle);
    if (is_taken_at(i)) arena_detail::slot_already_taken(handle);
    set_taken(i, true);
    return std::move(*slot_at(i));
  }

  /// Moves `value` back into the slot it was taken from.
  void replace_back(const ArenaHandle& handle, T value) {
    const std::size_t i = checked(handle);
    if (!is_taken_at(i)) arena_detail::slot_not_taken(handle);
    *slot_at(i) = std::move(value);
    set_taken(i, false);
  }

  /// Takes the entity under a guard that gives it back when the scope ends.
  Taken<T> take(const ArenaHandle& handle);

  bool is_taken(const ArenaHandle& handle) const { return is_taken_at(checked(handle)); }

 private:
  friend class Taken<T>;

  T* slot_at(std::size_t i) const {
    const std::uint32_t b = arena_detail::block_of(i);
    return blocks_[b] + (i - arena_detail::block_start(b));
  }
  bool is_taken_at(std::size_t i) const { return (taken_[i >> 6] >> (i & 63)) & 1u; }
  void set_taken(std::size_t i, bool taken) {
    const std::uint64_t bit = std::uint64_t{1} << (i & 63);
    if (taken)
      taken_[i >> 6] |= bit;
    else
      taken_[i >> 6] &= ~bit;
  }

  /// The raw slot the next entity goes into, its block allocated.
  T* next_slot() {
    if (size_ >= arena_detail::kMaxSlots) arena_detail::group_full();
    const std::uint32_t b = arena_detail::block_of(size_);
    if (blocks_[b] == nullptr)
      blocks_[b] = static_cast<T*>(arena_detail::allocate_block(arena_detail::block_slots(b) * sizeof(T)));
    if ((size_ >> 6) >= taken_.size()) taken_.push_back(0);
    return blocks_[b] + (size_ - arena_detail::block_start(b));
  }
  ArenaHandle commit(T& value) {
    const ArenaHandle handle{static_cast<std::uint32_t>(size_), 0};
    value.set_arena_handle(handle, model_);
    ++size_;
    return handle;
  }

  T* readable(std::size_t i, const ArenaHandle& handle) const {
    if (is_taken_at(i)) arena_detail::slot_taken_read(handle);
    return slot_at(i);
  }

  std::size_t checked(const ArenaHandle& handle) const {
    if (handle.index >= size_) arena_detail::index_out_of_range();
    if (handle.generation != 0) arena_detail::generation_mismatch(0, handle.generation);
    return handle.index;
  }

  void release() noexcept {
    for (std::uint32_t b = 0; b < arena_detail::kMaxBlocks && blocks_[b] != nullptr; ++b) {
      const std::size_t start = arena_detail::block_start(b);
      const std::size_t used = size_ > start ? std::min(size_ - start, arena_detail::block_slots(b)) : 0;
      if constexpr (!std::is_trivially_destructible_v<T>)
        for (std::size_t k = 0; k < used; ++k) blocks_[b][k].~T();
      arena_detail::free_block(blocks_[b], arena_detail::block_slots(b) * sizeof(T));
      blocks_[b] = nullptr;
    }
    size_ = 0;
  }

  std::array<T*, arena_detail::kMaxBlocks> blocks_{};
  std::vector<std::uint64_t> taken_;  // one bit per slot
  std::size_t size_ = 0;
  ModelId model_ = kNoModel;
};

/// An entity taken from its group, in place. Dereference to use it;
/// `put_back()` gives it back early, otherwise the destructor does, also while
/// an exception unwinds, so a slot is never left taken.
template <class T>
class Taken {
 public:
  Taken(ArenaGroup<T>& group, const ArenaHandle& handle) : group_(&group), handle_(handle) {
    const std::size_t i = group.checked(handle);
    if (group.is_taken_at(i)) arena_detail::slot_already_taken(handle);
    group.set_taken(i, true);
    value_ = group.slot_at(i);
  }
  Taken(const Taken&) = delete;
  Taken& operator=(const Taken&) = delete;
  Taken(Taken&& other) noexcept
      : group_(std::exchange(other.group_, nullptr)), handle_(other.handle_), value_(other.value_) {}
  Taken& operator=(Taken&&) = delete;
  ~Taken() {
    if (group_ != nullptr) restore();
  }

  T* operator->() { return value_; }
  const T* operator->() const { return value_; }
  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  const ArenaHandle& handle() const { return handle_; }

  void put_back() {
    if (group_ != nullptr) {
      restore();
      group_ = nullptr;
    }
  }

 private:
  // The handle was checked when the entity was taken and slots never move,
  // so this cannot fail.
  void restore() noexcept { group_->set_taken(handle_.index, false); }

  ArenaGroup<T>* group_;
  ArenaHandle handle_;
  T* value_ = nullptr;
};

template <class T>
Taken<T> ArenaGroup<T>::take(const ArenaHandle& handle) {
  return Taken<T>(*this, handle);
}

}  // namespace velora
