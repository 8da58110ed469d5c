#pragma once

#include <vector>

namespace drop {

// What a key of the drop window does; the amount says how much (points, degrees, a factor, a
// Flip or ZOrder command, a scroll direction).
enum class ShapeKeyAction {
  Delete,
  EndDrop,
  CloseTips,
  SwitchTipsOpaque,
  SwitchTipsHidden,
  MoveVertically,
  MoveHorizontally,
  Flip,
  Rotate,
  ScaleWidth,
  ScaleHeight,
  ScaleWithAspect,
  ScrollVertically,
  ScrollHorizontally,
  CycleZoom,
  Copy,
  GroupLastTwo,
  Reorder,
  BeginArrowhead,
  EndArrowhead,
  ArrowheadWidth,
  ArrowheadLength,
};

struct ShapeKey {
  int keyCode;    // Windows virtual-key code
  bool ctrlOnly;  // the row matches only with Ctrl alone (mask exactly 2); others match any mask
  ShapeKeyAction action;
  double amount;
};

// The drop window's key table, Ctrl rows before the plain rows of the same keys.
const std::vector<ShapeKey>& shapeKeys();
// The group drop window's: delete, end, move, copy and group.
const std::vector<ShapeKey>& groupDropKeys();

// The first row of `table` that matches the key and the modifier mask (1 Shift, 2 Ctrl, 4 Alt);
// nothing for a key not in the table.
const ShapeKey* findShapeKey(const std::vector<ShapeKey>& table, int keyCode, int shift);

// The next arrowhead style after `style` (1 none to 6 oval, then none again), and the next width
// or length after `size` (1 to 3, then 1 again).
int nextArrowheadStyle(int style);
int nextArrowheadSize(int size);

// Word's zoom after key B: 100 gives 200, 200 gives 500, 500 gives 100; any other stays.
int nextZoom(int percent);

}  // namespace drop
