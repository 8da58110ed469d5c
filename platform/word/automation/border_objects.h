#pragma once

#include <functional>
#include <optional>

#include "platform/word/automation/automation_object.h"
#include "platform/word/text/kept_id.h"

namespace word {

// What a Borders or Shading object reads and changes: the border or shading element the text's
// format keeps (a character's w:bdr or w:shd, a paragraph's w:pBdr or w:shd).
struct KeptFormatAccess {
  // The element the text has (0 for none); nullopt where its parts differ.
  std::function<std::optional<model::KeptId>()> get;
  std::function<void(model::KeptId)> set;
};

// The borders of characters (`perSide` false: one line all round, w:bdr) or of paragraphs
// (w:pBdr: top, left, bottom, right and the line between paragraphs bordered alike): Item(i) by
// wdBorder..., Enable, Count, the Outside... and Inside... lines and DistanceFrom... sides.
Variant bordersObject(const std::shared_ptr<model::Application>& app, KeptFormatAccess access,
                      bool perSide);

// The shading of characters or paragraphs: Texture, ForegroundPatternColor(Index),
// BackgroundPatternColor(Index).
Variant shadingObject(const std::shared_ptr<model::Application>& app, KeptFormatAccess access);

}  // namespace word
