#pragma once

#include <QImage>

namespace palettes {

// A picture shrunk to fit a square of `pixels`, kept in proportion, in greys; its thin lines,
// which the shrinking fades, are drawn darker again. A smaller picture keeps its size.
QImage ShrinkToFit(const QImage& picture, int pixels);

}  // namespace palettes
