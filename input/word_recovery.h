#pragma once

#include "engine/word_error.h"
#include "platform/word/base/automation_error.h"

namespace input {

// The input window's steps into Word report a failure to the common recovery, which may attach
// to Word again, and go on.
inline void reportWordError(const word::AutomationError& error) { engine::HandleWordError(error); }

}  // namespace input
