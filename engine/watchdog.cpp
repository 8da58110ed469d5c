/*
 * A second thread sleeps until the destructor sets the flag, or aborts the whole process once the
 * limit passes.
 */
#include "engine/watchdog.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace engine {

Watchdog::Watchdog(std::string what, std::chrono::seconds limit)
    : thread_([this, what = std::move(what), limit] {
        std::unique_lock lock(mutex_);
        // The predicate also sees a flag set before the wait began, so an early notify is not
        // lost.
        if (done_.wait_for(lock, limit, [this] { return finished_; })) return;
        std::fprintf(stderr, "Hung: %s did not end within %lld s.\n", what.c_str(),
                     static_cast<long long>(limit.count()));
        std::fflush(stderr);
        std::abort();
      }) {}

Watchdog::~Watchdog() {
  {
    const std::lock_guard lock(mutex_);
    finished_ = true;
  }
  done_.notify_one();
  thread_.join();
}

}  // namespace engine
