#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include "platform/word/text/shape_model.h"

namespace word::model {

// The outline of text (in any units) stretched over `box` through a WordArt warp: `warp` is the
// warp as a file gave it, its preset and adjust values. Without one, or with a preset not drawn
// here, the text is stretched plain to fill the box. Along an arc the letters stand `height` high
// (in the box's units), their own height, where the box has room for it.
QPainterPath warpText(const QPainterPath& text, const QRectF& box, const KeptXml* warp,
                      double height = 0);

// Paints a WordArt shape: its text, each paragraph on one line, warped into its box inside the
// frame's insets and turned as the box is. The text is filled with its first run's text fill
// (a gradient spread over the warped letters), else with its runs' colour or, where they leave it
// automatic, with the shape's fill; it is outlined with its first run's text outline, else with the
// shape's line: what another shape spends on its box, WordArt spends on its letters.
void paintWarpedText(QPainter& p, const Shape& s);

}  // namespace word::model
