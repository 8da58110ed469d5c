#pragma once

#include <QtGlobal>
#include <atomic>

namespace word {

// How many times the word processor may have changed: its documents, their selections, its
// windows. Bumped before each automation call that may change something and each user action
// in its windows; a caller that reads the same count twice knows that nothing changed in
// between, without asking. The count may sit in memory other processes read (a page next to
// the automation socket), so it is one atomic word.
class ChangeCount {
 public:
  void bump() { count_->fetch_add(1, std::memory_order_acq_rel); }
  quint64 value() const { return count_->load(std::memory_order_acquire); }
  // Keeps counting in `shared` from now on, from the count so far; `shared` must outlive this.
  void keepIn(std::atomic<quint64>& shared) {
    shared.store(value(), std::memory_order_release);
    count_ = &shared;
  }

 private:
  std::atomic<quint64> own_{0};
  std::atomic<quint64>* count_ = &own_;
};

}  // namespace word
