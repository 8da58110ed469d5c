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

// Paints a WordArt shape's text, each paragraph on one line, warped into its box inside the
// frame's insets and turned as the box is. The letters are filled with their first run's own text
// fill (a gradient spread over the warped letters), else with the runs' colour, black where it is
// automatic, and outlined with the first run's own text outline, else not at all. The shape's fill
// and line are its box's, painted with the box as any shape's are.
void paintWarpedText(QPainter& p, const Shape& s);

}  // namespace word::model
