#include "util/intern/name_table.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/messages.h"

namespace velora {
namespace {

// Entries live in fixed-size blocks that never move, so a reader needs only
// an acquire load of the block pointer. The characters live in large chunks.
constexpr std::size_t kBlockBits = 16;
constexpr std::size_t kBlockSize = std::size_t{1} << kBlockBits;
constexpr std::size_t kMaxBlocks = std::size_t{1} << (32 - kBlockBits);
constexpr std::size_t kChunkSize = 256 * 1024;

/// The table's lock. It is held for one probe of the index and perhaps one
/// append (rarely a rehash), while the callers are creating model entities
/// one by one: a waiter spins, yielding, instead of sleeping, which keeps the
/// uncontended case at two atomic operations.
class SpinLock {
 public:
  void lock() noexcept {
    while (busy_.exchange(true, std::memory_order_acquire))
      while (busy_.load(std::memory_order_relaxed)) std::this_thread::yield();
  }
  void unlock() noexcept { busy_.store(false, std::memory_order_release); }

 private:
  std::atomic<bool> busy_{false};
};

/// One name in one word: the address of its characters (user-space
/// addresses fit 48 bits) and, in the top 16 bits, its length. A name of
/// kLongName bytes or more keeps its length in the eight bytes before its
/// characters instead.
constexpr std::size_t kLongName = 0xFFFF;
constexpr unsigned kLengthShift = 48;

struct Entry {
  std::uint64_t bits = 0;

  static Entry make(const char* data, std::size_t size) {
    const auto address = reinterpret_cast<std::uintptr_t>(data);
    if ((static_cast<std::uint64_t>(address) >> kLengthShift) != 0) raise<Msg::NameStorageAddress>();
    const std::uint64_t length = std::min(size, kLongName);
    return Entry{(length << kLengthShift) | static_cast<std::uint64_t>(address)};
  }
  std::string_view view() const {
    constexpr std::uint64_t kAddressMask = (std::uint64_t{1} << kLengthShift) - 1;
    const char* data = reinterpret_cast<const char*>(static_cast<std::uintptr_t>(bits & kAddressMask));
    std::size_t size = static_cast<std::size_t>(bits >> kLengthShift);
    if (size == kLongName) std::memcpy(&size, data - sizeof(std::uint64_t), sizeof(size));
    return std::string_view(data, size);
  }
};
static_assert(sizeof(Entry) == 8);

class NameTable {
 public:
  NameTable() : slots_(1024, 0) { intern(std::string_view{}); }

  NameId intern(std::string_view text) {
    const std::uint64_t h = hash(text);
    const std::uint32_t tag = static_cast<std::uint32_t>(h >> 32);
    std::lock_guard<SpinLock> lock(lock_);
    std::size_t mask = slots_.size() - 1;
    for (std::size_t i = static_cast<std::size_t>(h) & mask;; i = (i + 1) & mask) {
      const std::uint64_t slot = slots_[i];
      if (slot == 0) {
        NameId id = add_locked(text);
        slots_[i] = (std::uint64_t{tag} << 32) | (std::uint64_t{id} + 1);
        if (++used_ * 2 > slots_.size()) grow();
        return id;
      }
      if (static_cast<std::uint32_t>(slot >> 32) == tag) {
        NameId id = static_cast<NameId>((slot & 0xFFFFFFFFu) - 1);
        if (text_locked(id) == text) return id;
      }
    }
  }

  std::string_view text(NameId id) const {
    const Entry* block = blocks_[id >> kBlockBits].load(std::memory_order_acquire);
    return block[id & (kBlockSize - 1)].view();
  }

  std::size_t count() const {
    std::lock_guard<SpinLock> lock(lock_);
    return next_;
  }

 private:
  NameId add_locked(std::string_view text) {
    // The last id is never handed out: records use it as "no name".
    if (next_ >= kMaxBlocks * kBlockSize - 1) raise<Msg::TooManyNames>();
    const char* stored = store_chars(text);
    NameId id = static_cast<NameId>(next_++);
    std::size_t b = id >> kBlockBits;
    Entry* block = blocks_[b].load(std::memory_order_relaxed);
    if (block == nullptr) {
      owned_blocks_.push_back(std::make_unique<Entry[]>(kBlockSize));
      block = owned_blocks_.back().get();
      blocks_[b].store(block, std::memory_order_release);
    }
    block[id & (kBlockSize - 1)] = Entry::make(stored, text.size());
    return id;
  }

  std::string_view text_locked(NameId id) const {
    return blocks_[id >> kBlockBits].load(std::memory_order_relaxed)[id & (kBlockSize - 1)].view();
  }

  // FNV-1a folded through a multiplicative mix: cheap for the short names
  // identifiers carry, and well spread over both halves of the word.
  static std::uint64_t hash(std::string_view text) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 32;
    return h;
  }

  /// Doubles the open-addressing index; slots hold (hash tag << 32 | id + 1).
  void grow() {
    std::vector<std::uint64_t> old = std::move(slots_);
    slots_.assign(old.size() * 2, 0);
    const std::size_t mask = slots_.size() - 1;
    for (std::uint64_t slot : old) {
      if (slot == 0) continue;
      NameId id = static_cast<NameId>((slot & 0xFFFFFFFFu) - 1);
      std::size_t i = static_cast<std::size_t>(hash(text_locked(id))) & mask;
      while (slots_[i] != 0) i = (i + 1) & mask;
      slots_[i] = slot;
    }
  }

  const char* store_chars(std::string_view text) {
    if (text.empty()) return "";
    if (text.size() >= kLongName) {
      // Its own block, the length in the eight bytes before the characters.
      const std::uint64_t size = text.size();
      big_.push_back(std::make_unique<char[]>(sizeof(size) + text.size()));
      char* out = big_.back().get();
      std::memcpy(out, &size, sizeof(size));
      std::memcpy(out + sizeof(size), text.data(), text.size());
      return out + sizeof(size);
    }
    if (chunk_left_ < text.size()) {
      chunks_.push_back(std::make_unique<char[]>(kChunkSize));
      chunk_pos_ = chunks_.back().get();
      chunk_left_ = kChunkSize;
    }
    char* out = chunk_pos_;
    std::memcpy(out, text.data(), text.size());
    chunk_pos_ += text.size();
    chunk_left_ -= text.size();
    return out;
  }

  mutable SpinLock lock_;
  std::vector<std::uint64_t> slots_;
  std::size_t used_ = 0;
  std::array<std::atomic<Entry*>, kMaxBlocks> blocks_{};
  std::vector<std::unique_ptr<Entry[]>> owned_blocks_;
  std::vector<std::unique_ptr<char[]>> chunks_;
  std::vector<std::unique_ptr<char[]>> big_;
  char* chunk_pos_ = nullptr;
  std::size_t chunk_left_ = 0;
  std::size_t next_ = 0;
};

NameTable& table() {
  // Deliberately never destroyed: names stay readable during interpreter
  // shutdown, whatever order static objects are torn down in.
  static NameTable* instance = new NameTable();
  return *instance;
}

}  // namespace

NameId intern_name(std::string_view text) { return table().intern(text); }
std::string_view name_text(NameId id) { return table().text(id); }
std::size_t interned_name_count() { return table().count(); }

}  // namespace velora
