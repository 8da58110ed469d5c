/*
 * Looks a key press up in an ordered table and returns the action of the first row that fits its
 * key, modifier mask and Caps Lock state. Where rows compete for a key under the same lock state,
 * those with an exact mask stand before the one for any mask, so reordering rows can change what a
 * key does. Directions come from a separate switch, so a new movement key must go both there and
 * into movementKeys().
 */
#include "coords/curve_keys.h"

#include <algorithm>

namespace coords {
namespace {

constexpr int kShift = 1;
constexpr int kCtrl = 2;

// Takes capitals only: a letter's virtual-key code equals the character code of its capital, so
// 'z' would name a different key.
int letter(char c) { return int(c); }
int digit(int d) { return '0' + d; }

std::vector<int> digits(int from, int to) {
  std::vector<int> keys;
  for (int d = from; d <= to; ++d) keys.push_back(digit(d));
  return keys;
}

const std::vector<int>& movementKeys() {
  static const std::vector<int> keys = {letter('W'), letter('S'), letter('A'), letter('D'),
                                        kKeyUp,      kKeyDown,    kKeyLeft,    kKeyRight};
  return keys;
}

}  // namespace

const std::vector<CurveKeyRow>& CurveKeyRows() {
  using C = CapsCondition;
  using A = CurveAction;
  static const std::vector<CurveKeyRow> rows = {
      {{letter('Z')}, C::Any, kCtrl, A::Undo},
      {{letter('Y')}, C::Any, kCtrl, A::Redo},
      {{kKeyEscape}, C::Any, kAnyModifiers, A::DeleteCurve},
      {digits(1, 8), C::On, kAnyModifiers, A::FlipOrTurn},
      {digits(1, 9), C::Off, kAnyModifiers, A::ChooseVertex},
      {{kKeyPlus}, C::Off, kAnyModifiers, A::NextVertex},
      {{kKeyMinus}, C::Off, kAnyModifiers, A::PreviousVertex},
      {movementKeys(), C::On, kCtrl, A::MoveShapeFine},
      {movementKeys(), C::Off, kCtrl, A::VertexStepFine},
      {movementKeys(), C::Off, kShift, A::VertexStepShift},
      {{digit(9), digit(0)}, C::On, kCtrl, A::ScaleDown90},
      {{digit(9), digit(0)}, C::On, kAnyModifiers, A::ScaleUp110},
      {{kKeyMinus, kKeyPlus}, C::On, kCtrl, A::ScaleDown98},
      {{kKeyMinus, kKeyPlus}, C::On, kAnyModifiers, A::ScaleUp102},
      {{kKeyBackspace}, C::On, kCtrl, A::GrowKeepingAspect},
      {{kKeyBackspace}, C::On, kAnyModifiers, A::ShrinkKeepingAspect},
      {movementKeys(), C::On, kAnyModifiers, A::MoveShape},
      {movementKeys(), C::Off, kAnyModifiers, A::VertexStep},
      {{letter('E')}, C::Off, kAnyModifiers, A::InsertVertex},
      {{letter('R')}, C::Off, kAnyModifiers, A::DeleteVertex},
      {{letter('C')}, C::Off, kAnyModifiers, A::SmoothVertex},
      {{letter('V')}, C::Off, kAnyModifiers, A::ToggleSegment},
      {{letter('P')}, C::Off, kAnyModifiers, A::MarkVertex},
      {{letter('F')}, C::Any, kAnyModifiers, A::CopyCurve},
  };
  return rows;
}

CurveAction MatchCurveKey(int key, int modifiers, const std::function<bool()>& capsLock) {
  for (const CurveKeyRow& row : CurveKeyRows()) {
    if (std::find(row.keys.begin(), row.keys.end(), key) == row.keys.end()) continue;
    // The whole mask must be equal: Ctrl+Shift is 3, which matches neither kCtrl (2) nor kShift
    // (1), so only rows for any mask can take it.
    if (row.modifiers != kAnyModifiers && row.modifiers != modifiers) continue;
    // Tested last, so a row ruled out by key or mask does not call capsLock(). Ctrl+A with the
    // lock off skips MoveShapeFine (false != true) and takes VertexStepFine.
    if (row.caps != CapsCondition::Any && capsLock() != (row.caps == CapsCondition::On)) continue;
    return row.action;
  }
  return CurveAction::None;
}

Direction MovementOf(int key) {
  switch (key) {
    case 'W':
    case kKeyUp:
      return {0, -1};
    case 'S':
    case kKeyDown:
      return {0, 1};
    case 'A':
    case kKeyLeft:
      return {-1, 0};
    case 'D':
    case kKeyRight:
      return {1, 0};
    default:
      // IsMovementKey() relies on this zero direction to tell other keys apart.
      return {};
  }
}

bool IsMovementKey(int key) {
  const Direction d = MovementOf(key);
  return d.dx != 0 || d.dy != 0;
}

}  // namespace coords
