/*
 * Draws the button into an off-screen buffer, which paint events copy to the widget. RedrawButton
 * hands a PaintRecord to the method for the current style; the paint level and edge colours left
 * in it decide the outline that is laid over the copy. While drawingDelayed_ is set a redraw
 * request only marks the buffer stale, and the next paint event makes up for it. Layout, colours
 * and font are derived state, rebuilt separately and merely read while drawing.
 */
#include <QPainter>
#include <QResizeEvent>

#include "controls/button_shape.h"
#include "controls/edge_rings.h"
#include "controls/gradient.h"
#include "controls/prepared_picture.h"
#include "controls/uc_butt_h.h"
#include "platform/desktop/desktop.h"

namespace controls {

using desktop::kBlack;
using desktop::kGrey;
using desktop::kWhite;
using desktop::TranslateSysColor;

// A paint event ends a delay, because the window needs an up-to-date image now. After a finished
// redraw stale_ is false, so the further paint requested by its update() just copies the buffer.
void ucButtH::paintEvent(QPaintEvent*) {
  drawingDelayed_ = false;
  if (stale_ || buffer_.size() != size()) {
    RedrawButton();
  }
  QPainter painter(this);
  painter.drawImage(0, 0, shownImage());
}

QImage ucButtH::shownImage() const {
  if (outlineFrame_.isEmpty()) {
    return buffer_.image();
  }
  // Painting on this QImage detaches it from the buffer's, so the outline does not end up in the
  // buffer and needs no erasing when it changes.
  QImage shown = buffer_.image();
  QPainter painter(&shown);
  for (const QRect& r : outlineFrame_) {
    painter.fillRect(r, QColor::fromRgb(desktop::toQRgb(outlineColor_)));
  }
  return shown;
}

void ucButtH::resizeEvent(QResizeEvent*) { resizeHandling(); }

void ucButtH::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) {
    applyEnabledChange();
  } else if (event->type() == QEvent::FontChange) {
    // The measurer has to be rebuilt before the layout, which measures the caption with it.
    rebuildFont();
    LayoutButton(false);
    RedrawButton();
    report(QStringLiteral("Font"));
  }
}

void ucButtH::resizeHandling() {
  buffer_.resize(size());
  if (drawingDelayed_) {
    stale_ = true;
    return;
  }
  ApplyButtonShape();
  LayoutButton(false);
  RedrawButton();
}

// Gathers the inputs for the free function of the same name and keeps the rectangles it returns. A
// bitmap is prepared anew at the size of its rectangle when the caller or the layout asks for it;
// for other kinds of picture the prepared image is left null.
void ucButtH::LayoutButton(bool reprepare) {
  LayoutInput in;
  in.width = width();
  in.height = height();
  in.shape = buttonShape_;
  in.bodyLeft = bodyLeft_;
  in.bodyRight = bodyRight_;
  in.caption = caption_;
  in.captionStyle = captionStyle_;
  in.captionAlign = captionAlign_;
  in.pictureAlign = pictureAlign_;
  in.pictureSize = effectivePictureSize();
  if (hasPicture()) {
    in.picture = QSize(pictureWidthPx_, pictureHeightPx_);
  }
  // The qualification is needed: inside the class the plain name finds this member function.
  const LayoutResult result = controls::LayoutButton(in, measurer());
  captionRect_ = result.caption;
  pictureRect_ = result.picture;
  if ((reprepare || result.reprepare) && hasPicture()) {
    preparedPicture_ =
        picture_.kind == ButtonPicture::Bitmap
            ? PreparePicture(picture_.image, pictureRect_.width(), pictureRect_.height())
            : QImage();
  }
}

