/*
 * Checks the edge rule on plain values, with no window or real cursor. A table takes both modes
 * through returning, staying and parking, and other modes through not moving, with a fresh tick
 * for each row so that nothing carries over. A second test changes the return place.
 */
#include "palettes/edge_auto_hide.h"

#include <gtest/gtest.h>

namespace palettes {
namespace {

// A palette 752 x 406 pixels at 15 twips a pixel.
constexpr int kWidth = 11280;
constexpr int kHeight = 6090;
// Mode 1: back at the left edge, its top at pixel 200 (its bottom at pixel 606).
constexpr WindowTwips kAtLeft{20, 3000, kWidth, kHeight};
constexpr WindowTwips kParkedLeft{kParkTwips, 3000, kWidth, kHeight};
// Mode 2: back at the top edge (its bottom at pixel 407.3), its left at pixel 200 (its right
// at pixel 952).
constexpr WindowTwips kAtTop{3000, 20, kWidth, kHeight};
// Its bottom is at (-50000 + 6090) / 15, about pixel -2927, so a cursor on the screen counts as
// below it and it stays parked until the top edge is touched.
constexpr WindowTwips kParkedTop{3000, kParkTwips, kWidth, kHeight};

// The rows sit on either side of the 50-pixel margin. In mode 1 the lower limit is 606 + 50 = 656,
// so 646 stays and 666 parks; in mode 2 the right limit is 952 + 50 = 1002, so 992 stays and 1012
// parks.
TEST(EdgeAutoHide, ReturnsAtItsEdgeAndParksWhenTheCursorLeaves) {
  const struct Case {
    const char* what;
    int mode;
    QPoint cursor;
    WindowTwips window;
    WindowTwips expected;
  } cases[] = {
      {"left edge 200 px above: back and parked again in the tick",
       1,
       {0, 0},
       kParkedLeft,
       kParkedLeft},
      {"left edge beside it: back", 1, {0, 400}, kParkedLeft, kAtLeft},
      {"left edge 40 px above: back", 1, {0, 160}, kParkedLeft, kAtLeft},
      {"inside it: stays", 1, {700, 400}, kAtLeft, kAtLeft},
      {"at its width from the screen edge: stays", 1, {752, 400}, kAtLeft, kAtLeft},
      {"one pixel past its width: parked, no margin", 1, {753, 400}, kAtLeft, kParkedLeft},
      {"40 px below it: stays", 1, {100, 646}, kAtLeft, kAtLeft},
      {"60 px below it: parked", 1, {100, 666}, kAtLeft, kParkedLeft},
      {"60 px above it: parked", 1, {100, 140}, kAtLeft, kParkedLeft},
      {"parked, cursor away from the edge: stays parked", 1, {300, 400}, kParkedLeft, kParkedLeft},
      {"top edge above it: back", 2, {300, 0}, kParkedTop, kAtTop},
      {"top edge left of it, however far: back", 2, {0, 0}, kParkedTop, kAtTop},
      {"top edge 60 px right of it: back and parked again", 2, {1012, 0}, kParkedTop, kParkedTop},
      {"far left of it: stays", 2, {0, 100}, kAtTop, kAtTop},
      {"40 px right of it: stays", 2, {992, 100}, kAtTop, kAtTop},
      {"60 px right of it: parked", 2, {1012, 100}, kAtTop, kParkedTop},
      {"40 px below it: stays", 2, {500, 447}, kAtTop, kAtTop},
      {"60 px below it: parked", 2, {500, 468}, kAtTop, kParkedTop},
      {"mode 0 at the edge: never moves", 0, {0, 0}, kParkedLeft, kParkedLeft},
      {"mode 0 far away: never moves", 0, {2000, 2000}, kAtLeft, kAtLeft},
      {"no mode at the edge: never moves", -1, {0, 0}, kParkedTop, kParkedTop},
      {"no mode far away: never moves", -1, {2000, 2000}, kAtTop, kAtTop},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EdgeTick tick;
    tick.mode = c.mode;
    tick.cursor = c.cursor;
    tick.window = c.window;
    // Read in mode 2 alone, where 3000 / 15 gives pixel 200.
    tick.frameLeftPixels = c.window.left / 15;
    // Has to equal the 20 in kAtLeft and kAtTop, the places expected after a return.
    tick.returnTwips = 20;
    const WindowTwips got = EdgeAutoHide(tick);
    EXPECT_EQ(got.left, c.expected.left);
    EXPECT_EQ(got.top, c.expected.top);
  }
}

// The return place is the palette's own.
TEST(EdgeAutoHide, ReturnsToThePalettesOwnPlace) {
  EdgeTick tick;
  tick.mode = 1;
  // Level with the palette, between pixels 200 and 606, so the same tick does not park it again.
  tick.cursor = {0, 400};
  tick.window = kParkedLeft;
  tick.returnTwips = 10;
  EXPECT_EQ(EdgeAutoHide(tick).left, 10);
}

}  // namespace
}  // namespace palettes
