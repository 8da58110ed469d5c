#pragma once

#include <vector>

#include "platform/word/layout/layout.h"

namespace word::model {

// Where a document's endnotes stand: on the page its text ends, below its last line or table,
// first the room of a line whose middle the line parting them from the text crosses, then the
// notes one below another. `notes` are the lines of each, as laid out apart.
struct EndNotesPlace {
  int page = 1;
  double rule = 0;
  std::vector<double> tops;  // where each note's first line's top goes
};
EndNotesPlace placeEndnotes(Layout& text, const std::vector<std::vector<LineBox>>& notes);

}  // namespace word::model
