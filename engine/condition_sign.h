#pragma once

#include <QString>

namespace engine {

// The signs a reaction condition stands on.
enum class ConditionSignKind { Equals, Reversible, Arrow };

// Writes a reaction-condition sign at Word's caret from the shared template:
// the sign with `upper` in a text box above it and, when there is one,
// `lower` in a text box below it, both at 9 points through the chemistry
// rules. The sign is 15 points wider than the wider text, the texts are
// centred on it, and the three are grouped and set in line where the caret
// stood, as one picture when `ConditionAsPicture` is on; the caret ends
// right after it.
//
// The texts are written as given; which sign is written is decided on them
// trimmed of blanks. Without an upper text nothing is written and the caret
// stays. A failed Word call ends the write: Word's screen updating is turned
// back on and the error goes to HandleWordError.
void WriteConditionSign(const QString& upper, const QString& lower, ConditionSignKind kind);

}  // namespace engine
