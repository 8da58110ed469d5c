#pragma once

#include <QPolygonF>
#include <vector>

#include "platform/word/text/shape_model.h"

namespace word::model {

// The strokes of an autoshape that is a sign of a chemical equation (the
// equals sign, the reversible sign), in the shape's frame; none for other
// shapes. The window draws them and files keep them as the shape's outline,
// so every program shows the same sign.
std::vector<QPolygonF> signStrokes(const Shape& shape);

}  // namespace word::model
