#pragma once

#include <QImage>
#include <QPainter>
#include <vector>

#include "platform/word/shape_model.h"
#include "platform/word/text_measurer.h"

namespace word::model {

// Pictures are drawn at 96 dots per inch: 4/3 pixels to a point.
constexpr double kPixelsPerPoint = 96.0 / 72.0;

// Paints a shape (a group with its members) in point coordinates.
void paintShape(QPainter& painter, const Shape& shape);

// The shapes drawn into a picture just large enough to hold them, on a
// transparent ground.
QImage renderShapes(const std::vector<const Shape*>& shapes);

// A plain picture of text: one line per paragraph in its runs' fonts.
QImage renderText(const Story& story, int start, int end, const TextMeasurer& measurer);

}  // namespace word::model
