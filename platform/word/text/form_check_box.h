#pragma once

#include <optional>

#include "platform/word/text/fields.h"

namespace word::model {

class Story;

// The check box form field (FORMCHECKBOX) of `story` the position `pos` stands in or just
// before, as a click on the box or Space in front of it finds it; nullopt where there is none.
std::optional<FieldSpan> checkBoxAt(const Story& story, int pos);

// Ticks the check box or clears it, as a click on it does in a paper protected for forms: its
// state (w:checked in its w:ffData) becomes the other of what it shows. One edit of the story,
// undone as one.
void toggleCheckBox(Story& story, const FieldSpan& box);

}  // namespace word::model
