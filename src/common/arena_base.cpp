#include "common/arena_base.h"

#include <sys/mman.h>

#include <atomic>
#include <cstdint>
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

namespace {
constexpr std::size_t kHugePage = std::size_t{2} << 20;
}  // namespace

void* allocate_block(std::size_t bytes) {
  if (bytes < kHugePage) {
    void* p = std::malloc(bytes);
    if (p == nullptr) throw std::bad_alloc();
    return p;
  }
  // A whole number of huge pages, on a huge-page boundary: map one more and
  // give back what lies outside.
  const std::size_t length = (bytes + kHugePage - 1) & ~(kHugePage - 1);
  void* raw = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = (start + kHugePage - 1) & ~(std::uintptr_t{kHugePage} - 1);
  if (aligned > start) munmap(raw, aligned - start);
  const std::size_t tail = start + length + kHugePage - (aligned + length);
  if (tail > 0) munmap(reinterpret_cast<void*>(aligned + length), tail);
  // Only advice: without huge pages the block works the same.
  (void)madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(aligned);
}

void free_block(void* block, std::size_t bytes) noexcept {
  if (bytes < kHugePage)
    std::free(block);
  else
    munmap(block, (bytes + kHugePage - 1) & ~(kHugePage - 1));
}

}  // namespace arena_detail
}  // namespace velora
