#pragma once

#include <QRectF>
#include <QSizeF>

namespace controls {

// How a picture tile fits its picture into the white field, in twips: a picture wider than the
// width test is scaled to the width target, then one taller than the height test to the height
// target, both keeping its proportions.
struct TileFitRule {
  double widthTest;
  double widthTarget;
  double heightTest;
  double heightTarget;
  double topOffset;  // added to the centred top
};

struct TileFit {
  QRectF box;      // the picture in the field, twips from the field's corner
  bool stretched;  // the picture no longer shows at its own size
};

// Fits a picture box of the given size into the field and centres it there. A picture that
// would end wider than the field (a wide picture on the large tile, whose rule enlarges) is
// scaled down to the field's width instead of being clipped on both sides.
TileFit fitTilePicture(QSizeF picture, QSizeF field, const TileFitRule& rule);

}  // namespace controls
