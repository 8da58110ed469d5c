#pragma once

#include <QHash>
#include <QString>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace word::model {

// Entries shared by the documents and threads of the process, named by number and counted by
// their holders (shared_index.h): an entry lives while something holds it, and its number is
// then given to the next. Entries with a key (`keyOf` not empty) are interned: equal keys share
// one entry while it lives. Index 0 is `T{}` and never counted.
template <typename T, QString (*keyOf)(const T&)>
class InternPool {
 public:
  InternPool() = default;
  InternPool(const InternPool&) = delete;
  InternPool& operator=(const InternPool&) = delete;

  // The number of an entry holding `value`, counted once for the caller: the live entry of
  // the same key if there is one.
  template <typename V>
  std::uint32_t keep(V&& value) {
    const QString key = keyOf(value);
    const std::lock_guard guard(mutex_);
    if (!key.isEmpty()) {
      if (const auto it = ids_.constFind(key); it != ids_.constEnd()) {
        // Found while its last holder may be letting it go: held again, it stays.
        entry(*it).count.fetch_add(1, std::memory_order_relaxed);
        return *it;
      }
    }
    std::uint32_t index;
    if (free_.empty()) {
      index = next_++;
      const int chunk = std::bit_width(index) - 1;
      if (!chunks_[chunk].load(std::memory_order_relaxed))
        chunks_[chunk].store(new Entry[std::size_t(1) << chunk], std::memory_order_release);
    } else {
      index = free_.back();
      free_.pop_back();
    }
    Entry& e = entry(index);
    e.value = std::forward<V>(value);
    e.live = true;
    e.count.store(1, std::memory_order_relaxed);
    if (!key.isEmpty()) ids_.insert(key, index);
    return index;
  }

  // The entry of `index`: valid while the caller holds it.
  const T& at(std::uint32_t index) const { return index ? entry(index).value : empty_; }

  void retain(std::uint32_t index) { entry(index).count.fetch_add(1, std::memory_order_relaxed); }

  void release(std::uint32_t index) {
    if (entry(index).count.fetch_sub(1, std::memory_order_acq_rel) == 1) drop(index);
  }

 private:
  struct Entry {
    std::atomic<std::uint32_t> count{0};
    bool live = false;
    T value{};
  };

  // Entry i (from 1) is in chunk k = bit_width(i) - 1, of 2^k entries: chunks never move, so
  // holders read their entries without the lock while others are added.
  Entry& entry(std::uint32_t index) const {
    const int chunk = std::bit_width(index) - 1;
    return chunks_[chunk].load(std::memory_order_acquire)[index - (1u << chunk)];
  }

  // Frees entry `index` unless it was held again (or freed) since its count reached 0. What it
  // held goes after the lock, for it may hold entries of this store in turn.
  void drop(std::uint32_t index) {
    T gone{};
    const std::lock_guard guard(mutex_);
    Entry& e = entry(index);
    if (!e.live || e.count.load(std::memory_order_acquire) != 0) return;
    const QString key = keyOf(e.value);
    if (!key.isEmpty()) {
      if (const auto it = ids_.find(key); it != ids_.end() && *it == index) ids_.erase(it);
    }
    std::swap(gone, e.value);
    e.live = false;
    free_.push_back(index);
  }

  std::mutex mutex_;
  std::array<std::atomic<Entry*>, 32> chunks_{};
  std::uint32_t next_ = 1;
  std::vector<std::uint32_t> free_;
  QHash<QString, std::uint32_t> ids_;
  const T empty_{};
};

}  // namespace word::model
