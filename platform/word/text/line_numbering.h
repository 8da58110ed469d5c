#pragma once

#include "platform/word/text/kept_lists.h"

namespace word::model {

// A section's line numbers (w:lnNumType): each `countBy`th line shows its number, right-aligned
// `distance` points left of the text; numbering starts at `first` and again on each page, each
// section, or goes on through the document.
struct LineNumbering {
  int countBy = 0;  // 0: no numbers
  int first = 1;
  double distance = 18;
  enum class Restart { NewPage, NewSection, Continuous } restart = Restart::NewPage;

  bool on() const { return countBy > 0; }
};

LineNumbering lineNumbering(KeptId lnNumType);

}  // namespace word::model
