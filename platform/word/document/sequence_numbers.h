#pragma once

#include <QString>
#include <optional>

#include "platform/word/text/fields.h"

namespace word::model {

// What a SEQ field shows once updated: its place in its sequence (the SEQ fields of its story
// naming the same one, up to it), started again at n by \r n and repeating the number before it
// by \c, in the format its \* switch names; nothing where it hides its result (\h). nullopt for
// any other field.
std::optional<QString> sequenceFieldText(const Story& story, const FieldSpan& field);

}  // namespace word::model
