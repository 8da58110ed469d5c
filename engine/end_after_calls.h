#pragma once

#include <QtGlobal>
#include <functional>

namespace engine {

// Ends the word processor in the middle of a run of calls: `end` runs once, right after the
// `calls`-th call answered from now on, before the caller makes its next one. The word
// processor in its own process only; the hook goes when this does.
class EndAfterCalls {
 public:
  EndAfterCalls(quint64 calls, std::function<void()> end);
  ~EndAfterCalls();
  EndAfterCalls(const EndAfterCalls&) = delete;
  EndAfterCalls& operator=(const EndAfterCalls&) = delete;

  bool ended() const { return ended_; }

 private:
  bool ended_ = false;
};

}  // namespace engine
