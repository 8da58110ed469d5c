/*
 * Turns Qt key events into KeyStroke sequences. virtualKeyOf finds the key's code by trying the
 * keypad, letters and digits, the function keys and then the symbols; translateKeyPress puts that
 * code in a KeyDown and adds the KeyPress strokes the key types, while translateKeyRelease makes
 * the KeyUp. Input method text takes its own path through translateCommit and yields KeyPress
 * strokes alone. There is no state between calls, so each event is translated from its own
 * contents.
 */
#include "platform/desktop/key_translation.h"

#include <QKeyEvent>

#include "platform/desktop/cp936.h"

namespace desktop {

namespace {

// Punctuation and shifted digits map to the key that types them on the United States layout.
int symbolKey(int key) {
  // Both characters of a punctuation key share one code: Key_Period and Key_Greater give 190. A
  // shifted digit gives its digit, so Key_At gives '2', which is 50.
  switch (key) {
    case Qt::Key_ParenRight:
      return '0';
    case Qt::Key_Exclam:
      return '1';
    case Qt::Key_At:
      return '2';
    case Qt::Key_NumberSign:
      return '3';
    case Qt::Key_Dollar:
      return '4';
    case Qt::Key_Percent:
      return '5';
    case Qt::Key_AsciiCircum:
      return '6';
    case Qt::Key_Ampersand:
      return '7';
    case Qt::Key_Asterisk:
      return '8';
    case Qt::Key_ParenLeft:
      return '9';
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
      return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
      return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less:
      return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
      return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater:
      return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question:
      return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
      return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
      return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
      return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
      return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
      return 222;
    default:
      return 0;
  }
}

// Keypad 5 gives 96 + 5 = 101. A result of 0 sends virtualKeyOf on to the general tables, which is
// how the keypad's Enter becomes 13.
int keypadKey(int key) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    return 96 + (key - Qt::Key_0);
  }
  switch (key) {
    case Qt::Key_Asterisk:
      return 106;
    case Qt::Key_Plus:
      return 107;
    case Qt::Key_Minus:
      return 109;
    case Qt::Key_Period:
    case Qt::Key_Comma:
      return 110;
    case Qt::Key_Slash:
      return 111;
    default:
      return 0;
  }
}

int functionKey(int key) {
  switch (key) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return 9;
    case Qt::Key_Clear:
      return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
      return 18;
    case Qt::Key_Pause:
      return 19;
    case Qt::Key_CapsLock:
      return 20;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Print:
      return 44;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    case Qt::Key_Meta:
      return 91;
    case Qt::Key_Menu:
      return 93;
    case Qt::Key_NumLock:
      return 144;
    case Qt::Key_ScrollLock:
      return 145;
    default:
      break;
  }
  // Qt numbers F1 to F24 consecutively, so F9 gives 112 + 8 = 120.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
    return 112 + (key - Qt::Key_F1);
  }
  return 0;
}

int modifierBit(int key) {
  switch (key) {
    case Qt::Key_Shift:
      return kShiftMask;
    case Qt::Key_Control:
      return kCtrlMask;
    case Qt::Key_Alt:
      return kAltMask;
    default:
      return 0;
  }
}

// The control code that Ctrl with the key types, or nullopt when it types nothing.
std::optional<int> controlCode(int vk) {
  // Ctrl+P: 80 - 65 + 1 = 16.
  if (vk >= 'A' && vk <= 'Z') {
    return vk - 'A' + 1;
  }
  switch (vk) {
    case 219:  // [
      return 27;
    case 220:  // backslash
      return 28;
    case 221:  // ]
      return 29;
    case 13:
      return 10;
    case 8:
      return 127;
    default:
      return std::nullopt;
  }
}

// Goes through UCS-4 so that a character outside the basic plane becomes a whole surrogate pair.
QString textOf(uint codePoint) {
  const char32_t ch = codePoint;
  return QString::fromUcs4(&ch, 1);
}

