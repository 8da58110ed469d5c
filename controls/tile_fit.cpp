/*
 * Passes the picture's size through up to three scaling steps, each working on the previous
 * result, then centres the box.
 */
#include "controls/tile_fit.h"

namespace controls {

TileFit fitTilePicture(QSizeF picture, QSizeF field, const TileFitRule& rule) {
  double w = picture.width(), h = picture.height();
  bool stretched = false;
  if (w > rule.widthTest) {
    // h goes first, while w still holds the old width.
    h = rule.widthTarget / w * h;
    w = rule.widthTarget;
    stretched = true;
  }
  if (h > rule.heightTest) {
    w = rule.heightTarget / h * w;
    h = rule.heightTarget;
    stretched = true;
  }
  if (w > field.width()) {
    h = field.width() / w * h;
    w = field.width();
    stretched = true;
  }
  const double left = (field.width() - w) / 2;
  const double top = (field.height() - h) / 2 + rule.topOffset;
  return {QRectF(left, top, w, h), stretched};
}

}  // namespace controls
