#pragma once

#include <functional>
#include <utility>

#include "platform/word/base/automation_error.h"
#include "platform/word/base/calls_ahead.h"

namespace engine {

// What a caller does with a failed Word call: report it, repair, or skip it.
using ErrorPolicy = std::function<void(const word::AutomationError&)>;

namespace detail {
template <class Call>
void runStep(const ErrorPolicy& onError, Call&& call) {
  try {
    std::forward<Call>(call)();
  } catch (const word::AutomationError& error) {
    onError(error);
  }
}
}  // namespace detail

// Runs one Word call as a step of its own: a failure goes to `onError` and
// the caller goes on with its next step. Callers never wrap several calls in
// one step, so a failure cannot skip the format resets that follow it. The
// step's calls wait for their answers, whatever scope it runs in.
template <class Call>
void step(const ErrorPolicy& onError, Call&& call) {
  const word::ahead::Scope waits(nullptr);
  detail::runStep(onError, std::forward<Call>(call));
}

// The same for a call whose result nobody reads and whose failure `onError`
// may handle after later calls have been sent: it goes ahead (calls_ahead.h).
template <class Call>
void stepAhead(const ErrorPolicy& onError, Call&& call) {
  const word::ahead::Scope ahead(&onError);
  detail::runStep(onError, std::forward<Call>(call));
}

// The policy of steps whose failure changes nothing for the caller.
inline void ignoreError(const word::AutomationError&) {}

}  // namespace engine
