#pragma once

#include <QtGlobal>
#include <algorithm>
#include <climits>

// Word stacks a paper's drawings by one number, whichever markup holds them: a DrawingML
// drawing's wp:anchor relativeHeight, and the z-index of one of the older markup (negative for a
// drawing behind the text, its size the same number). Word 2007 and later count up from this
// base; older papers count from 1. The model's z-order is that number less the base, so that
// drawings of both kinds stand in one order.
namespace word::docx {

constexpr qint64 kStackBase = 251658240;

// The model's z-order of a drawing Word stacks at `height` (a relativeHeight, or a z-index
// without its sign).
inline int zOrderOf(qint64 height) {
  const qint64 z = height >= kStackBase ? height - kStackBase : height;
  return int(std::clamp<qint64>(z, INT_MIN, INT_MAX));
}

// The number Word stacks a drawing of z-order `zOrder` at.
inline qint64 stackingOf(int zOrder) { return kStackBase + zOrder; }

}  // namespace word::docx
