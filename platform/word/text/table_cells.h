#pragma once

#include <optional>

#include "platform/word/text/story.h"

namespace word::model {

// The text of a table cell: from its first paragraph's start to its last paragraph's mark.
struct CellText {
  int start = 0;
  int end = 0;
};

// The cell `step` cells after (before, when negative) the one holding `pos`, in the order the
// cells are read: along a row, then on to the next. nullopt outside a table and past its first
// or last cell.
std::optional<CellText> neighbourCell(const Story& story, int pos, int step);

}  // namespace word::model
