#pragma once

#include <QString>

#include "platform/word/text/kept_lists.h"

namespace word::model {

// The frame a paragraph stands in (w:framePr), as laid out: a drop cap beside the first lines of
// the paragraph after it, in the text or in the margin left of it, `lines` lines tall; or a frame
// of its own at a place (not laid out apart: its text stays in the flow). Lengths in points.
struct ParagraphFrame {
  enum class DropCap { None, Drop, Margin } dropCap = DropCap::None;
  int lines = 1;
  double width = 0;   // 0: as wide as its text
  double height = 0;  // 0: as tall as its text
  double hSpace = 0;  // the room it keeps from the text beside it
  double vSpace = 0;

  bool isDropCap() const { return dropCap != DropCap::None; }
};

ParagraphFrame paragraphFrame(KeptId framePr);

}  // namespace word::model
