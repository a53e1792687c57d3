#include "common/arena_base.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace velora {

ModelId next_model_id() {
  static std::atomic<ModelId> counter{0};
  for (;;) {
    const ModelId id = (counter.fetch_add(1, std::memory_order_relaxed) + 1) & kModelIdMask;
    if (id != kNoModel) return id;
  }
}

std::string debug_repr(const ArenaHandle& handle) {
  return "ArenaHandle { index: " + std::to_string(handle.index) +
         ", generation: " + std::to_string(handle.generation) + " }";
}

namespace arena_detail {

void index_out_of_range() { fatal("ArenaHandle index out of range"); }

void generation_mismatch(std::uint32_t slot, std::uint32_t handle) {
  fatal_not_equal("ArenaHandle generation mismatch", std::to_string(slot), std::to_string(handle));
}

void slot_already_taken(const ArenaHandle& handle) {
  fatal("arena slot is already taken: " + debug_repr(handle));
}

void slot_taken_read(const ArenaHandle& handle) {
  fatal("arena slot is taken: the entity at " + debug_repr(handle) + " is out of its slot and cannot be read");
}

void slot_not_taken(const ArenaHandle& handle) {
  fatal("arena slot is not taken, nothing to put back: " + debug_repr(handle));
}

void group_full() { fatal("arena group is full: 4294967295 entities of one kind"); }

void* allocate_block(std::size_t bytes) {
  void* p = std::malloc(bytes);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

void free_block(void* block, std::size_t) noexcept { std::free(block); }

}  // namespace arena_detail
}  // namespace velora
