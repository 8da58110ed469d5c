#pragma once

#include <QPoint>
#include <array>

namespace controls {

// The 16 corner points of the three edge rings of a rectangular or slanted button: points 0-4
// the inner ring (2 pixels in), 5-9 the middle ring (1 pixel in), 10-14 the outer ring on the
// edge, and 15 the bottom-right corner. Each ring runs up the left side, along the top, down the
// right side and back along the bottom. bodyLeft and bodyRight bound the straight body.
std::array<QPoint, 16> edgeRingPoints(int shape, int width, int height, int bodyLeft,
                                      int bodyRight);

}  // namespace controls
