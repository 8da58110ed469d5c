#pragma once

#include <functional>
#include <memory>

#include "platform/word/base/automation_error.h"

// Calls sent ahead. Across processes every call that waits for its answer
// costs a round trip; a call whose result nobody reads need not wait, when
// its caller has said where its failure goes. Such a failure reaches that
// handler when the caller next waits: before its next call that waits for an
// answer, or at settle(). The word processor runs none of the calls sent
// after the failed one until the handler has run; they are then sent again,
// in their order, so that everything happens in the order it would have.
namespace word::ahead {

using Handler = std::function<void(const AutomationError&)>;

// While one is in scope on this thread, calls whose result nobody reads may
// go ahead, their failures to `handler`; with none, calls wait for their
// answers. `handler` outlives the scope.
class Scope {
 public:
  explicit Scope(const Handler* handler);
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  // The handler of the innermost scope; null where calls wait for their answers.
  static const Handler* handler();

 private:
  const Handler* outer_;
};

// What holds calls sent ahead: a connection to another process.
class Holder {
 public:
  virtual ~Holder() = default;
  // Waits for the answers of its calls sent ahead and hands each failure
  // to its handler.
  virtual void settle() = 0;
};

// `holder` has calls outstanding on this thread.
void outstanding(const std::shared_ptr<Holder>& holder);
// Settles every call sent ahead on this thread so far.
void settle();

}  // namespace word::ahead
