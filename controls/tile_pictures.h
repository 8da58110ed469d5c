#pragma once

#include <QImage>

namespace controls {

// The 16 x 15 badge of a text-wrapping type: 0 square, 1 tight, 2 through, 3 in front of text,
// 4 top and bottom, 7 in line with text. Other numbers have no badge (a null image).
QImage wrapBadge(int wrapType);

// The 16 x 16 picture a tile shows before it is given one.
QImage defaultTileIcon();

}  // namespace controls
