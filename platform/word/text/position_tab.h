#pragma once

#include <optional>

#include "platform/word/text/table_model.h"

namespace word::model {

// A tab that goes to a place of its own (w:ptab) rather than to the paragraph's next stop: the
// left edge, the middle or the right edge of the text's area (the margins, or the paragraph's
// indents), the text after it aligned there as at a stop of that alignment.
struct PositionTab {
  enum Alignment { Left, Centre, Right } alignment = Left;
  bool fromIndents = false;  // between the indents rather than the margins
  int leader = 0;            // as a tab stop's (wdTabLeaderDots 1...)
  bool operator==(const PositionTab&) const = default;
};

// The position tab a kept w:ptab element states; nullopt for any other element.
std::optional<PositionTab> positionTabOf(const KeptXml& element);

}  // namespace word::model