// Derives the four face colours from the style and the two back colours, so it has to run again
// after a change to one of these. System colours are resolved to RGB first, since shading works on
// the actual colour.
void ucButtH::rebuildColors() {
  const ColorRef f = TranslateSysColor(backColor_);
  const ColorRef hv = TranslateSysColor(hoverBackColor_);
  switch (buttonStyle_) {
    case 2:
      faceColor_ = ShadeColor(f, 48, true);
      // Starts from the face already lightened above, so the order of the two assignments matters;
      // style 3 builds its checked colour on the pressed one in the same way.
      pressedFaceColor_ = ShadeColor(faceColor_, -32, true);
      hoverFaceColor_ = ShadeColor(hv, 48, true);
      checkedFaceColor_ = ShadeColor(kWhite, -32, true);
      break;
    case 3:
      faceColor_ = f;
      pressedFaceColor_ = ShadeColor(kGrey, 12);
      hoverFaceColor_ = hv;
      checkedFaceColor_ = ShadeColor(pressedFaceColor_, 31);
      break;
    case 7:
      faceColor_ = ShadeColor(f, 31);
      pressedFaceColor_ = ShadeColor(kGrey, -16);
      hoverFaceColor_ = ShadeColor(hv, 31);
      checkedFaceColor_ = ShadeColor(kGrey, 16, true);
      break;
    default:
      faceColor_ = f;
      pressedFaceColor_ = f;
      hoverFaceColor_ = hv;
      checkedFaceColor_ = ShadeColor(kWhite, -32);
      break;
  }
}

void ucButtH::rebuildFont() {
  // The caption's character height in pixels follows the screen's twips per pixel.
  bufferFont_ = font();
  // Qt returns -1 for a font given in pixels; such a font is used as it is.
  if (bufferFont_.pointSizeF() > 0) {
    const int twips = desktop::screen().twipsPerPixelY();
    // A point is 20 twips: at 15 twips per pixel, 11 points are 220 / 15 = 14.67, which rounds to
    // 15 pixels. The lower bound of 1 is there because Qt does not accept a pixel size of 0.
    bufferFont_.setPixelSize(std::max(1, nearestEven(bufferFont_.pointSizeF() * 20 / twips)));
  }
  fontMeasurer_ = std::make_shared<FontTextMeasurer>(bufferFont_);
}

// An explicitly set measurer takes precedence. Otherwise rebuildFont must have run before, since
// fontMeasurer_ is dereferenced unchecked by the expression.
const TextMeasurer& ucButtH::measurer() const { return measurer_ ? *measurer_ : *fontMeasurer_; }

void ucButtH::RedrawButton() {
  if (drawingDelayed_) {
    stale_ = true;
    return;
  }
  if (width() <= 0 || height() <= 0) {
    return;  // nothing to paint; the gradients and the row shading need a pixel each way
  }
  if (buffer_.size() != size()) {
    // resizeHandling gives the buffer the widget's size and then calls back here, where the sizes
    // now agree, so the recursion ends after one round.
    resizeHandling();  // the size changed before the widget was told (not yet shown)
    return;
  }
  PaintRecord rec;
  switch (buttonStyle_) {
    case 1:
      PaintStyle1(rec);
      break;
    case 2:
      PaintStyle2(rec);
      break;
    case 3:
      PaintStyle3(rec);
      break;
    case 4:
      PaintStyle4(rec);
      break;
    case 5:
      PaintStyle5(rec);
      break;
    case 6:
      PaintStyle6(rec);
      break;
    case 7:
      PaintStyle7(rec);
      break;
    default:
      PaintStyle0(rec);
      break;
  }
  // Level 0 means the press moved the control instead of painting, so this call leaves the buffer,
  // outline and stale_ as the move left them.
  if (rec.paintLevel == 0) {
    return;
  }
  drawOutlineFrame(rec);
  stale_ = false;
  update();
}

