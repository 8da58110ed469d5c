#include "controls/bond_pictures.h"

#include <QPainter>
#include <cmath>

namespace controls {

namespace {

constexpr QRgb kGround = qRgb(224, 224, 224);

// A line across the box in the direction, shifted by offset pixels across its run: sideways
// for vertical lines, down for horizontal and diagonal ones.
void drawLine(QPainter& painter, BondDirection direction, QRect box, int offset) {
  const int l = box.left(), t = box.top(), r = box.right(), b = box.bottom();
  switch (direction) {
    case BondDirection::Vertical:
      painter.drawLine(l + offset, t, l + offset, b);
      break;
    case BondDirection::Horizontal:
      painter.drawLine(l, t + offset, r, t + offset);
      break;
    case BondDirection::Rising:
      painter.drawLine(l, b + offset, r, t + offset);
      break;
    case BondDirection::Falling:
      painter.drawLine(l, t + offset, r, b + offset);
      break;
  }
}

// Where line k of n sits across the picture: vertical and horizontal lines from their start
// (the middle, or an edge), diagonal ones around the corner-to-corner line.
int lineOffset(const BondVariant& v, QSize size, int k, int n) {
  const int across = v.direction == BondDirection::Vertical ? size.width() : size.height();
  const int spread = 2 * k - (n - 1);
  switch (v.direction) {
    case BondDirection::Rising:
    case BondDirection::Falling:
      return spread;
    default:
      break;
  }
  switch (v.order) {
    case BondLineOrder::FromRight:
      return across - 1 - 2 * k;
    case BondLineOrder::FromLeft:
      return 2 * k;
    case BondLineOrder::Centred:
      break;
  }
  return (across - 1) / 2 + spread;
}

}  // namespace

int twipsToPixels(int twips) { return int(std::lround(twips / 15.0)); }

QRect twipsToPixels(QRect twips) {
  return QRect(twipsToPixels(twips.x()), twipsToPixels(twips.y()), twipsToPixels(twips.width()),
               twipsToPixels(twips.height()));
}

QImage bondPicture(const BondVariant& variant, int order) {
  const BondPicturePlace& place = variant.pictures[std::size_t(order - 1)];
  const QSize size = twipsToPixels(place.box).size();
  QImage image(size, QImage::Format_RGB32);
  image.fill(variant.whiteGround ? qRgb(255, 255, 255) : kGround);
  QPainter painter(&image);
  painter.setPen(QPen(Qt::black, 0));
  if (place.lineCopies.isEmpty()) {
    for (int k = 0; k < order; ++k) {
      drawLine(painter, variant.direction, image.rect(), lineOffset(variant, size, k, order));
    }
  } else {
    const QSize line(twipsToPixels(variant.lineBox.width()),
                     twipsToPixels(variant.lineBox.height()));
    for (QPoint at : place.lineCopies) {
      const QPoint corner(twipsToPixels(at.x()), twipsToPixels(at.y()));
      drawLine(painter, variant.direction, QRect(corner, line), 0);
    }
  }
  return image;
}

}  // namespace controls
