#pragma once

#include "platform/word/base/automation_error.h"

namespace engine {

// The shared recovery for a failed Word call, chosen by the error's number:
// re-attach or restart Word, create a missing document, explain a missing
// template member, offer to take the cursor out of a text box, repair hidden
// or clashing shapes, or report the error. Always returns; the caller decides
// whether to go on, and nobody retries the failed call.
void HandleWordError(const word::AutomationError& error);
// The same for a bare number, described as the automation layer describes it.
void HandleWordError(int number);

}  // namespace engine