// The outline of the elliptic and picture shapes, drawn over the buffer as the window shows it:
// the rim while hovered or pressed, the inner line as the default indication.
void ucButtH::drawOutlineFrame(const PaintRecord& rec) {
  outlineFrame_ = QRegion();
  // finishShape lowers the level to 1 where no outline is wanted, and shapes below 4 have none.
  if (rec.paintLevel <= 1 || buttonShape_ < 4) {
    return;
  }
  ColorRef color = rec.edgeColors[12];
  QRegion region;
  if (buttonShape_ <= 6) {
    if (buttonStyle_ == 2 && !pressedOver()) {
      region = innerRegion_;
    } else if (buttonShape_ == 6) {
      region = mask();
    } else {
      return;
    }
  } else if (hoverActive_ && !pressedOver()) {
    // Outside style 2 the rim takes the hover face colour, and is dropped where that equals the
    // back colour and would not stand out.
    if (buttonStyle_ != 2) {
      color = hoverFaceColor_;
      if (color == TranslateSysColor(backColor_)) {
        return;
      }
    }
    region = mask();
  } else {
    if (!(stateFlags_ & kShowsDefault)) {
      return;
    }
    region = buttonShape_ == 8 ? innerRegion2_ : innerRegion_;
    if (value_ && buttonStyle_ != 2) {
      color = ShadeColor(pressedFaceColor_, -32);
    }
  }
  outlineFrame_ = frameOf(region);
  outlineColor_ = color;
}

// Dragging off the button with the left button held ends the pressed state, and dragging back
// restores it.
bool ucButtH::pressedOver() const {
  return (stateFlags_ & kLeftDown) && (stateFlags_ & kCursorOver);
}

// Check and option buttons look checked while they are held down, before their value has changed.
bool ucButtH::checked() const { return (pressedLook_ && mode_ > 0) || value_; }

// Fills the clipped area with the hover colour, a gradient, a flat face or the shaded rows of
// style 2. The gradient end and the hover fill fall back to the face when they are no colour. With
// paint level 0 nothing is painted.
void ucButtH::PaintBackground(ColorRef face, PaintRecord& rec, ColorRef gradientEnd,
                              ColorRef hoverFill) {
  rec.paintLevel = PrepareShapeClip();
  if (rec.paintLevel == 0) {
    return;
  }
  rec.visualState = pressedOver() ? 2 : (stateFlags_ & kShowsDefault) ? 1 : 0;
  if (isNoColor(hoverFill)) {
    hoverFill = face;
  }
  // A set value, or a push button held down, takes precedence over the hover colour.
  const bool hoverFills = hoverActive_ && !value_ && !(mode_ == 0 && pressedOver());
  const ColorRef fill = hoverFills ? hoverFill : face;
  const Rect whole{0, 0, width(), height()};
  if (buttonShape_ < 7 && gradientMode_ != 0 && !value_) {
    // While hovered, a hover colour of its own replaces the gradient with a flat fill; if it
    // equals the gradient colour the gradient stays.
    if (hoverActive_ && !pressedOver() && gradientColor_ != hoverBackColor_) {
      buffer_.fillRect(whole, fill);
    } else {
      PaintGradient(face, isNoColor(gradientEnd) ? face : gradientEnd, gradientMode_);
    }
  } else if (buttonStyle_ != 2 || (!isEnabled() && mode_ == 0)) {
    buffer_.fillRect(whole, fill);
  } else {
    // The themed look darkens row by row, about 25 steps from top to bottom.
    const int h = height();
    for (int y = 0; y <= h; ++y) {
      // With a height of 50, row 10 is darkened by 5 and row 40 by 20.
      const int amount = nearestEven(-(25.0 / h) * y);
      buffer_.fillRect({0, y, width(), y + 1}, ShadeColor(fill, amount, true));
    }
  }
}

// Draws the bevel, narrows the clip for the background that follows, and returns the paint level:
// 0 when the control was moved, 1 for a plain face, 3 with the clip on the inner region, 4 inside
// a bevel.
int ucButtH::PrepareShapeClip() {
  if (ShiftWindowOnPress()) {
    return 0;
  }
  // Style 5 at rest has no bevel at all, which is its flat look.
  if (buttonStyle_ == 5 && !hoverActive_ && !pressedOver() && !value_) {
    buffer_.setClip(QRegion());
    return 1;
  }
  int level = 1;
  buffer_.setClip(QRegion());
  // The bevels show as a ring between the outline and the inner regions; where there are no
  // inner regions the background that follows paints over them.
  if (buttonStyle_ == 5 && !((buttonShape_ == 6 || buttonShape_ == 7) && !value_)) {
    PaintGradient(kWhite, kGrey, 3);
    buffer_.setClip(innerRegion2_);
    level = 4;
  }
  if ((pressedOver() || value_) && buttonShape_ != 6 && buttonShape_ != 7) {
    buffer_.setClip(innerRegion_);
    // White and grey are swapped compared with the raised bevel, so the ring looks sunken.
    PaintGradient(kGrey, kWhite, 3);
    buffer_.setClip(innerRegion2_);
    level = 4;
  } else if (buttonShape_ != 6 || hoverActive_) {
    if (buttonShape_ == 6 || buttonShape_ == 7) {
      buffer_.fillRegion(frameOf(mask()),
                         buttonShape_ == 7 ? TranslateSysColor(backColor_) : kBlack);
    }
    buffer_.setClip(innerRegion_);
    level = 3;
  }
  return level;
}

