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
  // Whether objects fetched to be called go ahead too: only where a failure
  // stops the run (stopAtFailure).
  static bool objectsAhead();

 private:
  const Handler* outer_;
};

// While one lives on this thread, calls sent ahead are kept back past the end of their scopes:
// they go out with the next call that waits, at settle(), or when the outermost of these ends,
// so that a run of short scopes (a step each) costs the word processor one wake-up, not one a
// step. For a run that ends by settling or waiting, and shows the user nothing meanwhile.
class KeepBack {
 public:
  KeepBack();
  ~KeepBack();
  KeepBack(const KeepBack&) = delete;
  KeepBack& operator=(const KeepBack&) = delete;
};

// The handler of a run of calls that ends at its first failure: the error
// is raised at the run's next call that waits, before anything sent after
// the failed call has run, as if it had been raised where that call was
// made. In its scope the objects the run fetches only to call on (an item
// of a collection, the selection) go ahead as well: a failed fetch ends the
// run before any call on the object has run.
const Handler& stopAtFailure();

// What holds calls sent ahead: a connection to another process. It may keep
// them back to send several at once, but never past the end of the scope they
// were made in.
class Holder {
 public:
  virtual ~Holder() = default;
  // Waits for the answers of its calls sent ahead and hands each failure
  // to its handler.
  virtual void settle() = 0;
  // Sends the calls it keeps back; never raises: a failure to send is heard
  // at the next call that waits.
  virtual void flush() = 0;
};

// `holder` has calls outstanding on this thread.
void outstanding(const std::shared_ptr<Holder>& holder);
// Settles every call sent ahead on this thread so far.
void settle();

}  // namespace word::ahead
