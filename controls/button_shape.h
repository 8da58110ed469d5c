#pragma once

#include <QRegion>
#include <QSize>

namespace controls {

// The outline of a button's window for the rectangular, slanted and elliptic shapes (0-6), and
// the straight part of its body between bodyLeft and bodyRight.
struct ShapeOutline {
  QRegion region;  // the window region; it may reach one pixel past the right and bottom edge
  QRegion inner;   // 1 pixel inside the outline (ellipses only)
  QRegion inner2;  // 2 pixels inside (ellipses only)
  int bodyLeft = 0;
  int bodyRight = 0;
};

// How far a slanted edge leans over the button's height.
int slantOf(int height);

// The width a slanted button needs so that its straight part is at least 5 pixels wide:
// the given width, grown in steps of 5.
int widenedForSlant(int width, int height);

// The corner pixels or triangles that a look cuts from the left and right sides of its outline.
QRegion cornerCuts(int style, bool enabled, QSize size, bool leftSide, bool rightSide);

// The outline of a shape 0-6 button of the given look and size (already widened for slants).
ShapeOutline shapeOutline(int shape, int style, bool enabled, QSize size);

// The pixels of a region that touch its outside: a frame one pixel wide along its inner edge.
QRegion frameOf(const QRegion& region);

}  // namespace controls
