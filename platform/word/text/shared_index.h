#pragma once

#include <QHashFunctions>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace word::model {

// A number naming an entry of a shared store (intern_pool.h) that holds the entry while it lives:
// copies count, and the store frees the entry when the last copy goes. It compares and hashes as
// its number does; 0 names nothing and is never counted. `Store` gives `retain(index)` and
// `release(index)`.
template <typename Store>
class SharedIndex {
 public:
  constexpr SharedIndex() noexcept = default;
  // So that `= 0` names nothing, as a plain number would.
  constexpr SharedIndex(std::nullptr_t) noexcept {}
  SharedIndex(const SharedIndex& other) noexcept : index_(other.index_) {
    if (index_) Store::retain(index_);
  }
  SharedIndex(SharedIndex&& other) noexcept : index_(std::exchange(other.index_, 0)) {}
  SharedIndex& operator=(const SharedIndex& other) noexcept {
    SharedIndex(other).swap(*this);
    return *this;
  }
  SharedIndex& operator=(SharedIndex&& other) noexcept {
    SharedIndex(std::move(other)).swap(*this);
    return *this;
  }
  ~SharedIndex() {
    if (index_) Store::release(index_);
  }

  // Takes over `index`, whose count the store has already raised for it.
  static SharedIndex adopt(std::uint32_t index) noexcept {
    SharedIndex id;
    id.index_ = index;
    return id;
  }
  // Another holder of `index`, an entry someone else holds for now.
  static SharedIndex share(std::uint32_t index) noexcept {
    if (index) Store::retain(index);
    return adopt(index);
  }

  std::uint32_t index() const noexcept { return index_; }
  explicit operator bool() const noexcept { return index_ != 0; }
  void swap(SharedIndex& other) noexcept { std::swap(index_, other.index_); }

  friend bool operator==(const SharedIndex&, const SharedIndex&) = default;
  friend size_t qHash(const SharedIndex& id, size_t seed = 0) noexcept {
    return ::qHash(id.index_, seed);
  }

 private:
  std::uint32_t index_ = 0;
};

}  // namespace word::model
