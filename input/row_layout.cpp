/*
 * Derives the row's layout from the window width alone; later fields build on earlier ones, so the
 * order of the assignments matters.
 */
#include "input/row_layout.h"

namespace input {

RowLayout rowLayoutFor(int width) {
  RowLayout row;
  row.frame2Width = width - 90;
  row.text1Width = width - 2110;
  // At a width of 8000 the line is 5890 wide, so this is 465 + 5890 + 60 = 6415.
  row.frame3Left = kText1Left + row.text1Width + 60;
  row.frameLeftLeft = kFrame2Left + row.frame2Width;
  row.picture1Width = row.text1Width;
  row.frame4Left = (row.picture1Width - kFrame4Width) / 2;
  row.fcsframeWidth = width;
  row.image1Left = width - 500;
  return row;
}

}  // namespace input
