/*
 * Shades a colour channel by channel, red in the low byte, clamping only the final sums.
 */
#include "controls/shade_color.h"

#include <algorithm>
#include <cmath>

namespace controls {

int nearestEven(double value) { return int(std::nearbyint(value)); }

ColorRef ShadeColor(ColorRef color, int amount, bool proportionalBlue) {
  const int r = int(color & 0xFF) + amount;
  const int g = nearestEven((color & 0xFF00) / 255.0 + amount);
  int b;
  if (proportionalBlue) {
    const int b0 = nearestEven((color & 0xFF0000) / 65280.0);
    // For 0xFF0000 and -64, b0 is 256 and -16384 / 192 truncates to -85, giving 171.
    b = b0 + (amount * b0) / 192;
  } else {
    b = nearestEven((color & 0xFF0000) / 65280.0 + amount);
  }
  return desktop::rgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

}  // namespace controls
