#pragma once

#include <QPoint>

namespace palettes {

// Where a parked palette waits, beyond the left or the top screen edge (twips).
constexpr int kParkTwips = -50000;
// How often the palette checks the cursor against its edge.
constexpr int kEdgeTickMs = 100;
// The slack round the palette's vertical span (and, for the top edge, right of it) within
// which the cursor keeps it out (pixels).
constexpr int kEdgeMarginPixels = 50;

// A window's place and size in screen twips.
struct WindowTwips {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  bool operator==(const WindowTwips&) const = default;
};

// One tick of the edge auto-hide, as data.
struct EdgeTick {
  int mode = 0;             // the hide mode: 1 left edge, 2 top edge; others never move
  QPoint cursor;            // screen pixels
  WindowTwips window;       // the palette now
  int frameLeftPixels = 0;  // the window's left as the window system has it, read before any move
  int twipsPerPixelX = 15;
  int twipsPerPixelY = 15;
  int returnTwips = 10;  // where a palette comes back to from its edge
};

// The palette's place after the tick. The cursor on the edge brings the palette back; the
// cursor away from it (mode 1: right of the window's width measured from the screen's edge, or
// more than the margin above or below it; mode 2: more than the margin right of it, above or
// below it) parks it again, in the same tick, so touching the edge brings the palette back
// only beside it.
WindowTwips EdgeAutoHide(const EdgeTick& tick);

}  // namespace palettes
