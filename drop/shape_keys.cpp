/*
 * Maps key codes and modifier masks to actions with an amount, and steps the values that some keys
 * cycle through. The two tables are plain data: findShapeKey scans the one it is given from the
 * top and the first match wins, so row order is part of the behaviour. The cycle functions keep no
 * state; each takes the current value and returns the next.
 */
#include "drop/shape_keys.h"

namespace drop {

const std::vector<ShapeKey>& shapeKeys() {
  using A = ShapeKeyAction;
  // A Ctrl row must stay above the plain row of its key, which matches Ctrl too and would hide it.
  // Growing and shrinking are not exact inverses: 100 by 1.1 and then by 0.9 gives 99. Backspace
  // runs opposite to the other scale keys, 0.95 plain and 1.05 with Ctrl alone.
  static const std::vector<ShapeKey> table = {
      {27, false, A::Delete, 0},
      {32, false, A::EndDrop, 0},
      {81, false, A::CloseTips, 0},
      {84, false, A::SwitchTipsOpaque, 0},
      {78, false, A::SwitchTipsHidden, 0},
      // Ctrl nudges.
      {87, true, A::MoveVertically, -0.25},
      {83, true, A::MoveVertically, 0.25},
      {65, true, A::MoveHorizontally, -0.25},
      {68, true, A::MoveHorizontally, 0.25},
      {38, true, A::MoveVertically, -0.25},
      {40, true, A::MoveVertically, 0.25},
      {37, true, A::MoveHorizontally, -0.25},
      {39, true, A::MoveHorizontally, 0.25},
      // Plain moves.
      {87, false, A::MoveVertically, -2.5},
      {83, false, A::MoveVertically, 2.5},
      {65, false, A::MoveHorizontally, -2.5},
      {68, false, A::MoveHorizontally, 2.5},
      {38, false, A::MoveVertically, -2.5},
      {40, false, A::MoveVertically, 2.5},
      {37, false, A::MoveHorizontally, -2.5},
      {39, false, A::MoveHorizontally, 2.5},
      // The top row of digits: flips and turns.
      {49, false, A::Flip, 0},
      {50, false, A::Flip, 1},
      {51, false, A::Rotate, -90},
      {52, false, A::Rotate, 90},
      {53, false, A::Rotate, -5},
      {54, false, A::Rotate, 5},
      {55, false, A::Rotate, -1},
      {56, false, A::Rotate, 1},
      // Scaling: Ctrl shrinks what the plain key grows.
      {57, true, A::ScaleWidth, 0.9},
      {48, true, A::ScaleHeight, 0.9},
      {57, false, A::ScaleWidth, 1.1},
      {48, false, A::ScaleHeight, 1.1},
      {189, true, A::ScaleWidth, 0.98},
      {187, true, A::ScaleHeight, 0.98},
      {189, false, A::ScaleWidth, 1.02},
      {187, false, A::ScaleHeight, 1.02},
      {8, true, A::ScaleWithAspect, 1.05},
      {8, false, A::ScaleWithAspect, 0.95},
      // Word's window.
      {88, false, A::ScrollVertically, 1},
      {67, false, A::ScrollVertically, -1},
      {90, false, A::ScrollHorizontally, -1},
      {86, false, A::ScrollHorizontally, 1},
      {66, false, A::CycleZoom, 0},
      // Copies, groups, order and arrowheads.
      {70, false, A::Copy, 0},
      {71, false, A::GroupLastTwo, 0},
      {69, false, A::Reorder, 1},
      {82, false, A::Reorder, 0},
      {188, false, A::BeginArrowhead, 0},
      {190, false, A::EndArrowhead, 0},
      {75, false, A::ArrowheadWidth, 0},
      {76, false, A::ArrowheadLength, 0},
  };
  return table;
}

const std::vector<ShapeKey>& groupDropKeys() {
  using A = ShapeKeyAction;
  // The digit, scale and scroll keys have no row here, so looking them up in this table gives
  // null.
  static const std::vector<ShapeKey> table = {
      {27, false, A::Delete, 0},
      {32, false, A::EndDrop, 0},
      {87, true, A::MoveVertically, -0.25},
      {38, true, A::MoveVertically, -0.25},
      {83, true, A::MoveVertically, 0.25},
      {40, true, A::MoveVertically, 0.25},
      {65, true, A::MoveHorizontally, -0.25},
      {37, true, A::MoveHorizontally, -0.25},
      {68, true, A::MoveHorizontally, 0.25},
      {39, true, A::MoveHorizontally, 0.25},
      {87, false, A::MoveVertically, -2.5},
      {38, false, A::MoveVertically, -2.5},
      {83, false, A::MoveVertically, 2.5},
      {40, false, A::MoveVertically, 2.5},
      {65, false, A::MoveHorizontally, -2.5},
      {37, false, A::MoveHorizontally, -2.5},
      {68, false, A::MoveHorizontally, 2.5},
      {39, false, A::MoveHorizontally, 2.5},
      {70, false, A::Copy, 0},
      {71, false, A::GroupLastTwo, 0},
  };
  return table;
}

// The result points into `table`, so it is valid only as long as that vector; the two tables above
// are static and const.
const ShapeKey* findShapeKey(const std::vector<ShapeKey>& table, int keyCode, int shift) {
  for (const ShapeKey& key : table) {
    // Mask 3 (Ctrl+Shift) fails the test for 2, so key 87 passes over its -0.25 row and stops at
    // -2.5.
    if (key.keyCode == keyCode && (!key.ctrlOnly || shift == 2)) return &key;
  }
  return nullptr;
}

// The wrap happens at 6 alone; 0 simply steps up to 1.
int nextArrowheadStyle(int style) { return style + 1 == 7 ? 1 : style + 1; }

int nextArrowheadSize(int size) { return size + 1 == 4 ? 1 : size + 1; }

int nextZoom(int percent) {
  switch (percent) {
    case 100:
      return 200;
    case 200:
      return 500;
    case 500:
      return 100;
    // A zoom such as 75 stays put until something else sets it to 100, 200 or 500.
    default:
      return percent;
  }
}

}  // namespace drop
