#pragma once

#include <QString>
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

// Ends the word processor at a named step of a run of calls: `end` runs once, as the first call of
// the member `member` (say "Group") is made, before it leaves; so the end lands at that step
// however many calls the steps before it took. The word processor in its own process only; the
// hook goes when this does.
class EndAtCall {
 public:
  EndAtCall(QString member, std::function<void()> end);
  ~EndAtCall();
  EndAtCall(const EndAtCall&) = delete;
  EndAtCall& operator=(const EndAtCall&) = delete;

  bool ended() const { return ended_; }

 private:
  bool ended_ = false;
};

}  // namespace engine
