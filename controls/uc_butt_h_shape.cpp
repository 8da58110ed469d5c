#include "controls/button_layout.h"
#include "controls/button_shape.h"
#include "controls/prepared_picture.h"
#include "controls/uc_butt_h.h"
#include "platform/desktop/sys_color.h"

namespace controls {

using desktop::kBlack;
using desktop::kGrey;
using desktop::kWhite;
using desktop::TranslateSysColor;

// Builds the window region of the current shape with the straight body and the inner regions
// the painting frames and clips to. The elliptic and picture shapes leave their white-to-grey
// bevel or their rim in the back buffer, outside the inner region that later fills clip to.
void ucButtH::ApplyButtonShape() {
  bodyLeft_ = 0;
  bodyRight_ = width();
  buffer_.setClip(QRegion());
  innerRegion_ = innerRegion2_ = QRegion();
  if (buttonShape_ >= 7) {
    applyPictureShape();
    return;
  }
  if (buttonShape_ >= 1 && buttonShape_ <= 3) {
    const int widened = widenedForSlant(width(), height());
    if (widened != width()) {
      resizeWhileDelayed(QSize(widened, height()));
    }
  }
  const ShapeOutline outline = shapeOutline(buttonShape_, buttonStyle_, isEnabled(), size());
  bodyLeft_ = outline.bodyLeft;
  bodyRight_ = outline.bodyRight;
  innerRegion_ = outline.inner;
  innerRegion2_ = outline.inner2;
  if (buttonShape_ >= 4 && buttonStyle_ != 5) {
    if (buttonShape_ == 6) {
      buffer_.fillRegion(frameOf(outline.region), kBlack);
    } else {
      PaintGradient(kWhite, kGrey, 3);
    }
  }
  setMask(outline.region);
}

// The picture, fitted to the control, gives the control its size and its outline. Without a
// picture size the window keeps the region it had.
void ucButtH::applyPictureShape() {
  const QSize fit = FitPictureSize(QSize(pictureWidthPx_, pictureHeightPx_), width(), height());
  if (fit.isEmpty()) {
    return;
  }
  resizeWhileDelayed(fit);
  bodyRight_ = width();
  PictureOutline outline{QRegion(0, 0, width(), height()), {}, {}};
  preparedPicture_ = QImage();
  if (pictureKind_ == ButtonPicture::Bitmap) {
    preparedPicture_ = PreparePicture(picture_.image, width(), height(), &outline);
  }
  // The inner outlines shrink from the key-coloured runs only; their top-left corner is put
  // 1 and 2 pixels inside the outline's, where the picture reaches its own edge.
  const QPoint corner = outline.region.boundingRect().topLeft();
  innerRegion_ =
      outline.inner.translated(corner + QPoint(1, 1) - outline.inner.boundingRect().topLeft());
  innerRegion2_ =
      outline.inner2.translated(corner + QPoint(2, 2) - outline.inner2.boundingRect().topLeft());
  if (buttonShape_ == 8) {
    PaintGradient(kWhite, kGrey, 3);
  } else {
    buffer_.fillRegion(frameOf(outline.region), TranslateSysColor(backColor_));
  }
  buffer_.setClip(innerRegion_);
  setMask(outline.region);
}

// A size change made by the shape itself: the resize handling only renews the back buffer.
void ucButtH::resizeWhileDelayed(QSize size) {
  drawingDelayed_ = true;
  resize(size);
  drawingDelayed_ = false;
}

}  // namespace controls
