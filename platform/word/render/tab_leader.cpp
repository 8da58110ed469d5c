/*
 * Draws what a tab stop shows on a line: a leader filling the tab's room, as one stroke or as
 * repeated dots or dashes, and the vertical bars of bar tabs. Both functions save and restore the
 * painter.
 */
#include "platform/word/render/tab_leader.h"

#include <algorithm>
#include <cmath>

namespace word::model {

void paintTabLeader(QPainter& p, int leader, double from, double to, double baseline,
                    const CharFormat& format, const QColor& colour) {
  if (leader <= 0 || leader > 5 || to <= from) return;
  const double em = format.size;
  p.save();
  if (leader == 3 || leader == 4) {
    const double y = baseline + em * 0.1;
    p.setPen(QPen(colour, em * (leader == 4 ? 0.12 : 0.05), Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(from, y), QPointF(to, y));
    p.restore();
    return;
  }
  // A leader ends half a step before the text after it, so it never runs
  // into that text.
  const double step = em * (leader == 2 ? 0.5 : 0.25);
  // Rounds up to a multiple of the step: 12-point dots step by 3, so from 10 to 30 they start at
  // 12, 15 and so on to 27.
  const double first = std::ceil(from / step) * step;
  const double last = to - step / 2;
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  for (double x = first; x <= last; x += step) {
    if (leader == 2) {
      p.drawRect(QRectF(x, baseline - em * 0.3, step * 0.6, em * 0.06));
    } else {
      const double r = em * 0.05;
      const double y = leader == 5 ? baseline - em * 0.3 : baseline - r;
      p.drawEllipse(QPointF(x + r, y), r, r);
    }
  }
  p.restore();
}

void paintTabBars(QPainter& p, const LineBox& line) {
  if (line.bars.empty()) return;
  p.save();
  // Flat caps end each bar exactly at the line's top and bottom.
  p.setPen(QPen(Qt::black, 0.5, Qt::SolidLine, Qt::FlatCap));
  for (const double x : line.bars) {
    p.drawLine(QPointF(x, line.top), QPointF(x, line.top + line.height));
  }
  p.restore();
}

}  // namespace word::model
