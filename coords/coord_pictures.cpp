/*
 * Paints small pictures in code, for axis systems, arrowheads, grids, padlocks, curves and key
 * caps, so that no image files are read. Each public function makes its own image with blank(),
 * paints on it and returns it; nothing is kept between calls. The shared helpers draw with the pen
 * the caller has set, except grid(), which brings its own, and what is painted later covers what
 * came before. Coordinates are pixels with y growing downwards, so an upward axis runs from a
 * larger y to a smaller one.
 */
#include "coords/coord_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace coords {
namespace {

QImage blank(int w, int h, QColor fill = Qt::white) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it is filled even when the background is to be
  // transparent.
  image.fill(fill);
  return image;
}

// A filled arrowhead at `tip`, pointing along `dx`, `dy`.
void head(QPainter& p, QPointF tip, double dx, double dy, double size = 4) {
  // The direction is scaled to length 1, so only its angle counts, but dx and dy must not both be
  // 0. With size 4 the head is 6.4 long and 5.6 wide: for a tip at (32, 29) pointing right, the
  // back corners lie at x = 25.6, y = 26.2 and 31.8.
  const double len = std::hypot(dx, dy);
  const QPointF u(dx / len, dy / len), n(-u.y(), u.x());
  p.save();
  // Filled in the pen's colour to match the shaft; save and restore keep the caller's brush.
  p.setBrush(p.pen().color());
  p.drawPolygon(
      QPolygonF{tip, tip - u * size * 1.6 + n * size * 0.7, tip - u * size * 1.6 - n * size * 0.7});
  p.restore();
}

void arrowLine(QPainter& p, QPointF from, QPointF to) {
  p.drawLine(from, to);
  head(p, to, to.x() - from.x(), to.y() - from.y());
}

void grid(QPainter& p, QRectF area, QSizeF cell) {
  p.save();
  p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DotLine));
  for (double x = area.left() + cell.width(); x <= area.right() + 0.1; x += cell.width())
    p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
  for (double y = area.bottom() - cell.height(); y >= area.top() - 0.1; y -= cell.height())
    p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
  p.restore();
}

// Starts at 1, so the origin gets no mark. `mark` is the offset from the axis to the mark's free
// end.
void ticks(QPainter& p, QPointF from, QPointF step, QPointF mark, int count) {
  for (int k = 1; k <= count; ++k) {
    const QPointF at = from + step * k;
    p.drawLine(at, at + mark);
  }
}

}  // namespace

QImage TypeButtonPicture(int index) {
  QImage image = blank(36, 34);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.2));
  const double l = 6, r = 32, t = 3, b = 29, cx = 19, cy = 16;
  // The grid goes first so that the axes cover it. For index 1 its lines fall on the ticks drawn
  // below: x = 11, 16, 21, 26 and y = 24, 19, 14, 9.
  switch (index) {
    case 1:
    case 3:
      grid(p, index == 1 ? QRectF(l, t + 4, r - l - 4, b - t - 4) : QRectF(l, t, r - l, b - t),
           {5, 5});
      break;
    default:
      break;
  }
  switch (index) {
    case 0:
    case 1:
      arrowLine(p, {l, b}, {l, t});
      arrowLine(p, {l, b}, {r, b});
      ticks(p, {l, b}, {5, 0}, {0, -2}, 4);
      ticks(p, {l, b}, {0, -5}, {2, 0}, 4);
      break;
    case 2:
    case 3:
      arrowLine(p, {l, cy}, {r, cy});
      arrowLine(p, {cx, b}, {cx, t});
      break;
    case 4:
      arrowLine(p, {l, b}, {r, b});
      arrowLine(p, {cx, b}, {cx, t});
      break;
    case 5:
      arrowLine(p, {l, cy}, {r, cy});
      arrowLine(p, {l, b}, {l, t});
      break;
    case 6:
      arrowLine(p, {l, t + 3}, {r, t + 3});
      arrowLine(p, {l, t + 3}, {l, b + 2});
      break;
    case 7:
      arrowLine(p, {3, cy}, {33, cy});
      ticks(p, {3, cy}, {5, 0}, {0, -2}, 5);
      break;
    case 8:
      arrowLine(p, {cx, 32}, {cx, 2});
      ticks(p, {cx, 32}, {0, -5}, {2, 0}, 5);
      break;
    default: {
      QPainterPath wave;
      wave.moveTo(3, cy);
      // A period is 20 pixels, so the 30 pixels hold one and a half waves; the minus sign makes
      // the first swing go up.
      for (int x = 3; x <= 33; ++x) wave.lineTo(x, cy - 8 * std::sin((x - 3) * M_PI / 10));
      p.setPen(QPen(QColor(0, 0, 160), 1.6));
      p.drawPath(wave);
      break;
    }
  }
  return image;
}

