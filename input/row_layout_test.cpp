#include "input/row_layout.h"

#include <gtest/gtest.h>

namespace input {
namespace {

// The row for a width: the line 2110 twips narrower than the window, the buttons 60 after it,
// the right-hand strip after the panel, the status strip centred over the line.
TEST(RowLayoutTest, TheRowFollowsTheWidth) {
  const struct {
    int width;
    RowLayout row;
  } cases[] = {
      {8000, {7910, 5890, 6415, 7955, 5890, 72, 8000, 7500}},
      {11520, {11430, 9410, 9935, 11475, 9410, 1832, 11520, 11020}},
      {6020, {5930, 3910, 4435, 5975, 3910, -917, 6020, 5520}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    const RowLayout row = rowLayoutFor(c.width);
    EXPECT_EQ(row.frame2Width, c.row.frame2Width);
    EXPECT_EQ(row.text1Width, c.row.text1Width);
    EXPECT_EQ(row.frame3Left, c.row.frame3Left);
    EXPECT_EQ(row.frameLeftLeft, c.row.frameLeftLeft);
    EXPECT_EQ(row.picture1Width, c.row.picture1Width);
    EXPECT_EQ(row.frame4Left, c.row.frame4Left);
    EXPECT_EQ(row.fcsframeWidth, c.row.fcsframeWidth);
    EXPECT_EQ(row.image1Left, c.row.image1Left);
  }
}

}  // namespace
}  // namespace input
