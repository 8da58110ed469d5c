#pragma once

#include <QString>

#include "platform/word/api/application.h"

namespace engine {

// Inserts AutoText entry `name` of the template at `templatePath` (the shared
// or the user template) at `sel`, with its formatting. A drawing comes in as
// one shape named like the entry. Raises 5941 when the template or the entry
// is missing, 0x80004005 when a drawing is put into a text box.
word::Range InsertAutoText(const word::Selection& sel, const QString& templatePath,
                           const QString& name);

}  // namespace engine