// Nudges a push button while it is pressed and returns true if it did, which makes the caller give
// up its own painting. The offset applies to position and size alike: customClick_ 1 is {0, -1},
// so a 23 pixel high button at y = 10 goes to y = 9 and height 22. Values over 8 use {0, 0}.
bool ucButtH::ShiftWindowOnPress() {
  if (customClick_ == 0 || mode_ != 0) {
    return false;
  }
  static const int kOffsets[9][2] = {{0, 0},  {0, -1}, {1, -1}, {-1, -1}, {1, 1},
                                     {-1, 1}, {1, 0},  {0, 1},  {-1, 0}};
  const int* offset = customClick_ <= 8 ? kOffsets[customClick_] : kOffsets[0];
  const int dx = offset[0], dy = offset[1];
  const QRect g = geometry();
  if (pressedOver() && !windowShifted_) {
    // Set first: the move resizes the control, whose redraw then paints the pressed look.
    windowShifted_ = true;
    setGeometry(g.x() + dx, g.y() + dy, g.width() + dx, g.height() + dy);
    update();
    return true;
  }
  if (windowShifted_ && !pressedOver()) {
    // Also cleared before the move, because the redraw set off by the resize comes through here
    // again and would shift a second time.
    windowShifted_ = false;
    setGeometry(g.x() - dx, g.y() - dy, g.width() - dx, g.height() - dy);
  }
  return false;
}

void ucButtH::PaintGradient(ColorRef a, ColorRef b, int mode) {
  for (const GradientBand& band :
       gradientBands(mode, size(), a, b, desktop::screen().screenSizePixels())) {
    const QRect& r = band.rect;
    // The buffer takes exclusive right and bottom edges, while QRect::right() is one less than
    // left plus width; hence the sums.
    buffer_.fillRect({r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}, band.color);
  }
}

void ucButtH::DrawEdgeRings(PaintRecord& rec) {
  rec.edgePoints = edgeRingPoints(buttonShape_, width(), height(), bodyLeft_, bodyRight_);
  const auto& p = rec.edgePoints;
  // Three open runs of four segments each, over points 0 to 4, 5 to 9 and 10 to 14. Entry n of the
  // edge colours, counted from 1, belongs to row n - 1 here.
  static const int kSegments[12][2] = {{0, 1}, {1, 2}, {2, 3},   {3, 4},   {5, 6},   {6, 7},
                                       {7, 8}, {8, 9}, {10, 11}, {11, 12}, {12, 13}, {13, 14}};
  for (int entry = 1; entry <= 12; ++entry) {
    const ColorRef color = rec.edgeColors[std::size_t(entry)];
    if (isNoColor(color)) {
      continue;
    }
    buffer_.selectPen(color);
    buffer_.lineTo(p[std::size_t(kSegments[entry - 1][0])],
                   p[std::size_t(kSegments[entry - 1][1])]);
  }
  buffer_.lineTo(p[14], p[15]);  // with whatever pen the last step left selected
}

// Decides whether drawOutlineFrame gets to work: picture shapes, and shape 6 while hovered or
// pressed, keep their paint level and get black as the outline colour. The rest drop to level 1,
// which skips the outline.
void ucButtH::finishShape(PaintRecord& rec) {
  if (buttonShape_ >= 7 || (buttonShape_ == 6 && (hoverActive_ || pressedOver()))) {
    rec.edgeColors[12] = kBlack;
  } else {
    rec.paintLevel = 1;
  }
}

}  // namespace controls
