#pragma once

#include <QString>

namespace resources {

// The alias box of a resource: it always reads "{", letters and digits, "}". Letters and digits
// are added at the end whatever the caret; Backspace is left to the box after the text is made
// whole again with the caret before "}"; any other key is dropped.
struct AliasBox {
  QString text;
  int caret = 0;
};

// Any key down: a lone "}" (what Backspace leaves of "{}") becomes "{}".
void aliasKeyDown(AliasBox& box);
// A key press; whether the box itself still handles the key (Backspace only).
bool aliasKeyPress(AliasBox& box, int keyAscii);

}  // namespace resources
