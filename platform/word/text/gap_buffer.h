/*
 * Keeps all items in one vector split by an unused gap: those before gapStart_ lie in place, the
 * rest from gapEnd_ on. Edits first bring the gap to their position, then shrink it by inserting
 * or widen it by erasing.
 */
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <vector>

namespace word::model {

// A sequence with a movable hole at the last edit, so that repeated edits at
// one place (typing at the insertion point) cost O(1) each wherever that
// place is in the document.
template <class T>
class GapBuffer {
 public:
  std::size_t size() const { return buf_.size() - gapLength(); }

  const T& operator[](std::size_t i) const { return buf_[physical(i)]; }
  T& operator[](std::size_t i) { return buf_[physical(i)]; }

  // `items` must not point into this buffer, for growing and moving the gap shift its storage
  // before the copy.
  void insert(std::size_t pos, const T* items, std::size_t n) {
    assert(pos <= size());
    if (gapLength() < n) grow(n);
    moveGap(pos);
    std::copy(items, items + n, buf_.begin() + gapStart_);
    gapStart_ += n;
  }

  void erase(std::size_t pos, std::size_t n) {
    assert(pos + n <= size());
    moveGap(pos);
    gapEnd_ += n;
  }

 private:
  std::size_t gapLength() const { return gapEnd_ - gapStart_; }
  std::size_t physical(std::size_t i) const { return i < gapStart_ ? i : i + gapLength(); }

  void moveGap(std::size_t pos) {
    if (pos < gapStart_) {
      std::move_backward(buf_.begin() + pos, buf_.begin() + gapStart_, buf_.begin() + gapEnd_);
    } else if (pos > gapStart_) {
      std::move(buf_.begin() + gapEnd_, buf_.begin() + gapEnd_ + (pos - gapStart_),
                buf_.begin() + gapStart_);
    }
    // The end is set first because gapLength() still needs the old start: with a gap of 5 to 9,
    // moving to 2 gives end 6, then start 2.
    gapEnd_ = pos + gapLength();
    gapStart_ = pos;
  }

  void grow(std::size_t need) {
    const std::size_t tail = buf_.size() - gapEnd_;
    // A first insert of 3 items makes 67 slots.
    const std::size_t newSize = std::max(buf_.size() * 2, size() + need + 64);
    std::vector<T> next(newSize);
    std::move(buf_.begin(), buf_.begin() + gapStart_, next.begin());
    std::move(buf_.begin() + gapEnd_, buf_.end(), next.end() - tail);
    gapEnd_ = newSize - tail;
    buf_ = std::move(next);
  }

  std::vector<T> buf_;
  std::size_t gapStart_ = 0;
  std::size_t gapEnd_ = 0;
};

}  // namespace word::model
