#pragma once

#include <QColor>
#include <optional>

#include "platform/word/text/table_model.h"

namespace word::docx {

// The colour a DrawingML fill or line gives through the colour element it holds: its own
// (a:srgbClr), or one of the theme's (a:schemeClr) as Word's default theme gives it, each with
// the changes it lists (lumMod, lumOff, tint, shade) applied in their order. nullopt for a fill
// that gives no such colour.
std::optional<QColor> drawingColor(const model::KeptXml* fill);

}  // namespace word::docx
