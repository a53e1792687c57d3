// A vector that keeps its first few elements inline.
//
// Many model records hold a list that almost always has one or two entries
// (the assignments of an assignment node, the branches of a conditional
// event). A `std::vector` gives each of them a heap block of its own, which
// costs an allocation and, at a million records, the page faults of first
// touching that memory. `SmallVec<T, N>` stores up to N elements in the
// record itself; the N+1st moves all elements to a heap buffer, which then
// grows geometrically like a vector's. Elements are contiguous either way
// (so a `std::span` can view them), in insertion order. A moved-from vector
// is empty.
//
// Sizes are 32-bit, keeping the header to one word; growing past that is a
// std::length_error, as for a vector past its max_size.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace velora {

template <class T, std::uint32_t N>
class SmallVec {
  static_assert(N > 0, "a small vector keeps at least one element inline");
  static_assert(std::is_nothrow_move_constructible_v<T>, "elements move without throwing when the buffer grows");

 public:
  using value_type = T;
  using size_type = std::size_t;
  using iterator = T*;
  using const_iterator = const T*;

  SmallVec() noexcept {}
  SmallVec(std::initializer_list<T> items) { assign_copy(items.begin(), items.size()); }
  SmallVec(const SmallVec& other) { assign_copy(other.data(), other.size_); }
  SmallVec(SmallVec&& other) noexcept { steal(other); }
  ~SmallVec() { release(); }

  SmallVec& operator=(const SmallVec& other) {
    if (this != &other) {
      SmallVec copy(other);
      release();
      steal(copy);
    }
    return *this;
  }
  SmallVec& operator=(SmallVec&& other) noexcept {
    if (this != &other) {
      release();
      steal(other);
    }
    return *this;
  }

  T* data() noexcept { return on_heap() ? heap_ : inline_ptr(); }
  const T* data() const noexcept { return on_heap() ? heap_ : inline_ptr(); }
  size_type size() const noexcept { return size_; }
  size_type capacity() const noexcept { return cap_; }
  bool empty() const noexcept { return size_ == 0; }

  iterator begin() noexcept { return data(); }
  iterator end() noexcept { return data() + size_; }
  const_iterator begin() const noexcept { return data(); }
  const_iterator end() const noexcept { return data() + size_; }

  T& operator[](size_type i) noexcept { return data()[i]; }
  const T& operator[](size_type i) const noexcept { return data()[i]; }
  /// std::out_of_range past the end, as for a vector.
  T& at(size_type i) {
    if (i >= size_) throw std::out_of_range("SmallVec::at");
    return data()[i];
  }
  const T& at(size_type i) const {
    if (i >= size_) throw std::out_of_range("SmallVec::at");
    return data()[i];
  }
  T& front() noexcept { return data()[0]; }
  const T& front() const noexcept { return data()[0]; }
  T& back() noexcept { return data()[size_ - 1]; }
  const T& back() const noexcept { return data()[size_ - 1]; }

  operator std::span<T>() noexcept { return {data(), size_}; }  // NOLINT: views convert implicitly
  operator std::span<const T>() const noexcept { return {data(), size_}; }  // NOLINT

  void reserve(size_type n) {
    if (n > cap_) grow_to(n);
  }
  void push_back(const T& value) { emplace_back(value); }
  void push_back(T&& value) { emplace_back(std::move(value)); }
  /// Constructs the new element before the old ones move, so an argument
  /// that refers to an element stays valid.
  template <class... Args>
  T& emplace_back(Args&&... args) {
    if (size_ < cap_) {
      T* slot = ::new (static_cast<void*>(data() + size_)) T(std::forward<Args>(args)...);
      ++size_;
      return *slot;
    }
    const std::uint32_t new_cap = grown_capacity(size_ + size_type{1});
    T* fresh = allocate(new_cap);
    T* slot;
    try {
      slot = ::new (static_cast<void*>(fresh + size_)) T(std::forward<Args>(args)...);
    } catch (...) {
      deallocate(fresh, new_cap);
      throw;
    }
    adopt(fresh, new_cap);
    ++size_;
    return *slot;
  }
  void clear() noexcept {
    std::destroy_n(data(), size_);
    size_ = 0;
  }
  /// Removes the last element (the vector must not be empty); the buffer
  /// stays as it is.
  void pop_back() noexcept {
    --size_;
    std::destroy_at(data() + size_);
  }

  friend bool operator==(const SmallVec& a, const SmallVec& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }
  /// Elements that compare equal, in the same order.
  template <class U, class Alloc>
  friend bool operator==(const SmallVec& a, const std::vector<U, Alloc>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  bool on_heap() const noexcept { return cap_ > N; }
  T* inline_ptr() noexcept { return reinterpret_cast<T*>(inline_); }
  const T* inline_ptr() const noexcept { return reinterpret_cast<const T*>(inline_); }

  static T* allocate(std::uint32_t n) {
    return static_cast<T*>(::operator new(std::size_t{n} * sizeof(T), std::align_val_t{alignof(T)}));
  }
  static void deallocate(T* p, std::uint32_t n) noexcept {
    ::operator delete(static_cast<void*>(p), std::size_t{n} * sizeof(T), std::align_val_t{alignof(T)});
  }

  /// Doubles, at least to `needed`, at most to the 32-bit limit.
  std::uint32_t grown_capacity(size_type needed) const {
    constexpr size_type kMax = UINT32_MAX;
    if (needed > kMax) throw std::length_error("SmallVec: too many elements");
    return static_cast<std::uint32_t>(std::min(kMax, std::max(needed, size_type{cap_} * 2)));
  }

  /// Moves the elements into `fresh` (capacity `new_cap`) and frees the old heap buffer.
  void adopt(T* fresh, std::uint32_t new_cap) noexcept {
    T* old = data();
    std::uninitialized_move_n(old, size_, fresh);
    std::destroy_n(old, size_);
    if (on_heap()) deallocate(heap_, cap_);
    heap_ = fresh;
    cap_ = new_cap;
  }
  void grow_to(size_type n) {
    const std::uint32_t new_cap = grown_capacity(n);
    adopt(allocate(new_cap), new_cap);
  }

  /// Fills a vector under construction with copies of `n` elements from
  /// `src`; a copy that throws leaves nothing behind.
  void assign_copy(const T* src, size_type n) {
    try {
      reserve(n);
      for (size_type i = 0; i < n; ++i) emplace_back(src[i]);
    } catch (...) {
      release();
      throw;
    }
  }
  /// Takes the elements of `other` (this one is empty), leaving it empty.
  void steal(SmallVec& other) noexcept {
    if (other.on_heap()) {
      heap_ = other.heap_;
      cap_ = other.cap_;
    } else {
      std::uninitialized_move_n(other.inline_ptr(), other.size_, inline_ptr());
      std::destroy_n(other.inline_ptr(), other.size_);
    }
    size_ = other.size_;
    other.size_ = 0;
    other.cap_ = N;
  }
  void release() noexcept {
    clear();
    if (on_heap()) deallocate(heap_, cap_);
    cap_ = N;
  }

  std::uint32_t size_ = 0;
  std::uint32_t cap_ = N;  ///< N while inline, more once on the heap
  union {
    T* heap_;
    alignas(T) unsigned char inline_[N * sizeof(T)];
  };
};

}  // namespace velora
