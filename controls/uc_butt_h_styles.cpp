/*
 * Paints the button's looks into the back buffer, one method per style. Each picks a face from
 * mode, value and press, hands it to PaintBackground, and stops if the record's paintLevel is 0
 * afterwards; the caption comes next, then the edge rings. Entries 1 to 4 of edgeColors are the
 * inner ring, 5 to 8 the middle and 9 to 12 the outer, with left and top before right and bottom.
 * Rings are for shapes 0 to 3. Apart from style 2, which returns earlier, finishShape and the
 * focus indicator close the sequence.
 */
#include "controls/uc_butt_h.h"
#include "platform/desktop/sys_color.h"

namespace controls {

using desktop::kBlack;
using desktop::kGrey;
using desktop::kWhite;
using desktop::TranslateSysColor;

namespace {

constexpr ColorRef kPale = 0xE9E9E9;
// In an edge entry this means no line, so the face shows through; as a text colour it selects the
// double text of a disabled push button.
constexpr ColorRef kNone = kNoColor;

// Sets edge entries first..last (1-based, inclusive) to one colour.
template <std::size_t N>
void setEntries(std::array<ColorRef, N>& colors, int first, int last, ColorRef color) {
  // Entry numbers are used as indices unchanged, so writing entry 12 needs an array of at least 13
  // elements, and element 0 is not touched by these calls.
  for (int i = first; i <= last; ++i) {
    colors[std::size_t(i)] = color;
  }
}

}  // namespace

// A push button (mode 0) keeps faceColor_ even when value_ is set, and a press does not matter
// here; styles with a pressed face choose it themselves.
ColorRef ucButtH::plainFace() const {
  return (mode_ > 0 && value_) ? checkedFaceColor_ : faceColor_;
}

// A disabled push button gets the white-and-grey double text, a disabled check or option
// button one grey text.
ColorRef ucButtH::disabledTextColor() const { return (isEnabled() || mode_ == 0) ? kNone : kGrey; }

// The order decides: a checked button gets black even when disabled. A disabled push button falls
// through to the last line and is treated like an enabled one, so only the slanted shapes 1 to 3
// get a darkened face.
ColorRef ucButtH::focusColor(ColorRef face) const {
  if (checked()) {
    return kBlack;
  }
  if (!isEnabled() && mode_ > 0) {
    return kGrey;
  }
  return (buttonShape_ >= 1 && buttonShape_ <= 3) ? ShadeColor(face, -48) : kBlack;
}

// One outer ring, raised (state 1) or sunken (state 2): styles 4 and 5.
void ucButtH::raisedRing(PaintRecord& rec, int pressedState) {
  // States 0 and 1 both become 1, so being the default does not change this ring, while a pressed
  // state 2 is kept. The result is written back to the record.
  if (checked()) {
    rec.visualState = pressedState;
  } else if (rec.visualState < 2) {
    rec.visualState = 1;
  }
  const bool sunk = rec.visualState == 2;
  setEntries(rec.edgeColors, 1, 8, kNone);
  setEntries(rec.edgeColors, 9, 10, sunk ? kGrey : kWhite);
  setEntries(rec.edgeColors, 11, 12, sunk ? kWhite : kGrey);
}

void ucButtH::PaintStyle0(PaintRecord& rec) {
  const ColorRef face = plainFace();
  PaintBackground(face, rec, TranslateSysColor(gradientColor_), hoverFaceColor_);
  if (rec.paintLevel == 0) {
    return;
  }
  DrawCaptionAndPicture(face, disabledTextColor(), value_, mode_ > 0);
  if (buttonShape_ <= 3) {
    if (checked()) {
      rec.visualState = 3;
    }
    // 0 is normal, 1 default, 2 pressed and 3 checked. For state 1 the rings read, from the inside
    // out, pale and grey, white and black, then black all round when kShowsDefault is set.
    const int s = rec.visualState;
    auto& c = rec.edgeColors;
    const ColorRef outerLit = (stateFlags_ & kShowsDefault) ? kBlack : kWhite;
    setEntries(c, 1, 2, s == 1 ? kPale : kNone);
    setEntries(c, 3, 4, s == 1 ? kGrey : kNone);
    setEntries(c, 5, 6, s == 0 ? kPale : s == 1 ? kWhite : kNone);
    setEntries(c, 7, 8, s == 0 || s == 2 ? kGrey : s == 1 ? kBlack : kPale);
    setEntries(c, 9, 10, s == 3 ? kBlack : outerLit);
    setEntries(c, 11, 12, s == 3 ? kWhite : kBlack);
    DrawEdgeRings(rec);
  }
  finishShape(rec);
  DrawFocusIndicator(focusColor(face), value_, false);
}

void ucButtH::PaintStyle1(PaintRecord& rec) {
  const ColorRef face = plainFace();
  PaintBackground(face, rec, TranslateSysColor(gradientColor_), hoverFaceColor_);
  if (rec.paintLevel == 0) {
    return;
  }
  DrawCaptionAndPicture(face, disabledTextColor(), value_, mode_ > 0);
  if (buttonShape_ <= 3) {
    if (checked()) {
      rec.visualState = 2;
    } else if (rec.visualState < 2) {
      rec.visualState = 1;
    }
    // Two looks only: inner and middle ring share their colours, giving a bevel two pixels wide
    // inside a black outer ring, and sinking swaps the lit and shaded sides.
    const bool sunk = rec.visualState == 2;
    auto& c = rec.edgeColors;
    for (int i : {1, 2, 5, 6}) {
      c[std::size_t(i)] = sunk ? kGrey : kWhite;
    }
    for (int i : {3, 4, 7, 8}) {
      c[std::size_t(i)] = sunk ? kWhite : kGrey;
    }
    setEntries(c, 9, 12, kBlack);
    DrawEdgeRings(rec);
  }
  finishShape(rec);
  DrawFocusIndicator(focusColor(face), value_, false);
}

void ucButtH::PaintStyle2(PaintRecord& rec) {
  const ColorRef base = plainFace();
  ColorRef face = base;
  // With a gradient the pressed face is not used. The darker disabled face is for push buttons;
  // check and option buttons keep base.
  if (mode_ == 0 && pressedOver() && gradientMode_ == 0) {
    face = pressedFaceColor_;
  } else if (mode_ == 0 && !isEnabled()) {
    face = ShadeColor(base, -24, true);
  }
  const ColorRef gradientEnd =
      gradientMode_ != 0 ? ShadeColor(TranslateSysColor(gradientColor_), 48, true) : kNone;
  PaintBackground(face, rec, gradientEnd, hoverFaceColor_);
  if (rec.paintLevel == 0) {
    return;
  }
  // The disabled text is shaded from face, which for a push button is already 24 darker than base.
  // The last argument is true in each mode, where styles 0 and 1 pass it for check and option
  // buttons only.
  DrawCaptionAndPicture(face, isEnabled() ? 0 : ShadeColor(face, -104, true), value_, true);
  auto& c = rec.edgeColors;
  // Elliptic and picture shapes have no straight rings: a single colour goes into entry 12,
  // hovering wins over default, and paintLevel drops to 1 when neither applies. This path returns
  // before any ring is drawn.
  if (buttonShape_ >= 4) {
    if ((stateFlags_ & kShowsDefault) && !hoverActive_) {
      c[12] = 0xEF826B;
    } else if (hoverActive_) {
      c[12] = 0x0096E7;
    } else {
      rec.paintLevel = 1;
    }
    return;
  }
  ColorRef outer;
  if (isEnabled()) {
    if (checked()) {
      rec.visualState = (stateFlags_ & kShowsDefault) ? 1 : 2;
    }
    // Tested after the checked state so that a cursor without the left button down overrides it.
    // State 1 falls back to 0 when showFocusRect_ is off.
    if ((stateFlags_ & kCursorOver) && !(stateFlags_ & kLeftDown)) {
      rec.visualState = 3;
    } else if (rec.visualState == 1 && !showFocusRect_) {
      rec.visualState = 0;
    }
    auto sh = [&](int n) { return ShadeColor(base, n, true); };
    // One row per visualState, which must lie in 0 to 3 as it is used as an index unchecked:
    // normal, default, pressed or checked, hot. Entry i is found at i - 1.
    const std::array<std::array<ColorRef, 8>, 4> columns = {{
        {sh(-10), sh(10), sh(-24), sh(-32), sh(-5), sh(16), sh(-36), sh(-48)},
        {0xF0D1B5, 0xF7D7BD, 0xF0D1B5, 0xE7AE8C, 0xE7AE8C, 0xFFDFBF, 0xE7AE8C, 0xEF826B},
        {sh(-22), sh(-24), base, sh(10), sh(-32), sh(-32), sh(5), sh(16)},
        {0x6BCBFF, 0x8CDBFF, 0x6BCBFF, 0x31B2FF, 0x31B2FF, 0xA6E9FF, 0x31B2FF, 0x0096E7},
    }};
    for (int i = 1; i <= 8; ++i) {
      c[std::size_t(i)] = columns[std::size_t(rec.visualState)][std::size_t(i - 1)];
    }
    outer = 0x733C00;
  } else {
    setEntries(c, 1, 8, kNone);
    outer = ShadeColor(base, -84, true);
  }
  setEntries(c, 9, 12, outer);
  DrawEdgeRings(rec);
  const int w = width(), h = height();
  // Rounds the corners after the rings, whose middle ring would otherwise cover these pixels. At
  // 75 x 23 they are (1, 1), (1, 21), (73, 1) and (73, 21); a slanted side has its body edge moved
  // inwards and is skipped.
  if (bodyLeft_ == 0) {
    buffer_.setPixel(1, h - 2, outer);
    buffer_.setPixel(1, 1, outer);
  }
  if (w == bodyRight_) {
    buffer_.setPixel(w - 2, h - 2, outer);
    buffer_.setPixel(w - 2, 1, outer);
  }
}

void ucButtH::PaintStyle3(PaintRecord& rec) {
  ColorRef face;
  if (mode_ > 0) {
    face = value_ ? checkedFaceColor_ : faceColor_;
  } else {
    face = pressedOver() ? pressedFaceColor_ : faceColor_;
  }
  PaintBackground(face, rec, TranslateSysColor(gradientColor_), hoverFaceColor_);
  if (rec.paintLevel == 0) {
    return;
  }
  // The caption stays in place during a press here, so the last argument does not depend on mode_.
  DrawCaptionAndPicture(face, isEnabled() ? kGrey : ShadeColor(kGrey, -16), false, true);
  if (buttonShape_ <= 3) {
    const ColorRef dark = ShadeColor(kGrey, -26);
    auto& c = rec.edgeColors;
    if (isEnabled() || mode_ > 0) {
      // For check and option buttons the state is rebuilt from value_ and pressedLook_. State 3
      // draws like 1, since only 2 is compared below.
      if (mode_ > 0) {
        rec.visualState = (value_ || pressedLook_) ? 2 : 3;
      }
      if (rec.visualState < 2) {
        rec.visualState = 1;
      }
      setEntries(c, 1, 4, kNone);
      setEntries(c, 5, 6, rec.visualState == 2 ? face : kWhite);
      setEntries(c, 7, 10, dark);
      setEntries(c, 11, 12, kWhite);
    } else {
      // A disabled push button loses its bevel: two rings take the face and a plain dark outline
      // remains.
      setEntries(c, 1, 8, face);
      setEntries(c, 9, 12, dark);
    }
    DrawEdgeRings(rec);
  }
  finishShape(rec);
  DrawFocusIndicator(0xCC9999, true, true);
}

void ucButtH::PaintStyle4(PaintRecord& rec) {
  const ColorRef face = plainFace();
  PaintBackground(face, rec, TranslateSysColor(gradientColor_), hoverFaceColor_);
  if (rec.paintLevel == 0) {
    return;
  }
  DrawCaptionAndPicture(face, disabledTextColor(), value_, mode_ > 0);
  if (buttonShape_ <= 3) {
    raisedRing(rec, 2);
    DrawEdgeRings(rec);
  }
  finishShape(rec);
  DrawFocusIndicator(focusColor(face), value_, false);
}

void ucButtH::PaintStyle5(PaintRecord& rec) {
  const ColorRef face = plainFace();
  PaintBackground(face, rec, TranslateSysColor(gradientColor_), hoverFaceColor_);
  if (rec.paintLevel == 0) {
    return;
  }
  DrawCaptionAndPicture(face, disabledTextColor(), value_, mode_ > 0);
  if (buttonShape_ <= 3) {
    // Flat until the cursor is over it.
    if ((stateFlags_ & kCursorOver) || value_) {
      raisedRing(rec, 2);
    } else {
      setEntries(rec.edgeColors, 1, 12, kNone);
    }
    DrawEdgeRings(rec);
  }
  finishShape(rec);
  // Away from shape 0 the focus colour comes from ambientBackColor_ and not from the face, unless
  // a check or option button is set.
  const ColorRef focus =
      (buttonShape_ == 0 || (mode_ > 0 && value_)) ? kBlack : ShadeColor(ambientBackColor_, -32);
  DrawFocusIndicator(focus, value_, false);
}

void ucButtH::PaintStyle6(PaintRecord& rec) {
  const ColorRef face = plainFace();
  PaintBackground(face, rec, TranslateSysColor(gradientColor_), hoverFaceColor_);
  if (rec.paintLevel == 0) {
    return;
  }
  DrawCaptionAndPicture(face, disabledTextColor(), value_, mode_ > 0);
  if (buttonShape_ <= 3) {
    const ColorRef light = ShadeColor(0xDFDFDF, 8);
    // Replaces whatever state the record held, so being the default leaves no mark on these rings.
    rec.visualState = (checked() || pressedOver()) ? 1 : 0;
    const bool sunk = rec.visualState == 1;
    auto& c = rec.edgeColors;
    setEntries(c, 1, 4, kNone);
    for (int i : {5, 6, 9, 10}) {
      c[std::size_t(i)] = sunk ? kGrey : light;
    }
    for (int i : {7, 8, 11, 12}) {
      c[std::size_t(i)] = sunk ? light : kGrey;
    }
    DrawEdgeRings(rec);
  }
  finishShape(rec);
  DrawFocusIndicator(focusColor(face), value_, false);
}

void ucButtH::PaintStyle7(PaintRecord& rec) {
  const bool pushPressed = mode_ == 0 && pressedOver();
  ColorRef face = faceColor_;
  if (pushPressed) {
    face = pressedFaceColor_;
  }
  if (mode_ > 0 && value_) {
    face = checkedFaceColor_;
  }
  ColorRef gradientEnd;
  if (gradientMode_ != 0 && !value_) {
    gradientEnd = ShadeColor(TranslateSysColor(gradientColor_), 31);
    // With a gradient a pressed push button keeps its normal face. Without one both ends get the
    // same colour, which leaves a flat fill.
    if (pushPressed) {
      face = faceColor_;
    }
  } else {
    gradientEnd = face;
  }
  ColorRef text;
  if (pushPressed || value_) {
    // On a pressed or checked face the normal face colour serves as text colour; a disabled button
    // with its value set uses its own face darkened by 32.
    text = (!isEnabled() && value_) ? ShadeColor(face, -32, true) : faceColor_;
  } else if (isEnabled()) {
    text = TranslateSysColor(foreColor_);
  } else {
    text = mode_ == 0 ? kNone : kGrey;
  }
  PaintBackground(face, rec, gradientEnd, hoverFaceColor_);
  if (rec.paintLevel == 0) {
    return;
  }
  // A hover colour that follows the fore colour follows the caption colour of this look too.
  const ColorRef ownHoverFore = hoverForeColor_;
  const bool lent = hoverForeColor_ == foreColor_ || value_;
  if (lent) {
    // The member is replaced only around the caption call and restored straight after. The early
    // return above must stay ahead of this swap, and any exit added in between would leave the
    // wrong hover colour behind.
    hoverForeColor_ = text;
  }
  DrawCaptionAndPicture(face, text, value_, mode_ > 0);
  hoverForeColor_ = ownHoverFore;

  if (buttonShape_ <= 3) {
    if (checked()) {
      rec.visualState = value_ ? 2 : 0;
    }
    ColorRef f = face;
    ColorRef top = kWhite;
    ColorRef light = ShadeColor(f, 31, true);
    ColorRef dark = ShadeColor(f, -64, true);
    // Pressed rings start from grey, or from faceColor_ when there is a gradient, and not from the
    // pressed face. The inner left and top then turn darker than the right and bottom.
    if (rec.visualState == 2) {
      const ColorRef g = gradientMode_ != 0 ? faceColor_ : kGrey;
      f = g;
      top = ShadeColor(g, -32);
      light = ShadeColor(g, -64);
      dark = ShadeColor(g, -16);
    }
    auto& c = rec.edgeColors;
    setEntries(c, 1, 2, top);
    setEntries(c, 3, 4, f);
    setEntries(c, 5, 6, light);
    setEntries(c, 7, 8, dark);
    setEntries(c, 9, 12, kBlack);
    DrawEdgeRings(rec);
    const int w = width(), h = height();
    // Drawn over the finished rings to round the corners on straight sides only. The pixels one
    // step in from a corner turn black, and those further in continue the ring colours diagonally.
    if (bodyLeft_ == 0) {
      buffer_.setPixel(3, 3, top);
      buffer_.setPixel(1, h - 3, f);
      buffer_.setPixel(2, 2, light);
      buffer_.setPixel(1, h - 2, kBlack);
      buffer_.setPixel(1, 1, kBlack);
    }
    if (w == bodyRight_) {
      buffer_.setPixel(w - 4, h - 4, f);
      buffer_.setPixel(w - 3, 1, f);
      buffer_.setPixel(w - 3, h - 3, dark);
      buffer_.setPixel(w - 2, h - 2, kBlack);
      buffer_.setPixel(w - 2, 1, kBlack);
    }
  }
  finishShape(rec);
  // Passes the caller's own hover colour, not the text colour lent to the caption, and no colour
  // when nothing was lent.
  DrawFocusIndicator(lent ? ownHoverFore : kNone, value_, true);
}

}  // namespace controls
