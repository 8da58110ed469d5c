/*
 * Maps both ends to device space, rounds the width and the coordinate across the line there, and
 * draws with the transform reset so that the scale does not apply twice. Slanted lines, points,
 * turned painters and pens without width are drawn plainly, which leaves `pen` set on the painter.
 */
#include "platform/word/render/crisp_line.h"

#include <cmath>

namespace word::model {

void drawCrispLine(QPainter& p, const QPen& pen, QPointF from, QPointF to) {
  const QTransform t = p.transform();
  const bool across = from.y() == to.y();
  const bool down = from.x() == to.x();
  if (t.type() > QTransform::TxScale || across == down || pen.widthF() <= 0) {
    p.setPen(pen);
    p.drawLine(from, to);
    return;
  }
  const double scale = std::abs(across ? t.m22() : t.m11());
  const double width = std::max(1.0, std::round(pen.widthF() * scale));
  // An odd width is centred on a pixel's middle, an even one on the edge between two.
  const double half = std::fmod(width, 2) / 2;
  // Width 1 has half 0.5, so 10.3 goes to round(9.8) + 0.5 = 10.5; width 2 has half 0, giving 10.
  const auto snap = [half](double v) { return std::round(v - half) + half; };
  QPointF a = t.map(from);
  QPointF b = t.map(to);
  if (across) {
    a.setY(snap(a.y()));
    b.setY(a.y());
  } else {
    a.setX(snap(a.x()));
    b.setX(a.x());
  }
  QPen device = pen;
  device.setWidthF(width);
  p.save();
  p.resetTransform();
  p.setPen(device);
  p.drawLine(a, b);
  p.restore();
}

}  // namespace word::model
