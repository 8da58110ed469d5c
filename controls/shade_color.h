#pragma once

#include "platform/desktop/sys_color.h"

namespace controls {

using desktop::ColorRef;

// "No colour": a colour argument that draws nothing. Real colours are RGB (below 0x1000000).
constexpr ColorRef kNoColor = 0xFFFFFFFF;
inline bool isNoColor(ColorRef c) { return (c & 0x80000000u) != 0; }

// Rounds to the nearest integer, halves to even.
int nearestEven(double value);

// Lightens (positive amount) or darkens a colour by moving each channel by the amount, clamped
// to 0-255. Green and blue are read with divisors 255 and 65280, so they come out up to one
// step high; the button colours are built on that. With proportional blue, blue moves by
// amount/192 of its own value instead.
ColorRef ShadeColor(ColorRef color, int amount, bool proportionalBlue = false);

}  // namespace controls
