#pragma once

#include "platform/word/api/application.h"

namespace engine {

// Whether `doc`'s protection (for reading, comments or forms) refuses edits outside what it
// leaves open. A command that would change text the paper locks asks first, so that it is
// refused before it changes anything.
bool RefusesEdits(const word::Document& doc);

}  // namespace engine
