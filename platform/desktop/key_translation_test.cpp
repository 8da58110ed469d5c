/*
 * Feeds hand-built QKeyEvents and committed strings to the translation functions and compares the
 * strokes that come out. Presses go through a table of named cases, with the function keys in a
 * loop of their own; releases and input method text follow. Lists of strokes are compared as text
 * through describe, single releases directly as KeyStroke values.
 */
#include "platform/desktop/key_translation.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

namespace {

using namespace Qt::StringLiterals;
using desktop::KeyStroke;
using Kind = KeyStroke::Kind;

// A KeyDown never carries text; the character belongs to the KeyPress after it.
KeyStroke down(int vk, int shift) { return {Kind::KeyDown, vk, shift, {}}; }
// The mask of a KeyPress is 0 even when Shift was held, and control codes leave the text empty.
KeyStroke press(int code, QString text = {}) { return {Kind::KeyPress, code, 0, text}; }

// Writes every field of each stroke in order, so equal strings mean equal lists and a failure can
// be read. Shift+period begins with "Down(190,1,'') ".
std::string describe(const std::vector<KeyStroke>& strokes) {
  std::string out;
  for (const KeyStroke& s : strokes) {
    const char* kind = s.kind == Kind::KeyDown ? "Down" : s.kind == Kind::KeyPress ? "Press" : "Up";
    out += std::string(kind) + "(" + std::to_string(s.code) + "," + std::to_string(s.shift) + ",'" +
           s.text.toStdString() + "') ";
  }
  return out;
}

TEST(KeyTranslationTest, KeyPressesBecomeKeyDownAndTheirCharacters) {
  // Keys are given as Qt reports them with Shift applied: Shift+period comes as Key_Greater, and
  // the expected KeyDown holds the code 190 of the physical key, while the KeyPress holds 62, the
  // character's own code. Cases that list only a down stroke check that nothing is typed, even
  // where the event carries text, as with Alt+X and Delete.
  const struct {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    std::vector<KeyStroke> expected;
  } cases[] = {
      {"Shift+period",
       Qt::Key_Greater,
       Qt::ShiftModifier,
       u">"_s,
       {down(190, 1), press(62, u">"_s)}},
      {"Shift+comma", Qt::Key_Less, Qt::ShiftModifier, u"<"_s, {down(188, 1), press(60, u"<"_s)}},
      {"letter", Qt::Key_A, Qt::NoModifier, u"a"_s, {down(65, 0), press(97, u"a"_s)}},
      {"Alt+letter", Qt::Key_X, Qt::AltModifier, u"x"_s, {down(88, 4)}},
      {"Alt+period", Qt::Key_Period, Qt::AltModifier, u"."_s, {down(190, 4)}},
      {"Ctrl+Alt+M", Qt::Key_M, Qt::ControlModifier | Qt::AltModifier, u"m"_s, {down(77, 6)}},
      {"Ctrl+P", Qt::Key_P, Qt::ControlModifier, u"\x10"_s, {down(80, 2), press(16)}},
      {"Ctrl+U without text", Qt::Key_U, Qt::ControlModifier, u""_s, {down(85, 2), press(21)}},
      {"Ctrl+slash", Qt::Key_Slash, Qt::ControlModifier, u"/"_s, {down(191, 2)}},
      {"Ctrl+F1", Qt::Key_F1, Qt::ControlModifier, u""_s, {down(112, 2)}},
      {"Enter", Qt::Key_Return, Qt::NoModifier, u"\r"_s, {down(13, 0), press(13)}},
      {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, u"\r"_s, {down(13, 0), press(13)}},
      {"Esc", Qt::Key_Escape, Qt::NoModifier, u"\x1b"_s, {down(27, 0), press(27)}},
      {"Backspace", Qt::Key_Backspace, Qt::NoModifier, u"\b"_s, {down(8, 0), press(8)}},
      {"Tab", Qt::Key_Tab, Qt::NoModifier, u"\t"_s, {down(9, 0), press(9)}},
      {"Space", Qt::Key_Space, Qt::NoModifier, u" "_s, {down(32, 0), press(32, u" "_s)}},
      {"Page Up", Qt::Key_PageUp, Qt::NoModifier, u""_s, {down(33, 0)}},
      {"Page Down", Qt::Key_PageDown, Qt::NoModifier, u""_s, {down(34, 0)}},
      {"Delete", Qt::Key_Delete, Qt::NoModifier, u"\x7f"_s, {down(46, 0)}},
      {"Shift+2", Qt::Key_At, Qt::ShiftModifier, u"@"_s, {down(50, 1), press(64, u"@"_s)}},
      {"keypad 5", Qt::Key_5, Qt::KeypadModifier, u"5"_s, {down(101, 0), press(53, u"5"_s)}},
      {"full-width plus", Qt::Key_unknown, Qt::NoModifier, u"＋"_s, {press(0xA3AB, u"＋"_s)}},
      {"Shift alone", Qt::Key_Shift, Qt::NoModifier, u""_s, {down(16, 1)}},
      {"Ctrl alone", Qt::Key_Control, Qt::ControlModifier, u""_s, {down(17, 2)}},
      {"Alt alone", Qt::Key_Alt, Qt::NoModifier, u""_s, {down(18, 4)}},
  };
  for (const auto& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
    // The case's name is added to a failure, since the whole table shares this one line.
    EXPECT_EQ(describe(desktop::translateKeyPress(event)), describe(c.expected)) << c.name;
  }
}

TEST(KeyTranslationTest, FunctionKeysF2ToF9HaveTheirCodesAndTypeNothing) {
  for (int n = 2; n <= 9; ++n) {
    // These events have no text, so a KeyDown is all that can come out. F2 is Key_F1 + 1 and must
    // give 111 + 2 = 113.
    const QKeyEvent event(QEvent::KeyPress, Qt::Key_F1 + n - 1, Qt::NoModifier);
    EXPECT_EQ(describe(desktop::translateKeyPress(event)), describe({down(111 + n, 0)}))
        << "F" << n;
  }
}

TEST(KeyTranslationTest, ReleasesGiveKeyUpWithoutTheReleasedModifier) {
  // The event still lists Shift although Shift is the key going up; the expected mask is 0.
  const QKeyEvent shiftUp(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
  EXPECT_EQ(desktop::translateKeyRelease(shiftUp), (KeyStroke{Kind::KeyUp, 16, 0, {}}));

  // Ctrl and Alt together are 2 + 4 = 6; taking out the released Ctrl leaves 4.
  const QKeyEvent ctrlUpWithAlt(QEvent::KeyRelease, Qt::Key_Control,
                                Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(desktop::translateKeyRelease(ctrlUpWithAlt), (KeyStroke{Kind::KeyUp, 17, 4, {}}));

  // The event's text is not passed on: the KeyUp has none.
  const QKeyEvent spaceUp(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, u" "_s);
  EXPECT_EQ(desktop::translateKeyRelease(spaceUp), (KeyStroke{Kind::KeyUp, 32, 0, {}}));

  // The last argument marks the event as an auto-repeat, so holding a key down yields no KeyUp
  // until the real release.
  const QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, u"a"_s, true);
  EXPECT_EQ(desktop::translateKeyRelease(repeated), std::nullopt);
}

TEST(KeyTranslationTest, ACommittedChineseStringIsOneKeyPressPerCharacter) {
  // The Chinese characters and the full-width equals sign have two-byte codes in code page 936,
  // lead byte in the high half; H keeps its ASCII code, 72. No KeyDown is expected, as a commit is
  // not tied to a key.
  const std::vector<KeyStroke> expected = {press(0xBBAF, u"化"_s), press(0xD1A7, u"学"_s),
                                           press(0xCABD, u"式"_s), press(0xA3BD, u"＝"_s),
                                           press(72, u"H"_s)};
  EXPECT_EQ(describe(desktop::translateCommit(u"化学式＝H"_s)), describe(expected));
  EXPECT_TRUE(desktop::translateCommit(u""_s).empty());
}

}  // namespace
