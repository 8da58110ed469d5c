#pragma once

#include <QRect>
#include <QSize>
#include <vector>

#include "controls/shade_color.h"

namespace controls {

// n colours from a to b, a first; channels advance in single precision and are truncated.
std::vector<ColorRef> BuildGradientTable(int n, ColorRef a, ColorRef b);

struct GradientBand {
  QRect rect;
  ColorRef color;
};

// The solid bands that paint a two-colour gradient over a control of the given size.
// Mode 1: a at the left, 2: a at the right, 3: a at the top, 4: a at the bottom; other modes
// give no bands. Bands are 1 pixel wide, or 2 when the control spans more than a third of the
// screen in that direction; the last band reaches the control's edge, so every pixel is covered
// whatever the size.
std::vector<GradientBand> gradientBands(int mode, QSize size, ColorRef a, ColorRef b,
                                        QSize screenPixels);

}  // namespace controls