KeyStroke keyPress(int code, QString text = {}) {
  return {KeyStroke::Kind::KeyPress, code, 0, std::move(text)};
}

}  // namespace

int shiftMaskOf(Qt::KeyboardModifiers modifiers) {
  int mask = 0;
  if (modifiers & Qt::ShiftModifier) {
    mask |= kShiftMask;
  }
  if (modifiers & Qt::ControlModifier) {
    mask |= kCtrlMask;
  }
  if (modifiers & Qt::AltModifier) {
    mask |= kAltMask;
  }
  return mask;
}

int virtualKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  // The keypad has to come first: Qt reports keypad 5 as Key_5, which the digit test below would
  // return as 53 instead of 101.
  if (event.modifiers() & Qt::KeypadModifier) {
    if (const int vk = keypadKey(key)) {
      return vk;
    }
  }
  if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) {
    return key;  // Qt's codes for these are their ASCII capitals and digits, as the keys' codes
  }
  if (const int vk = functionKey(key)) {
    return vk;
  }
  return symbolKey(key);
}

std::vector<KeyStroke> translateKeyPress(const QKeyEvent& event) {
  const int vk = virtualKeyOf(event);
  // The modifier's own bit is added here because the event for pressing Shift may not list Shift
  // among its modifiers yet.
  const int mask = shiftMaskOf(event.modifiers()) | modifierBit(event.key());
  std::vector<KeyStroke> strokes;
  // A key without a code gives no KeyDown but can still type: a full-width plus arrives as
  // Key_unknown with text.
  if (vk != 0) {
    strokes.push_back({KeyStroke::Kind::KeyDown, vk, mask, {}});
  }
  // Must stand before the Ctrl branch: Ctrl+Alt+M has mask 6 and types nothing, whereas the branch
  // below would give it control code 13.
  if (modifierBit(event.key()) || (mask & kAltMask)) {
    return strokes;
  }
  if (mask & kCtrlMask) {
    // Worked out from the key and not from the event's text, which may be empty, as for Ctrl+U.
    // Ctrl+slash has no control code and ends with its KeyDown.
    if (const std::optional<int> code = controlCode(vk)) {
      strokes.push_back(keyPress(*code));
    }
    return strokes;
  }
  // Backspace, Tab, Enter and Esc type control codes, which the filter on the text below would
  // drop, so their KeyPress comes from the key code.
  switch (vk) {
    case 8:
    case 9:
    case 13:
    case 27:
      strokes.push_back(keyPress(vk));
      return strokes;
    default:
      break;
  }
  const QList<uint> codePoints = event.text().toUcs4();
  for (uint ch : codePoints) {
    // Drops control characters that come as text, such as the 0x7F that Delete carries; Delete
    // therefore gives only a KeyDown.
    if (ch >= 0x20 && ch != 0x7F) {
      strokes.push_back(keyPress(cp936Code(char32_t(ch)), textOf(ch)));
    }
  }
  return strokes;
}

std::optional<KeyStroke> translateKeyRelease(const QKeyEvent& event) {
  const int vk = virtualKeyOf(event);
  if (vk == 0 || event.isAutoRepeat()) {
    return std::nullopt;
  }
  // Qt may still list the released modifier, so its bit is cleared: releasing Ctrl with Alt held
  // turns mask 6 into 4.
  const int mask = shiftMaskOf(event.modifiers()) & ~modifierBit(event.key());
  return KeyStroke{KeyStroke::Kind::KeyUp, vk, mask, {}};
}

std::vector<KeyStroke> translateCommit(const QString& commitText) {
  std::vector<KeyStroke> strokes;
  const QList<uint> codePoints = commitText.toUcs4();
  for (uint ch : codePoints) {
    // Unlike typed text, committed text is not filtered: each code point becomes a stroke, and an
    // empty commit gives an empty list.
    strokes.push_back(keyPress(cp936Code(char32_t(ch)), textOf(ch)));
  }
  return strokes;
}

}  // namespace desktop
