// A value held out of line: one word in the record that holds it, a heap
// block only when a value is present. Copies are deep, so records that hold
// one keep value semantics.
#pragma once

#include <memory>
#include <utility>

namespace velora {

template <class T>
class DeepBox {
 public:
  DeepBox() noexcept = default;
  DeepBox(const DeepBox& other) : p_(other.p_ ? std::make_unique<T>(*other.p_) : nullptr) {}
  DeepBox(DeepBox&&) noexcept = default;
  DeepBox& operator=(const DeepBox& other) {
    if (this != &other) p_ = other.p_ ? std::make_unique<T>(*other.p_) : nullptr;
    return *this;
  }
  DeepBox& operator=(DeepBox&&) noexcept = default;
  ~DeepBox() = default;

  explicit operator bool() const noexcept { return p_ != nullptr; }
  T* get() const noexcept { return p_.get(); }
  T& operator*() const noexcept { return *p_; }
  T* operator->() const noexcept { return p_.get(); }
  /// Builds a value from `args`, replacing the one held.
  template <class... Args>
  T& emplace(Args&&... args) {
    p_ = std::make_unique<T>(std::forward<Args>(args)...);
    return *p_;
  }
  void reset() noexcept { p_.reset(); }

 private:
  std::unique_ptr<T> p_;
};

}  // namespace velora
