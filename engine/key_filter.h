#pragma once

#include "engine/window_hooks.h"

namespace engine {

// A one-line chemistry text box as the key filter edits it: a text box whose
// caret position can also be read.
class ChemTextBox : public TextBox {
 public:
  // The caret, or the start of the selection (0-based).
  virtual int selStart() const = 0;
};

// Filters one typed character (its code page 936 code) on its way into
// `box`: full-width signs and punctuation, unit texts, the case of element
// symbols, automatic capitals and Esc undo through `LastAutoKey` and
// `LastAutoText`. It may edit the box itself. Returns the code the box is to
// insert in place of the typed one: the same, another, or 0 for nothing.
int FilterChemKey(ChemTextBox& box, int key);

// Puts the key `FilterChemKey` returned into the box as the box would insert
// a typed key: `typedText` when it is the key typed, backspace for 8, nothing
// for 0 and the other control codes.
void InsertFilteredKey(ChemTextBox& box, int key, int typedKey, const QString& typedText);

}  // namespace engine
