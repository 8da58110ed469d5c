#pragma once

#include <QString>

namespace engine {

// Whether the shared template tavo.dot is among Word's templates. A Word that
// cannot be asked counts as not having it.
bool SharedTemplateLoaded();

// What to tell the user when a named template member is missing: that the
// shared template is not loaded, or, when it is, that the entry is missing
// from its template (the shared or the user template, whichever was asked).
QString MissingTemplateMemberText();

}  // namespace engine
