/*
 * Builds the regions that give a button its outline. shapeOutline picks a slanted polygon, an
 * ellipse or a rectangle, takes the corner cuts of the look away from straight sides, and reports
 * where the straight body begins and ends. frameOf then derives a border from a finished region.
 */
#include "controls/button_shape.h"

#include <QPolygon>

namespace controls {

namespace {

QRegion triangle(QPoint a, QPoint b, QPoint c) {
  return QRegion(QPolygon({a, b, c}), Qt::WindingFill);
}

QRegion pixel(int x, int y) { return QRegion(x, y, 1, 1); }

}  // namespace

// Four times a quarter of (H + 1), reckoned without truncation: H + 1 itself.
int slantOf(int height) { return height + 1; }

int widenedForSlant(int width, int height) {
  const int slant = slantOf(height);
  // With height 23 the slant is 24, so a width of 20 grows to 25 and then 30, where 6 pixels
  // remain. A width that already suffices is returned unchanged.
  while (width - slant < 5) {
    width += 5;
  }
  return width;
}

QRegion cornerCuts(int style, bool enabled, QSize size, bool leftSide, bool rightSide) {
  const int w = size.width(), h = size.height();
  QRegion cuts;
  switch (style) {
    case 1:
      if (leftSide) {
        cuts += pixel(0, 0) + pixel(0, h - 1);
      }
      if (rightSide) {
        cuts += pixel(w - 1, h - 1) + pixel(w - 1, 0);
      }
      break;
    case 3:
      // The flat look rounds two corners only while it can be pressed.
      if (enabled && leftSide) {
        cuts += pixel(0, h - 1);
      }
      if (enabled && rightSide) {
        cuts += pixel(w - 1, 0);
      }
      break;
    case 2:
    case 7:
      if (leftSide) {
        // The cuts are uneven: 2 pixels along the edges at the top corners, 3 at the bottom ones.
        cuts += triangle({0, 0}, {2, 0}, {0, 2}) + triangle({0, h}, {3, h}, {0, h - 3});
      }
      if (rightSide) {
        cuts += triangle({w, 0}, {w - 2, 0}, {w, 2}) + triangle({w, h}, {w - 3, h}, {w, h - 3});
      }
      break;
    default:
      break;
  }
  return cuts;
}

ShapeOutline shapeOutline(int shape, int style, bool enabled, QSize size) {
  const int w = size.width(), h = size.height();
  ShapeOutline o;
  o.bodyRight = w;
  switch (shape) {
    case 1:
    case 2:
    case 3: {
      const int s = slantOf(h);
      // Shape 1 slants on the left, 2 on the right and 3 on both sides. At 100 x 23 shape 3 has
      // the corners (0, 0), (24, 24), (101, 24) and (77, 0), with its body from 24 to 76.
      const bool slantLeft = shape != 2;
      const bool slantRight = shape != 1;
      const QPoint bottomLeft = slantLeft ? QPoint(s, h + 1) : QPoint(0, h + 1);
      const QPoint topRight = slantRight ? QPoint(w - s + 1, 0) : QPoint(w + 1, 0);
      o.region = QRegion(QPolygon({{0, 0}, bottomLeft, {w + 1, h + 1}, topRight}), Qt::WindingFill);
      if (slantLeft) {
        o.bodyLeft = s;
      }
      if (slantRight) {
        o.bodyRight = w - s;
      }
      // Only straight sides get corner cuts; a slanted side keeps its point.
      o.region -= cornerCuts(style, enabled, size, !slantLeft, !slantRight);
      break;
    }
    case 4:
    case 5:
    case 6:
      o.region = QRegion(0, 0, w, h, QRegion::Ellipse);
      // Each inner ellipse moves in by one more pixel on every side, so width and height shrink by
      // 2 each time.
      o.inner = QRegion(1, 1, w - 2, h - 2, QRegion::Ellipse);
      o.inner2 = QRegion(2, 2, w - 4, h - 4, QRegion::Ellipse);
      break;
    default:
      o.region = QRegion(0, 0, w + 1, h + 1) - cornerCuts(style, enabled, size, true, true);
      break;
  }
  return o;
}

QRegion frameOf(const QRegion& region) {
  // A pixel is core only if its four direct neighbours also lie in the region; diagonal ones do
  // not count. A 5 x 5 square has a 3 x 3 core and a frame of 16 pixels, while a strip two pixels
  // wide is all frame.
  const QRegion core = region & region.translated(1, 0) & region.translated(-1, 0) &
                       region.translated(0, 1) & region.translated(0, -1);
  return region - core;
}

}  // namespace controls
