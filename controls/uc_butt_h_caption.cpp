/*
 * Draws what lies on top of the button's painted face: picture, caption and focus indication, all
 * into the back buffer. The style's painter supplies the colours and the layout supplies the
 * rectangles; a pressed button shifts copies of these, so the stored layout stays unchanged. A
 * bitmap is scaled once and kept until the picture is analysed again, while the disabled look is
 * worked out at each drawing in a scratch buffer.
 */
#include <QPainter>

#include "controls/caption_text.h"
#include "controls/prepared_picture.h"
#include "controls/uc_butt_h.h"
#include "platform/desktop/sys_color.h"

namespace controls {

using namespace Qt::StringLiterals;
using desktop::kBlack;
using desktop::kGrey;
using desktop::kWhite;
using desktop::TranslateSysColor;

namespace {

// Captions of status buttons carry this prefix, which is never shown.
const QString kStatusPrefix = u"STAT>"_s;
// A disabled picture is grey wherever it is darker than this (0 black, 255 white): its lines
// and coloured fills, not the pale edges of its anti-aliasing.
constexpr int kDisabledLight = 224;

}  // namespace

// face is the base of the embossing shades. textColor counts only for disabled buttons and for
// style 7; elsewhere the fore or hover colour property is used.
void ucButtH::DrawCaptionAndPicture(ColorRef face, ColorRef textColor, bool pressed,
                                    bool plainDisabled) {
  Rect captionBox = captionRect_;
  Rect pictureBox = pictureRect_;
  // Pressed content moves one pixel down, and also one to the right on shapes 0 to 3. Style 3
  // keeps its content in place.
  if ((pressed || pressedOver()) && buttonStyle_ != 3) {
    const int dx = buttonShape_ <= 3 ? 1 : 0;
    captionBox = captionBox.moved(dx, 1);
    pictureBox = pictureBox.moved(dx, 1);
  }
  if (!(value_ && buttonShape_ >= 7)) {
    DrawButtonPicture(pictureBox);
  }
  // From shape 5 on, the caption appears only while the button's value is set.
  if (caption_.isEmpty() || (buttonShape_ >= 5 && !value_)) {
    return;
  }
  QString text = withLineBreaks(caption_);
  const bool status = text.startsWith(kStatusPrefix);
  if (status) {
    text = text.mid(kStatusPrefix.size());
  }
  auto draw = [&](ColorRef color, Rect box) {
    buffer_.drawCaption(text, box, captionAlign_, color, bufferFont_, measurer());
  };

  ColorRef color;
  if (isEnabled()) {
    // The hover colour comes first, but gives way while the button is pressed. A gradient then
    // brings in the fore colour even for style 7, unless the value is set.
    if (hoverActive_ && !pressedOver()) {
      color = TranslateSysColor(hoverForeColor_);
    } else if (gradientMode_ != 0 && !value_) {
      color = TranslateSysColor(foreColor_);
    } else if (buttonStyle_ == 7) {
      color = textColor;
    } else {
      color = TranslateSysColor(foreColor_);
    }
    if (captionStyle_ != 0) {
      // Embossed: a shade up-left and the opposite shade down-right of the text, which itself
      // sits one pixel lower.
      const int d = captionStyle_ == 2 ? 40 : -40;
      draw(ShadeColor(face, d), captionBox.moved(-1, 0));
      draw(ShadeColor(face, -d), captionBox.moved(1, 2));
      captionBox = captionBox.moved(0, 1);
    }
  } else if (isNoColor(textColor) || gradientMode_ != 0) {
    // An engraved look: a white copy one pixel down and right, then the second pass below draws
    // the grey text back at the original place. Clearing plainDisabled makes sure that this pass
    // happens.
    color = kWhite;
    captionBox = captionBox.moved(1, 1);
    plainDisabled = false;
  } else {
    color = textColor;
  }
  draw(color, captionBox);
  if (!isEnabled() && !plainDisabled) {
    // A status caption stays readable when disabled: black covers the first copy exactly instead
    // of leaving it as a highlight.
    if (status) {
      draw(kBlack, captionBox);
    } else {
      draw(kGrey, captionBox.moved(-1, -1));
    }
  }
}

void ucButtH::DrawButtonPicture(Rect box) {
  if (!hasPicture()) {
    return;
  }
  const bool icon = pictureKind_ == ButtonPicture::Icon;
  // Prepared at the size of the layout box, before a picture shape widens the box to the whole
  // widget. analysePicture drops this copy when the picture changes.
  if (!icon && preparedPicture_.isNull()) {
    preparedPicture_ = PreparePicture(picture_.image, box.width(), box.height());
  }
  if (buttonShape_ >= 7) {
    box = {0, 0, width(), height()};
    if (pressedOver()) {
      // Inset by one pixel on each side: a 100 x 30 button gives 1, 1, 99, 29.
      box = {1, 1, width() - 1, height() - 1};
    }
  }
  if (box.width() <= 0 || box.height() <= 0) {
    return;
  }
  if (isEnabled()) {
    if (icon) {
      buffer_.blitIcon(picture_.image, box);
    } else {
      buffer_.blitTransparent(preparedPicture_, box);
    }
    return;
  }
  // Disabled: the picture on white, then grey where it is dark.
  BackBuffer scratch;
  scratch.resize(QSize(box.width(), box.height()));
  scratch.fillRect({0, 0, box.width(), box.height()}, kWhite);
  const Rect local{0, 0, box.width(), box.height()};
  if (icon) {
    scratch.blitIcon(picture_.image, local);
  } else {
    scratch.blitTransparent(preparedPicture_, local);
  }
  // The grey goes where the picture is drawn: each pixel counts as black or white by its
  // brightness first, or a coloured picture would come out as a mix of colour bits.
  for (int y = 0; y < box.height(); ++y) {
    for (int x = 0; x < box.width(); ++x) {
      // Pure red has a grey value of 87, below 224, so it turns black and is drawn grey; a pale
      // edge of 230 turns white.
      const int light = qGray(scratch.image().pixel(x, y));
      scratch.setPixel(x, y, light < kDisabledLight ? kBlack : kWhite);
    }
  }
  buffer_.blitDisabled(scratch.image(), QPoint(box.left, box.top));
}

void ucButtH::DrawFocusIndicator(ColorRef color, bool solid, bool tight) {
  if (!(stateFlags_ & kShowsDefault) || buttonShape_ >= 7) {
    return;
  }
  if (buttonShape_ >= 4) {
    if (buttonStyle_ == 2) {
      return;
    }
    tight = true;
  }
  const int w = width(), h = height();
  if (buttonShape_ >= 1 && buttonShape_ <= 3) {
    // s1 and s2 tell whether the left and right edges slant. With bodyLeft_ 15, bodyRight_ and
    // width 100 and height 30, s1 is 1 and s2 is 0: the line runs (13, 25), (8, 4), (95, 4), (95,
    // 25), (14, 25).
    const int s1 = bodyLeft_ != 0 ? 1 : 0;
    const int s2 = w > bodyRight_ ? 1 : 0;
    buffer_.selectPen(TranslateSysColor(color));
    buffer_.polyline({{bodyLeft_ + 4 - 6 * s1, h - 5},
                      {4 + 4 * s1, 4},
                      {bodyRight_ - 5 + 4 * s2, 4},
                      {w - 5 - 6 * s2, h - 5},
                      {bodyLeft_ + 3 - 4 * s1, h - 5}});
    return;
  }
  buffer_.selectPen(isNoColor(color) ? kBlack : color);
  Rect box;
  if (!tight) {
    box = {bodyLeft_ + 4, 4, bodyRight_ - 4, h - 4};
  } else {
    // The tight frame goes round the caption, or round the picture when there is none, then kept
    // four pixels off the right and bottom edges.
    if (!caption_.isEmpty()) {
      box = captionRect_;
    } else {
      box = pictureRect_;
      box.bottom = std::min(box.bottom, h - 4);
      box.right = std::min(box.right, w - 4);
    }
    // Two pixels of margin if the caption stays clear of the four-pixel border on both sides,
    // otherwise one.
    const int e =
        (captionRect_.right < bodyRight_ - 4 && bodyLeft_ + 4 < captionRect_.left) ? 2 : 1;
    // The frame follows the shifted content. A caption from 20 to 60 with margin 2 is framed from
    // 18 to 62; pressed on shape 0 it becomes 19 to 64.
    const int p = ((value_ || pressedOver()) && buttonStyle_ != 3) ? 1 : 0;
    const int q = buttonShape_ <= 3 ? p : 0;
    box.left += q - e;
    box.top += p - e;
    box.right += 2 * q + e;
    box.bottom += 2 * p + e;
  }
  if (!solid) {
    buffer_.drawFocusRect(box);
  } else if (tight) {
    // The right and bottom of the box lie just outside it, so the corners are taken one pixel
    // further in.
    const QPoint a(box.left, box.top), b(box.right - 1, box.top), c(box.right - 1, box.bottom - 1),
        d(box.left, box.bottom - 1);
    buffer_.polyline({a, b, c, d, a});
  } else {
    const QPoint a(box.left, box.bottom), b(box.left, box.top), c(box.right, box.top),
        d(box.right, box.bottom);
    buffer_.polyline({a, b, c, d, a});
  }
}

}  // namespace controls
