#pragma once

#include <QString>
#include <optional>
#include <vector>

class QKeyEvent;

// Keys as the windows' handlers see them: Windows virtual-key codes, a modifier mask (1 Shift,
// 2 Ctrl, 4 Alt) and the sequence KeyDown, KeyPress (one per character typed), KeyUp. Qt's key
// events are translated here once; windows never read them directly.
namespace desktop {

enum ShiftMask { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };

struct KeyStroke {
  enum class Kind { KeyDown, KeyPress, KeyUp };
  Kind kind;
  // Virtual-key code for KeyDown and KeyUp; for KeyPress the character's code page 936 code
  // (KeyAscii), control codes included (Enter 13, Esc 27, Ctrl+P 16).
  int code;
  // The modifier mask; 0 for KeyPress.
  int shift;
  // KeyPress only: the character typed (empty for control codes).
  QString text;

  bool operator==(const KeyStroke&) const = default;
};

int shiftMaskOf(Qt::KeyboardModifiers modifiers);

// The virtual-key code of the physical key (United States layout), 0 when it has none.
int virtualKeyOf(const QKeyEvent& event);

// A key press: KeyDown, then a KeyPress for each character the key types. Alt with another key
// types nothing; Ctrl with a letter types its control code. The KeyDown of a modifier key
// carries its own bit in the mask.
std::vector<KeyStroke> translateKeyPress(const QKeyEvent& event);

// A key release: KeyUp, without the released modifier's bit. Auto-repeat releases give none.
std::optional<KeyStroke> translateKeyRelease(const QKeyEvent& event);

// Text committed by an input method: one KeyPress per character.
std::vector<KeyStroke> translateCommit(const QString& commitText);

}  // namespace desktop
