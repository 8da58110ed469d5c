#include "platform/forms/text_fit.h"

#include <QFontMetricsF>
#include <QStyle>

namespace forms {

double textRoom(const TextBox& box) {
  // A line edit keeps its frame and two pixels a side free round its text.
  const int frame =
      box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box) : 0;
  const QMargins margins = box.textMargins();
  return box.contentsRect().width() - margins.left() - margins.right() - 2 * frame - 4;
}

void fitTextSize(TextBox& box, double size, double smallest) {
  QFont font = box.font();
  font.setPointSizeF(size);
  const double room = textRoom(box);
  while (size > smallest && QFontMetricsF(font).horizontalAdvance(box.text()) > room) {
    size -= 0.5;
    font.setPointSizeF(size);
  }
  if (size != box.FontSize()) box.setFontSize(size);
}

}  // namespace forms
