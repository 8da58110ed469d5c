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
// cells are read: along a row, then on to the next; the one holding `pos` for a step of 0.
// nullopt outside a table and past its first or last cell.
std::optional<CellText> neighbourCell(const Story& story, int pos, int step);

// The cell whose text cell `cell` shows: itself, or, for a cell that continues a vertical merge,
// the one the merge begins in, whose text fills the merged cell.
CellText shownCell(const Story& story, const CellText& cell);

}  // namespace word::model
