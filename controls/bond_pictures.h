#pragma once

#include <QImage>
#include <QRect>

#include "controls/bond_variants.h"

namespace controls {

// Twips (15 a pixel) to whole pixels.
int twipsToPixels(int twips);
QRect twipsToPixels(QRect twips);

// The picture of bond order 1-3 of a variant, drawn at its size in pixels: one, two or three
// black lines one pixel wide and two pixels apart, on light grey (on white for the variants
// with a white ground); a panel holds as many copies of one line.
QImage bondPicture(const BondVariant& variant, int order);

}  // namespace controls
