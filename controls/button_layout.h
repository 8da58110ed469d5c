#pragma once

#include <QSize>
#include <QString>

#include "controls/gdi_rect.h"
#include "controls/text_measurer.h"

namespace controls {

struct LayoutInput {
  int width = 0;  // client size in pixels
  int height = 0;
  int shape = 0;  // ButtonShape
  int bodyLeft = 0;
  int bodyRight = 0;
  QString caption;
  int captionStyle = 0;
  int captionAlign = 2;
  int pictureAlign = 0;
  int pictureSize = 16;  // PictureSizePx
  QSize picture;         // pixel size of the picture; empty without one
};

struct LayoutResult {
  Rect caption;
  Rect picture;
  bool reprepare = false;  // the picture box changed in a way that needs a new scaled copy
};

// Places caption and picture within the straight body of the button: a small picture (16-32)
// reserves room beside, above or below the caption; 40 fills the button and 48 is fitted to it,
// both under the caption. Both boxes keep a margin of 4 pixels (5 at the bottom).
LayoutResult LayoutButton(const LayoutInput& in, const TextMeasurer& measurer);

// The picture's size scaled by the smaller of the two ratios that fit it into the maximum
// (enlarging as well as reducing), each side rounded half to even. A picture without size, or a
// maximum below 1, gives 0 x 0.
QSize FitPictureSize(QSize picture, int maxWidth, int maxHeight);

}  // namespace controls
