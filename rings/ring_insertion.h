#pragma once

#include <QString>
#include <optional>

namespace rings {

class frmYJjg1;

// The label font size a size text gives: "" and 0 stand for 10; no value for a text that is no
// number.
std::optional<float> ringLabelSize(const QString& text);

// The ring window's insert action: writes the shown editor's ring at the caret (its circle
// first when the editor asks for it) and makes the shapes it added one group, with the caret at
// the line's end, or, with "嵌入式图" ticked, one embedded picture where the caret stood. A
// failure of the word processor hides the window and goes to the shared recovery routine.
void InsertRing(frmYJjg1& window);

}  // namespace rings
