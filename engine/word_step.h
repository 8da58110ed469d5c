#pragma once

#include <functional>
#include <utility>

#include "platform/word/base/automation_error.h"

namespace engine {

// What a caller does with a failed Word call: report it, repair, or skip it.
using ErrorPolicy = std::function<void(const word::AutomationError&)>;

// Runs one Word call as a step of its own: a failure goes to `onError` and
// the caller goes on with its next step. Callers never wrap several calls in
// one step, so a failure cannot skip the format resets that follow it.
template <class Call>
void step(const ErrorPolicy& onError, Call&& call) {
  try {
    std::forward<Call>(call)();
  } catch (const word::AutomationError& error) {
    onError(error);
  }
}

// The policy of steps whose failure changes nothing for the caller.
inline void ignoreError(const word::AutomationError&) {}

}  // namespace engine
