#pragma once

#include <QString>
#include <vector>

#include "engine/fake_text_box.h"

// Lines as the input tests write them: the caret as "|", a selection between "‹" and "›", and
// typed keys as their characters with "⎋" for Esc, "⌫" for Backspace, "↵" for Enter and "⇥"
// for Tab.
namespace input {

engine::FakeTextBox lineFrom(const QString& notation);
// The line's text with its caret or selection marked.
QString notationOf(const engine::ChemTextBox& line);
// The code page 936 codes of the typed keys.
std::vector<int> keyCodesOf(const QString& keys);

}  // namespace input
