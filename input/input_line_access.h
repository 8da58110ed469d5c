#pragma once

#include <QString>

#include "input/tavo.h"

namespace input {

// What the palette and the condition window do to the input window. None of them raises: a
// step that fails leaves the next one to run.

// The input window when it is open; never creates it.
TAVO* openInputWindow();

// Shows the input window, creating and loading it first when it is not open.
void showInputWindow();

// Gives the input line the keyboard focus; nothing when the window is not shown.
void focusInputLine();

// Replaces the input line's selection with `text`, or inserts it at the caret, creating the
// input window first when it is not open; the caret ends after the text.
void insertIntoInputLine(const QString& text);

}  // namespace input
