#include "platform/word/render/table_painter.h"

namespace word::model {

void paintTableCells(QPainter& p, const std::vector<CellBox>& cells) {
  p.save();
  for (const CellBox& c : cells) {
    if (c.frame.fill) p.fillRect(c.rect, *c.frame.fill);
  }
  const auto side = [&p](const BorderLine& line, QPointF from, QPointF to) {
    if (line.width <= 0) return;
    p.setPen(QPen(line.color, line.width, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(from, to);
  };
  // A line across takes its room below the edge it stands on, where the layout leaves it.
  const auto across = [&](const BorderLine& line, QPointF from, QPointF to) {
    const QPointF down(0, line.width / 2);
    side(line, from + down, to + down);
  };
  for (const CellBox& c : cells) {
    const QRectF& r = c.rect;
    across(c.frame.top, r.topLeft(), r.topRight());
    across(c.frame.bottom, r.bottomLeft(), r.bottomRight());
    side(c.frame.leftSide, r.topLeft(), r.bottomLeft());
    side(c.frame.rightSide, r.topRight(), r.bottomRight());
  }
  p.restore();
}

}  // namespace word::model
