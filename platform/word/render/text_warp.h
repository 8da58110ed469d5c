#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include "platform/word/text/shape_model.h"

namespace word::model {

// The outline of text (in any units) stretched over `box` through a WordArt warp. A plain warp
// stretches the text to fill the box. Along an arc the letters stand `height` high (in the box's
// units), their own height, where the box has room for it.
QPainterPath warpText(const QPainterPath& text, const QRectF& box, const TextWarp& warp,
                      double height = 0);

// Paints a WordArt shape: its text, each paragraph on one line, warped into its box inside the
// frame's insets and turned as the box is. The text is filled with its runs' colour or, where
// they leave it automatic, with the shape's fill, and outlined with the shape's line: what
// another shape spends on its box, WordArt spends on its letters.
void paintWarpedText(QPainter& p, const Shape& s);

}  // namespace word::model
