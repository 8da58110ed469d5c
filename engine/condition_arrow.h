#pragma once

#include <QString>

namespace engine {

// Writes a reaction condition at Word's selection. `condition` is "[", the
// upper text, a separator ("＝＝" equals sign, "＜＞" reversible sign, "＝＞"
// arrow) and the lower text; anything from a "]" on is ignored.
//
// A condition the user saved as a resource comes from the user template.
// Otherwise the sign comes from the shared template, bare when there is no
// text, else with the texts written into its text boxes, widened to the
// wider text and grouped; the result is set in line at the caret, as one
// picture when `ConditionAsPicture` is on, and the caret ends right after it.
//
// A failure while a sign with a lower text is being composed removes what
// was inserted and goes to HandleWordError; any other failure removes what
// was inserted and is raised to the caller.
void WriteConditionArrow(const QString& condition);

// Whether writing `condition` writes texts into its sign's text boxes: it has a sign and a text,
// and is no resource the user saved.
bool ConditionWritesTexts(const QString& condition);

}  // namespace engine
