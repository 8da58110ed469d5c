/*
 * Builds a two-colour gradient as solid bands. gradientBands picks the axis and band width, gets
 * one colour per band from BuildGradientTable and pairs them up, reading the table backwards for
 * modes 2 and 4.
 */
#include "controls/gradient.h"

#include <algorithm>
#include <cmath>

namespace controls {

namespace {

// A full green or blue channel scales to 256 (0xFF00 / 255), which would carry into the next byte
// when the colour is packed.
float clampChannel(float v) { return std::clamp(v, 0.0f, 255.0f); }

}  // namespace

std::vector<ColorRef> BuildGradientTable(int n, ColorRef a, ColorRef b) {
  std::vector<ColorRef> table;
  if (n <= 0) {
    return table;
  }
  // The first colour goes in unchanged; only later entries pass through the float steps.
  table.push_back(a);
  if (n == 1) {
    return table;  // one band: no steps to divide into
  }
  float r = float(a & 0xFF);
  float g = float(a & 0xFF00) / 255.0f;
  float bl = float(a & 0xFF0000) / 65280.0f;
  const int endR = int(b & 0xFF);
  const int endG = nearestEven((b & 0xFF00) / 255.0);
  const int endB = nearestEven((b & 0xFF0000) / 65280.0);
  const float steps = float(n - 1);
  const float stepR = (float(endR) - r) / steps;
  const float stepG = (float(endG) - g) / steps;
  const float stepB = (float(endB) - bl) / steps;
  for (int i = 1; i < n; ++i) {
    r = clampChannel(r + stepR);
    g = clampChannel(g + stepG);
    bl = clampChannel(bl + stepB);
    table.push_back(ColorRef(std::floor(g)) * 256 + ColorRef(std::floor(r)) +
                    ColorRef(std::floor(bl)) * 65536);
  }
  return table;
}

std::vector<GradientBand> gradientBands(int mode, QSize size, ColorRef a, ColorRef b,
                                        QSize screenPixels) {
  const bool across = mode == 1 || mode == 2;
  const int length = across ? size.width() : size.height();
  const int screenLength = across ? screenPixels.width() : screenPixels.height();
  // Must come before the division by length below.
  if (mode < 1 || mode > 4 || length <= 0 || size.isEmpty()) {
    return {};
  }
  // Integer division: on a 1000-pixel screen a length of 250 gives 4 and 1-pixel bands, 251 gives
  // 3 and 2-pixel bands.
  const int s = screenLength / length > 3 ? 1 : 2;
  const int n = std::max(1, length / s);
  const std::vector<ColorRef> table = BuildGradientTable(n, a, b);
  const bool reversed = mode == 2 || mode == 4;
  std::vector<GradientBand> bands;
  for (int k = 0; k < n; ++k) {
    const int start = k * s;
    // The last band takes the remainder: length 5 in steps of 2 gives bands of 2 and 3.
    const int extent = k == n - 1 ? length - start : s;
    const QRect rect =
        across ? QRect(start, 0, extent, size.height()) : QRect(0, start, size.width(), extent);
    bands.push_back({rect, table[std::size_t(reversed ? n - 1 - k : k)]});
  }
  return bands;
}

}  // namespace controls
