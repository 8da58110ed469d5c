/*
 * Runs MatchCurveKey() over a table of key presses, then checks the size of the row table and how
 * often Caps Lock is asked for one key. Lambdas answer for the lock, so the tests need neither a
 * keyboard nor a word processor. The masks come from the desktop key translation instead of plain
 * numbers, so a Ctrl or Shift bit that stops agreeing with the rows makes the tests fail.
 */
#include "coords/curve_keys.h"

#include <gtest/gtest.h>

#include "platform/desktop/key_translation.h"

namespace coords {
namespace {

using A = CurveAction;

using desktop::kAltMask;
using desktop::kCtrlMask;
using desktop::kShiftMask;

// One press with the lock state it meets; `what` is printed when the expectation fails, so it
// should name the key and whatever decides the case.
struct KeyCase {
  const char* what;
  int key;
  int modifiers;
  bool caps;
  CurveAction action;
};

// The first matching row wins: a row that asks for an exact mask lets any other mask fall
// through to the rows after it.
TEST(CurveKeysTest, KeyMaskAndCapsLockChooseTheFirstMatchingRow) {
  // Keys are repeated with another mask or lock state where rows compete: 9 gives ChooseVertex
  // with the lock off, ScaleUp110 with it on and ScaleDown90 with Ctrl added. The keypad cases
  // expect None because those codes differ from the number row: keypad 1 is 97, while '1' is 49.
  const KeyCase cases[] = {
      {"Ctrl+Z, Caps Lock on", 'Z', kCtrlMask, true, A::Undo},
      {"Ctrl+Z, Caps Lock off", 'Z', kCtrlMask, false, A::Undo},
      {"Ctrl+Y", 'Y', kCtrlMask, true, A::Redo},
      {"Z alone", 'Z', 0, false, A::None},
      {"Ctrl+Shift+Z", 'Z', kCtrlMask | kShiftMask, false, A::None},
      {"Esc with any mask", kKeyEscape, kAltMask, true, A::DeleteCurve},
      {"1, Caps Lock on", '1', 0, true, A::FlipOrTurn},
      {"8, Caps Lock on", '8', kShiftMask, true, A::FlipOrTurn},
      {"9, Caps Lock on", '9', 0, true, A::ScaleUp110},
      {"Ctrl+9, Caps Lock on", '9', kCtrlMask, true, A::ScaleDown90},
      {"Ctrl+9, Caps Lock off", '9', kCtrlMask, false, A::ChooseVertex},
      {"Shift+9, Caps Lock off", '9', kShiftMask, false, A::ChooseVertex},
      {"0, Caps Lock off", '0', 0, false, A::None},
      {"plus, Caps Lock off", kKeyPlus, 0, false, A::NextVertex},
      {"minus, Caps Lock off", kKeyMinus, kCtrlMask, false, A::PreviousVertex},
      {"Ctrl+minus, Caps Lock on", kKeyMinus, kCtrlMask, true, A::ScaleDown98},
      {"plus, Caps Lock on", kKeyPlus, 0, true, A::ScaleUp102},
      {"Ctrl+A, Caps Lock on", 'A', kCtrlMask, true, A::MoveShapeFine},
      {"Ctrl+A, Caps Lock off", 'A', kCtrlMask, false, A::VertexStepFine},
      {"Shift+W, Caps Lock on", 'W', kShiftMask, true, A::MoveShape},
      {"Shift+W, Caps Lock off", 'W', kShiftMask, false, A::VertexStepShift},
      {"Alt+W, Caps Lock off", 'W', kAltMask, false, A::VertexStep},
      {"Ctrl+Shift+W, Caps Lock off", 'W', kCtrlMask | kShiftMask, false, A::VertexStep},
      {"up arrow, Caps Lock on", kKeyUp, 0, true, A::MoveShape},
      {"Ctrl+Backspace, Caps Lock on", kKeyBackspace, kCtrlMask, true, A::GrowKeepingAspect},
      {"Backspace, Caps Lock on", kKeyBackspace, 0, true, A::ShrinkKeepingAspect},
      {"Backspace, Caps Lock off", kKeyBackspace, 0, false, A::None},
      {"E, Caps Lock off", 'E', 0, false, A::InsertVertex},
      {"E, Caps Lock on", 'E', 0, true, A::None},
      {"R", 'R', 0, false, A::DeleteVertex},
      {"C", 'C', 0, false, A::SmoothVertex},
      {"V", 'V', 0, false, A::ToggleSegment},
      {"P", 'P', 0, false, A::MarkVertex},
      {"F, Caps Lock on", 'F', 0, true, A::CopyCurve},
      {"F, Caps Lock off", 'F', kCtrlMask, false, A::CopyCurve},
      {"keypad 1", 97, 0, false, A::None},
      {"keypad 9, Caps Lock on", 105, 0, true, A::None},
      {"keypad plus", 107, 0, false, A::None},
      {"keypad minus", 109, 0, true, A::None},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(MatchCurveKey(c.key, c.modifiers, [&] { return c.caps; }), c.action) << c.what;
  }
}

TEST(CurveKeysTest, TheTableHasItsTwentyFourRowsAndCapsLockIsAskedAgainForEachRow) {
  // Adding or removing a row must change this number, and the row numbers named below may shift
  // with it.
  EXPECT_EQ(CurveKeyRows().size(), 24u);
  // S without modifiers: the masks rule out rows 8 to 10; rows 17 and 18 each ask.
  int asked = 0;
  EXPECT_EQ(MatchCurveKey('S', 0,
                          [&] {
                            // Answering false makes row 17 (MoveShape, lock on) fail and row 18
                            // (VertexStep, lock off) match, hence two calls.
                            ++asked;
                            return false;
                          }),
            A::VertexStep);
  EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace coords
