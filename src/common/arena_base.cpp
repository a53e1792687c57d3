/*
 * Out-of-line parts of the arena groups: the model id counter, the text of a handle, the cold
 * error raisers and raw block storage.
 */
#include "common/arena_base.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "common/messages.h"

namespace velora {

ModelId next_model_id() {
  static std::atomic<ModelId> counter{0};
  for (;;) {
    // fetch_add returns the previous value, so ids start at 1. After 2^24 - 1 the mask wraps to 0,
    // which is kNoModel, and the loop draws again to get 1. Relaxed order suffices because only
    // the increment must be atomic.
    const ModelId id = (counter.fetch_add(1, std::memory_order_relaxed) + 1) & kModelIdMask;
    if (id != kNoModel) return id;
  }
}

std::string debug_repr(const ArenaHandle& handle) {
  return "ArenaHandle { index: " + std::to_string(handle.index) +
         ", generation: " + std::to_string(handle.generation) + " }";
}

namespace arena_detail {

void index_out_of_range() { raise<Msg::ArenaIndexOutOfRange>(); }

void generation_mismatch(std::uint32_t slot, std::uint32_t handle) {
  raise_not_equal<Msg::ArenaGenerationMismatch>(std::to_string(slot), std::to_string(handle));
}

void slot_already_taken(const ArenaHandle& handle) {
  raise<Msg::ArenaSlotAlreadyTaken>(debug_repr(handle));
}

void slot_taken_read(const ArenaHandle& handle) {
  raise<Msg::ArenaSlotTaken>(debug_repr(handle));
}

void slot_not_taken(const ArenaHandle& handle) {
  raise<Msg::ArenaSlotNotTaken>(debug_repr(handle));
}

void group_full() { raise<Msg::ArenaGroupFull>(); }

void* allocate_block(std::size_t bytes) {
  void* p = std::malloc(bytes);
  // malloc reports failure by returning null; throwing keeps the promise of allocate_block to
  // throw std::bad_alloc.
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

void free_block(void* block, std::size_t) noexcept { std::free(block); }

}  // namespace arena_detail
}  // namespace velora
