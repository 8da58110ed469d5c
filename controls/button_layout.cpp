/*
 * Works out where a button's caption and picture go. LayoutButton first finds the usable body of
 * the shape, then reserves room for a small picture, measures the caption and places it sideways.
 * Only then can it place a picture that hangs on the caption's edges, and centre both vertically.
 * Pictures above 32 reserve nothing and get their box in a last step, which replaces the one
 * worked out before.
 */
#include "controls/button_layout.h"

#include <algorithm>

#include "controls/caption_text.h"
#include "controls/shade_color.h"

namespace controls {

namespace {

struct Body {
  int x0;  // left start
  int r;   // right limit
  int a;   // available width
};

Body bodyOf(const LayoutInput& in) {
  const int w = in.width;
  // A slanted side gives a third of its slant back to the body. With bodyLeft 24 the body starts
  // at 24 - 8 + 3 = 19; with width 100 and bodyRight 76 it ends at 76 + 8 = 84.
  const int slantLeft = in.bodyLeft - in.bodyLeft / 3 + 3;
  const int slantRight = in.bodyRight + (w - in.bodyRight) / 3;
  switch (in.shape) {
    case 1:
      return {slantLeft, w, w - slantLeft};
    case 2:
      return {0, slantRight, slantRight};
    case 3:
      return {slantLeft, slantRight, slantRight - slantLeft};
    case 7:
    case 8:
      return {3, in.bodyRight - 3, in.bodyRight - 3};
    default:
      // The width comes from bodyRight even here, so callers must set it for plain shapes too;
      // left at 0 it would leave the caption no room.
      return {0, w, in.bodyRight};
  }
}

// Top at least 4, left at least x0 + 4, right at most r - 4, bottom at most H - 5.
Rect withMargins(Rect box, const Body& body, int height) {
  // Edges are only pulled inwards, so a box that is too large is cut and not shifted: a 16-pixel
  // picture at 3 to 19 in a height of 23 becomes 4 to 18.
  box.top = std::max(box.top, 4);
  box.left = std::max(box.left, body.x0 + 4);
  box.right = std::min(box.right, body.r - 4);
  box.bottom = std::min(box.bottom, height - 5);
  return box;
}

}  // namespace

QSize FitPictureSize(QSize picture, int maxWidth, int maxHeight) {
  // Keeps the divisions below from dividing by zero, and catches the negative maximum that a very
  // small button passes in.
  if (picture.width() <= 0 || picture.height() <= 0 || maxWidth < 1 || maxHeight < 1) {
    return {0, 0};
  }
  const double ratio =
      std::min(double(maxWidth) / picture.width(), double(maxHeight) / picture.height());
  return {nearestEven(picture.width() * ratio), nearestEven(picture.height() * ratio)};
}

LayoutResult LayoutButton(const LayoutInput& in, const TextMeasurer& measurer) {
  const int h = in.height;
  const int p = in.pictureSize;
  const bool hasPicture = !in.picture.isEmpty();
  const Body body = bodyOf(in);

  int padL = 0, padR = 0, padT = 0, padB = 0;
  if (hasPicture && p <= 32) {
    switch (in.pictureAlign) {
      case 0:
      case 1:
        padL = p;
        break;
      case 2:
      case 3:
        padR = p;
        break;
      case 4:
        padT = p;
        break;
      case 5:
        padB = p;
        break;
      default:
        break;
    }
  }
  // Only a picture beside the caption narrows the text: a body of 75 with a 16-pixel picture
  // leaves 75 - 8 - 16 = 51 pixels for word breaking.
  const bool sideReserve = padL > 0 || padR > 0;

  int tw = 0, th = 0;
  Rect caption;
  if (!in.caption.isEmpty()) {
    // Word breaking needs only the box's width; the text may run taller than the box.
    const QSize size =
        measureCaption(withLineBreaks(in.caption), body.a - 8 - (sideReserve ? p : 0), measurer);
    tw = size.width();
    th = size.height();
    // Added after measuring, so these styles do not change where lines break.
    if (in.captionStyle == 1 || in.captionStyle == 2) {
      tw += 2;
      th += 2;
    }
    int dx;
    switch (in.captionAlign) {
      case 0:
        dx = body.x0 + padL + 4 + (padL > 0 ? 4 : 0);
        break;
      case 1:
        dx = body.r - padR - 4 - tw - (padR > 0 ? 4 : 0);
        break;
      default:
        // Caption and picture are centred as one group with a gap of 4. For a body of 75, text of
        // 24 and a picture of 16, the group starts at (75 - 44) / 2 = 15 and the text at 35.
        if (padL > 0 && in.pictureAlign == 1) {
          dx = body.x0 + (body.a - (tw + padL + 4)) / 2 + padL + 4;
        } else if (padR > 0 && in.pictureAlign == 3) {
          dx = body.x0 + (body.a - (tw + padR + 4)) / 2;
        } else {
          dx = body.x0 + padL + (body.a - padL - padR - tw) / 2;
        }
        break;
    }
    caption = Rect{0, 0, tw, th}.moved(dx, 0);
  }

  Rect picture;
  if (!hasPicture) {
    caption = caption.moved(0, (h - th) / 2);
  } else {
    const bool noCaption = in.caption.isEmpty();
    switch (in.pictureAlign) {
      case 0:
        picture.left = body.x0 + 4;
        break;
      case 1:
        // Uses the caption's left edge, so the caption must already have its horizontal place.
        picture.left = noCaption ? body.x0 + 4 : caption.left - 4 - padL;
        break;
      case 2:
        picture.left = body.r - 4 - padR;
        break;
      case 3:
        picture.left = noCaption ? body.r - 4 - padR : caption.right + 4;
        break;
      case 4: {
        // Text and picture are centred as a stack; the offsets of 2 and 4 below then keep them
        // slightly apart.
        const int v = (h - (th + padT)) / 2;
        picture.top = v;
        caption = caption.moved(0, v + padT + 2);
        break;
      }
      case 5: {
        const int v = (h - (th + padB)) / 2;
        picture.top = v + th + 4;
        caption = caption.moved(0, v + 2);
        break;
      }
      default:
        break;
    }
    if (in.pictureAlign == 4 || in.pictureAlign == 5) {
      picture.left = body.x0 + (body.a - p) / 2;
    } else {
      caption = caption.moved(0, (h - th) / 2);
      picture.top = (h - p) / 2;
    }
    picture.right = picture.left + p;
    picture.bottom = picture.top + p;
  }

  LayoutResult result;
  result.caption = withMargins(caption, body, h);
  if (p <= 32) {
    result.picture = withMargins(picture, body, h);
  } else if (p == 40) {
    result.picture =
        in.shape == 6 ? Rect{1, 1, in.width - 1, h - 1} : Rect{3, 3, in.width - 3, h - 3};
    result.reprepare = true;
  } else if (in.shape == 7 || in.shape == 8) {
    result.picture = Rect{0, 0, in.width, h};
  } else if (hasPicture) {
    // Leaves 6 pixels on each side, so this box needs no further margins.
    const QSize fit = FitPictureSize(in.picture, body.a - 12, h - 12);
    const int left = body.x0 + (body.a - fit.width()) / 2;
    const int top = (h - fit.height()) / 2;
    result.picture = Rect{left, top, left + fit.width(), top + fit.height()};
    result.reprepare = true;
  }
  return result;
}

}  // namespace controls
