#pragma once

#include <QString>
#include <QStringList>

#include "input/typing_target.h"

namespace input {

// What the last completion did, so that Esc right after it can take it back and a further Esc
// can put it back again.
struct CompletionState {
  // What Esc puts back: the text the completion replaced, or the typed key when it took it.
  QString CompletionUndoText;
  // What the completion put in; empty when there is nothing to take back.
  QString CompletionText;
  // Where the line's caret must stand for Esc to apply to the line.
  int CompletionCaret = 0;
  // 1 parentheses, 2 hydrate or fixed completion, 3 alias braces; 0 before the first. Kept
  // through keys that complete nothing.
  int CompletionMode = 0;
};

// Completes chemical notation as a key is typed: a polyatomic group followed by a count gets its
// parentheses, the first character of a hydrate or double salt brings the whole of it, and a
// known alias gets its braces. Works on the suggestion query when one is pending or the
// suggestion mode is on, else on the line before its caret. `aliases` are the condition
// resources' aliases, each in its braces. Takes the key's code page 936 code and returns the
// code to go on with: the same, another to type instead, or 0 when the key is used up.
int CompleteFormula(TypingTarget& target, CompletionState& state, const QStringList& aliases,
                    int keyAscii);

}  // namespace input
