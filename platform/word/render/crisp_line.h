#pragma once

#include <QPainter>

namespace word::model {

// Draws a straight line with `pen` as a screen or a printer's raster shows a thin rule: one that
// runs across or down an unturned page is at least a device pixel wide, a whole number of them,
// and lies on whole pixels, so that a border thinner than a pixel is as dark as a thick one
// instead of greyed over two. Any other line is drawn as it is.
void drawCrispLine(QPainter& p, const QPen& pen, QPointF from, QPointF to);

}  // namespace word::model