// Indexes 0 to 5 show no head, triangle, open, stealth, diamond and oval, the order of the word
// processor's styles 1 to 6. From 6 on the ink is grey.
QImage ArrowheadPicture(int index) {
  QImage image = blank(28, 27);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const bool grey = index >= 6;
  const QColor ink = grey ? QColor(128, 128, 128) : Qt::black;
  p.setPen(QPen(ink, 1.2));
  const QPointF from(3, 13.5), tip(25, 13.5);
  // With a head, the shaft stops at x = 22, so that its blunt end does not blur the point at 25.
  p.drawLine(from, index == 0 ? tip : tip - QPointF(3, 0));
  p.setBrush(ink);
  switch (index) {
    case 1:
      p.drawPolygon(QPolygonF{tip, {15, 9}, {15, 18}});
      break;
    case 2:
      p.setBrush(Qt::NoBrush);
      p.drawPolyline(QPolygonF{{16, 8.5}, tip, {16, 18.5}});
      break;
    case 3:
      p.drawPolygon(QPolygonF{tip, {14, 8.5}, {18, 13.5}, {14, 18.5}});
      break;
    case 4:
      p.drawPolygon(QPolygonF{tip, {20, 9}, {15, 13.5}, {20, 18}});
      break;
    case 5:
      // Centred 4 pixels back, so that the oval too ends at x = 25.
      p.drawEllipse(QPointF(21, 13.5), 4, 4);
      break;
    case 6:
    // Both have a head at each end; 7 adds a stroke across the middle, x = 14 between 3 and 25.
    case 7:
      p.drawPolygon(QPolygonF{tip, {17, 9}, {17, 18}});
      p.drawPolygon(QPolygonF{from, {11, 9}, {11, 18}});
      if (index == 7) p.drawLine(QPointF(14, 8), QPointF(14, 19));
      break;
    default:
      break;
  }
  return image;
}

