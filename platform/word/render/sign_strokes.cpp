/*
 * Builds each sign as two point lists from the shape's position and size alone, leaving rotation
 * and flips out.
 */
#include "platform/word/render/sign_strokes.h"

#include <algorithm>

namespace word::model {

std::vector<QPolygonF> signStrokes(const Shape& s) {
  if (s.type != kAutoShape) return {};
  const double left = s.left;
  const double right = s.left + s.width;
  const double y1 = s.top + s.height / 3;
  const double y2 = s.top + s.height * 2 / 3;
  if (s.autoShapeType == kEqualsShape) {
    return {QPolygonF({QPointF(left, y1), QPointF(right, y1)}),
            QPolygonF({QPointF(left, y2), QPointF(right, y2)})};
  }
  if (s.autoShapeType == kReversibleShape) {
    // Two half arrows, one each way, their barbs outwards.
    const double barb = std::min(s.height / 3, 4.0);
    // A barb takes at most a third of the height, staying inside top and foot: height 9 gives 3
    // out and 4.5 back.
    return {
        QPolygonF({QPointF(left, y1), QPointF(right, y1), QPointF(right - barb * 1.5, y1 - barb)}),
        QPolygonF({QPointF(right, y2), QPointF(left, y2), QPointF(left + barb * 1.5, y2 + barb)})};
  }
  return {};
}

}  // namespace word::model
