/*
 * Shifts a grid's top row by a fixed step, clamped at the end it moves towards.
 */
#include "platform/forms/grid_wheel.h"

#include <algorithm>

namespace forms {

int wheelTopRow(int topRow, int rows, int delta) {
  constexpr int kRowsPerMessage = 3;
  if (delta <= 0) return std::min(topRow + kRowsPerMessage, rows - 1);
  return std::max(topRow - kRowsPerMessage, 1);
}

}  // namespace forms
