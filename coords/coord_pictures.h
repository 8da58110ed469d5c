#pragma once

#include <QImage>

namespace coords {

// The coordinate window's pictures, drawn in black on white like the systems they stand for.

// Type button `index` (0 to 9): 0 axes meeting at the lower left, 1 the same over a grid,
// 2 crossing axes, 3 crossing axes over a grid, 4 X along the bottom and Y in the middle, 5 Y
// along the left and X in the middle, 6 X along the top and Y pointing down, 7 an X axis
// alone, 8 a Y axis alone, 9 a wave (the line palette).
QImage TypeButtonPicture(int index);
// Arrowhead style `index` (0 to 7) on a short line: 0 none, 1 triangle, 2 open, 3 stealth,
// 4 diamond, 5 oval, 6 and 7 grey double arrows.
QImage ArrowheadPicture(int index);
// The legend's axes, `width` × `height` pixels: X pointing right, Y pointing up, Y pointing down.
QImage XAxisPicture(int width, int height);
QImage YAxisPicture(int width, int height);
QImage YAxisDownPicture(int width, int height);
// The dashed grid behind the first quadrant of type 1, in cells of `cell` pixels.
QImage GridPicture(int width, int height, QSize cell);
// The neutral arrow shown while the axes share one arrowhead.
QImage NeutralArrowPicture();
// The curve panel's lock, open and shut.
QImage UnlockedPicture();
QImage LockedPicture();
// The pick button (an arrow onto a curve) and the delete button (a curve struck out).
QImage PickCurvePicture();
QImage DeleteCurvePicture();
// The base-line element: an orange round button with a line across; and what hangs at the
// pointer while base lines are dropped, and the tiles of the fixed base lines: a line through
// that many vertices.
QImage BaseLineButtonPicture();
QImage BaseLinePicture(int vertices);
// Key legend `index` (0 to 19): the key caps E, R, C, P, V; the arrows up, down, left, right;
// the digits 1 to 8; "9 -", "0 +" and Backspace.
QImage KeyLegendPicture(int index);
// The Caps Lock key cap beside the legend.
QImage CapsLockKeyPicture();

}  // namespace coords
