#pragma once

#include <QString>

#include "engine/inline_placement.h"

namespace engine {

// A condition sign composed from an entry of the shared template: the entry
// holds the text box "kt001" above the sign, "kt002" below it when the entry
// has a lower text, and the sign "kt003".
struct ConditionSignParts {
  QString entry;
  double upperTop = 0;  // where the upper box goes, in points from the sign's line
  QString upper;
  bool withLower = false;
  QString lower;
  double overhang = 0;  // how much wider than the wider box the sign is drawn
};

// Inserts the entry at the caret, writes the texts into its boxes at the
// condition size (an empty text is not written), names the shapes, widens the
// sign, centres the boxes over it, groups the three and sets the group in
// line where `caret` stood: as one picture when `ConditionAsPicture` is on,
// else as a drawing. The caret ends right after it, and what the user had on
// the clipboard is there again.
void ComposeConditionSign(const ConditionSignParts& parts, const SavedCaret& caret);

}  // namespace engine
