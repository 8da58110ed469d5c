#include "platform/forms/grid_wheel.h"

#include <gtest/gtest.h>

namespace {

using forms::wheelTopRow;

TEST(GridWheelTest, ThreeRowsAMessageWithinTheDataRowsOfATenRowGrid) {
  constexpr int kRows = 10;  // the header and nine data rows
  const struct {
    int topRow, delta, expected;
  } cases[] = {
      {1, -120, 4},                // towards the user: on by three
      {4, -120, 7}, {8, -120, 9},  // not beyond the last row
      {9, -120, 9},                // at the bottom it stays
      {5, 0, 8},                   // no distance counts as towards the user
      {1, -240, 4},                // a fast spin still moves three
      {7, 120, 4},                 // away from the user: back by three
      {4, 120, 1},  {2, 120, 1},   // not above the first data row
      {1, 120, 1},                 // at the top it stays
      {9, 360, 6},
  };
  for (const auto& c : cases)
    EXPECT_EQ(wheelTopRow(c.topRow, kRows, c.delta), c.expected)
        << "top " << c.topRow << ", delta " << c.delta;
}

}  // namespace
