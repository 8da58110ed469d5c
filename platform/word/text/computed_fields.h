#pragma once

#include <QString>
#include <optional>

#include "platform/word/text/fields.h"

namespace word::model {

// Fields that show what their data or their place works out, drawn as one unit, as AUTONUM
// does: a legacy check box (☐ or ☒) and drop-down (its chosen entry) from the form data they
// keep, and the legal (AUTONUMLGL) and list (LISTNUM) numbers from the fields of their kind
// before them.
bool computesResult(const QString& keyword);

// What such a field shows; nullopt for any other field.
std::optional<QString> computedFieldText(const Story& story, const FieldSpan& field);

}  // namespace word::model
