/*
 * Computes the corner points of a button's edge rings from its shape, size and body bounds.
 */
#include "controls/edge_rings.h"

namespace controls {

std::array<QPoint, 16> edgeRingPoints(int shape, int w, int h, int l, int r) {
  // Used as 0 or 1 factors, so one table serves all shapes: at l = 24 the first x is 26 unslanted
  // and 22 slanted.
  const int a = (shape == 1 || shape == 3) ? 1 : 0;  // left side slanted
  const int b = (shape == 2 || shape == 3) ? 1 : 0;  // right side slanted
  return {{
      {l + 2 - 4 * a, h - 3},
      {2 + 2 * a, 2},
      {r - 3 + 3 * b, 2},
      {w - 3 - 3 * b, h - 3},
      {l + 1 - 4 * a, h - 3},
      {l + 1 - 3 * a, h - 2},
      {1 + a, 1},
      {r - 2 + 2 * b, 1},
      {w - 2 - 2 * b, h - 2},
      {l - 4 * a, h - 2},
      {l - a, h - 1},
      {0, 0},
      {r - 1 + b, 0},
      {w - 1, h - 1 - b},
      {l - 1 - 2 * a, h - 1},
      {w - 1, h - 1},
  }};
}

}  // namespace controls
