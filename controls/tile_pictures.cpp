#include "controls/tile_pictures.h"

#include <QPainter>
#include <QPolygon>

namespace controls {

namespace {

const QColor kText(96, 96, 96);
const QColor kShape(40, 110, 200);

void textLine(QPainter& p, int y, int from, int to) { p.fillRect(from, y, to - from, 1, kText); }

}  // namespace

QImage wrapBadge(int wrapType) {
  QImage image(16, 15, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  switch (wrapType) {
    case 0:  // square: text on both sides of the picture's box
      for (int y = 2; y <= 12; y += 2) {
        textLine(p, y, 1, 5);
        textLine(p, y, 11, 15);
      }
      p.fillRect(6, 4, 4, 7, kShape);
      break;
    case 1:  // tight: text follows the picture's outline
    case 2:  // through: and runs into its hollows
      for (int y = 1; y <= 13; y += 2) {
        const int half = 6 - std::abs(y - 7);
        textLine(p, y, 1, 7 - half - 1);
        textLine(p, y, 9 + half + 1, 15);
      }
      p.setPen(Qt::NoPen);
      p.setBrush(kShape);
      p.drawPolygon(QPolygon({{8, 1}, {14, 7}, {8, 13}, {2, 7}}));
      if (wrapType == 2) {
        textLine(p, 7, 5, 11);
      }
      break;
    case 3:  // in front of text: the picture covers the lines
      for (int y = 1; y <= 13; y += 2) {
        textLine(p, y, 1, 15);
      }
      p.fillRect(4, 4, 8, 7, kShape);
      break;
    case 4:  // top and bottom: text above and below only
      textLine(p, 1, 1, 15);
      textLine(p, 3, 1, 15);
      p.fillRect(5, 5, 6, 5, kShape);
      textLine(p, 11, 1, 15);
      textLine(p, 13, 1, 15);
      break;
    case 7:  // in line with text: the picture sits on a line of text
      textLine(p, 3, 1, 15);
      textLine(p, 11, 1, 4);
      p.fillRect(5, 7, 5, 5, kShape);
      textLine(p, 11, 11, 15);
      textLine(p, 13, 1, 15);
      break;
    default:
      return {};
  }
  return image;
}

QImage defaultTileIcon() {
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setPen(QColor(128, 128, 128));
  p.drawRect(0, 0, 15, 15);
  p.fillRect(1, 10, 14, 5, QColor(90, 160, 60));  // ground
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 180, 40));
  p.drawEllipse(9, 2, 4, 4);  // sun
  p.setBrush(QColor(70, 120, 180));
  p.drawPolygon(QPolygon({{2, 10}, {6, 4}, {10, 10}}));  // hill
  return image;
}

}  // namespace controls