QImage XAxisPicture(int width, int height) {
  QImage image = blank(width, height, Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  // Dividing by 2.0 keeps the half pixel: a height of 27 gives 13.5.
  const double y = height / 2.0;
  arrowLine(p, {0, y}, {width - 1.0, y});
  return image;
}

QImage YAxisPicture(int width, int height) {
  QImage image = blank(width, height, Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  const double x = width / 2.0;
  // Drawn from bottom to top, since the head sits at the second point.
  arrowLine(p, {x, height - 1.0}, {x, 0});
  return image;
}

QImage YAxisDownPicture(int width, int height) {
  QImage image = blank(width, height, Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  const double x = width / 2.0;
  arrowLine(p, {x, 0}, {x, height - 1.0});
  return image;
}

QImage GridPicture(int width, int height, QSize cell) {
  QImage image = blank(width, height, Qt::transparent);
  QPainter p(&image);
  // One pixel less, so that a line on the far edge still lies inside: with width 21 and cells of
  // 10, lines fall at x = 10 and 20.
  grid(p, QRectF(0, 0, width - 1, height - 1), cell);
  return image;
}

QImage NeutralArrowPicture() {
  QImage image = blank(28, 20);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(160, 160, 160), 1.2));
  arrowLine(p, {3, 10}, {25, 10});
  return image;
}

namespace {

// A padlock: its body in `body`, its shackle the upper half of the ellipse in `shackle`.
QImage padlock(const QColor& body, const QRectF& shackle) {
  QImage image = blank(16, 16, Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(body);
  p.drawRect(QRectF(3, 7.5, 10, 7));
  p.setBrush(Qt::NoBrush);
  // Qt measures arcs in sixteenths of a degree, counter-clockwise from the right, so this is the
  // upper half. The shackle's ends lie at half the ellipse's height.
  p.drawArc(shackle, 0, 180 * 16);
  return image;
}

}  // namespace

// Open: the shackle lifted to the right.
QImage UnlockedPicture() { return padlock(QColor(230, 190, 60), QRectF(8, 1.5, 7, 9)); }

// Closed: the shackle ends at y = 7, against the body's top edge at 7.5, and between its sides.
QImage LockedPicture() { return padlock(QColor(200, 60, 40), QRectF(4.5, 2, 7, 10)); }

namespace {

// One rise and one dip about the box's middle line. The box's top and bottom only pull the curve:
// in a box 8 high it strays little more than 1 pixel either way.
void wave(QPainter& p, QRectF box) {
  QPainterPath path(QPointF(box.left(), box.center().y()));
  path.cubicTo(QPointF(box.left() + box.width() / 3, box.top()),
               QPointF(box.left() + 2 * box.width() / 3, box.bottom()),
               QPointF(box.right(), box.center().y()));
  p.drawPath(path);
}

// A key cap with its text.
QImage keyCap(const QString& text, int width = 22) {
  QImage image = blank(width, 20, Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.setBrush(QColor(245, 245, 245));
  p.drawRoundedRect(QRectF(1.5, 1.5, width - 3, 17), 3, 3);
  p.setPen(Qt::black);
  QFont font(QStringLiteral("Arial"));
  // A size in pixels, so that the text fits the cap whatever the image's resolution.
  font.setPixelSize(10);
  font.setBold(true);
  p.setFont(font);
  p.drawText(QRectF(0, 0, width, 20), Qt::AlignCenter, text);
  return image;
}

}  // namespace

QImage PickCurvePicture() {
  QImage image = blank(20, 20, Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0, 0, 160), 1.3));
  wave(p, QRectF(2, 9, 16, 8));
  p.setPen(QPen(Qt::black, 1.2));
  arrowLine(p, QPointF(3, 2), QPointF(9, 10));
  return image;
}

QImage DeleteCurvePicture() {
  QImage image = blank(20, 20, Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0, 0, 160), 1.3));
  wave(p, QRectF(2, 6, 16, 8));
  p.setPen(QPen(QColor(200, 0, 0), 2));
  p.drawLine(QPointF(4, 4), QPointF(16, 16));
  p.drawLine(QPointF(16, 4), QPointF(4, 16));
  return image;
}

QImage BaseLineButtonPicture() {
  QImage image = blank(29, 29, Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(170, 90, 0), 1));
  p.setBrush(QColor(255, 160, 40));
  p.drawEllipse(QRectF(1.5, 1.5, 26, 26));
  p.setPen(QPen(Qt::black, 1.5));
  p.drawLine(QPointF(5, 14.5), QPointF(24, 14.5));
  p.setBrush(Qt::black);
  for (double x : {5.0, 11.3, 17.6, 24.0}) p.drawEllipse(QPointF(x, 14.5), 1.3, 1.3);
  return image;
}

QImage BaseLinePicture(int vertices) {
  // Closer dots from 4 vertices on keep the picture short: 3 vertices put dots at 2, 22, 42 and 4
  // put them at 2, 15, 28, 41. At least 1 vertex is needed for a positive width.
  const int step = vertices > 3 ? 13 : 20;
  const int width = 4 + step * (vertices - 1);
  QImage image = blank(width + 1, 12, Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(QPointF(2, 6), QPointF(width - 2, 6));
  p.setBrush(Qt::black);
  for (int i = 0; i < vertices; ++i) p.drawEllipse(QPointF(2 + step * i, 6), 1.5, 1.5);
  return image;
}

QImage KeyLegendPicture(int index) {
  static const char* const kTexts[] = {"E", "R", "C", "P", "V", "W↑", "S↓", "A←",  "D→",  "1",
                                       "2", "3", "4", "5", "6", "7",  "8",  "9 -", "0 +", "←Bk"};
  // The index must be 0 to 19, as it reads the table directly. The arrows are UTF-8, and the width
  // below is chosen by decoded characters, not bytes: "W↑" counts 2 and gets the wide cap.
  const QString text = QString::fromUtf8(kTexts[index]);
  return keyCap(text, text.size() > 1 ? 30 : 20);
}

QImage CapsLockKeyPicture() { return keyCap(QStringLiteral("Caps"), 34); }

}  // namespace coords
