#pragma once

#include <functional>
#include <vector>

namespace coords {

// What a key does to the current curve, in the order the keys are tested.
enum class CurveAction {
  None,
  Undo,
  Redo,
  DeleteCurve,
  FlipOrTurn,    // the digit picks the flip or turn
  ChooseVertex,  // the digit is the vertex
  NextVertex,
  PreviousVertex,
  MoveShapeFine,    // 0.25 pt
  VertexStepFine,   // 0.5 pt
  VertexStepShift,  // 1.5 pt
  ScaleDown90,      // 9 width, 0 height
  ScaleUp110,
  ScaleDown98,  // minus width, plus height
  ScaleUp102,
  GrowKeepingAspect,    // width × 1.05
  ShrinkKeepingAspect,  // width × 0.95
  MoveShape,            // 2.5 pt
  VertexStep,           // 5 pt
  InsertVertex,
  DeleteVertex,
  SmoothVertex,
  ToggleSegment,
  MarkVertex,
  CopyCurve,
};

// Whether a row asks for Caps Lock on, off, or does not look at it.
enum class CapsCondition { Any, On, Off };
// A modifier mask that a row does not look at.
constexpr int kAnyModifiers = -1;

struct CurveKeyRow {
  std::vector<int> keys;  // virtual-key codes
  CapsCondition caps;
  int modifiers;  // exactly this mask (1 Shift, 2 Ctrl, 4 Alt), or kAnyModifiers
  CurveAction action;
};

// Virtual-key codes the table names beside letters and digits.
enum CurveKeyCode {
  kKeyBackspace = 8,
  kKeyEscape = 27,
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyDown = 40,
  kKeyPlus = 187,
  kKeyMinus = 189,
};

// The 24 rows in the order they are tried.
const std::vector<CurveKeyRow>& CurveKeyRows();

// The first row that matches the key and the modifier mask; `capsLock` is asked afresh for every
// row that looks at Caps Lock. None when no row matches.
CurveAction MatchCurveKey(int key, int modifiers, const std::function<bool()>& capsLock);

// Movement keys: W and up, S and down, A and left, D and right. The step's direction as
// (-1, 0, 1) in x and y, y growing downwards; (0, 0) for any other key.
struct Direction {
  int dx = 0;
  int dy = 0;
};
Direction MovementOf(int key);
bool IsMovementKey(int key);

}  // namespace coords
