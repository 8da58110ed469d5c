/*
 * Drives a TextBox in a shown window with simulated keys, clicks and input method commits, then
 * compares its text, caret and logged events with what is expected. A test usually sets the scene
 * with start, which empties the log, then acts and reads the log in order. The tables of text, key
 * and focus cases build a new LoggedBox for each row, so no text, caret or handler carries over
 * from one row to the next.
 */
#include "platform/forms/text_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QRegularExpression>
#include <QTest>

#include "platform/desktop/fake_desktop.h"
#include "platform/forms/control_error.h"

namespace {

using namespace Qt::StringLiterals;

// A text box in a shown window, its events logged: "Change:<text>", "D<code>" (KeyDown),
// "P<code>" (KeyPress), "U<code>" (KeyUp). The handlers may change the codes.
struct LoggedBox {
  // The window and box already exist here, as member initializers run before the constructor's
  // body.
  LoggedBox() {
    box->Move(180, 180, 1875, 345);
    window.show();
    QObject::connect(box, &forms::TextBox::Change, [this] { log << u"Change:"_s + box->Text(); });
    QObject::connect(box, &forms::TextBox::KeyDown, [this](int& code, int) {
      // The code is logged before the test's handler may change it, so the log shows what arrived
      // and not what was made of it. KeyPress below does the same.
      log << QStringLiteral("D%1").arg(code);
      if (onKeyDown) onKeyDown(code);
    });
    QObject::connect(box, &forms::TextBox::KeyPress, [this](int& code) {
      log << QStringLiteral("P%1").arg(code);
      if (onKeyPress) onKeyPress(code);
    });
    QObject::connect(box, &forms::TextBox::KeyUp,
                     [this](int& code, int) { log << QStringLiteral("U%1").arg(code); });
  }
  // Sets the text and caret without logging.
  void start(const QString& text, int caret) {
    box->setText(text);
    box->setSelStart(caret);
    // Setting a different text logs a Change of its own; clearing last leaves only what the test
    // itself causes.
    log.clear();
  }
  void commit(const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    // sendEvent delivers at once, so the handlers have run and the log is complete when commit
    // returns.
    QApplication::sendEvent(box, &event);
  }

  // The order of these members matters: the desktop is built before the window and outlives it,
  // and the window must exist before the box that is created as its child. The window owns the
  // box, so the plain pointer needs no delete.
  desktop::FakeDesktop desk;
  QWidget window;
  forms::TextBox* box = new forms::TextBox(&window);
  QStringList log;
  std::function<void(int&)> onKeyDown;
  std::function<void(int&)> onKeyPress;
};

// An empty text set on a new box is no change, and neither is the same text set twice. Emptying a
// filled box is one, logged as "Change:" with nothing after it.
TEST(TextBoxTest, SettingTextRunsChangeOnceWhenItDiffersAndPutsTheCaretAtTheStart) {
  const struct {
    QStringList set;
    QStringList changes;
  } cases[] = {
      {{u"1"_s}, {u"Change:1"_s}},
      {{u""_s}, {}},
      {{u"1s1"_s, u"1s1"_s}, {u"Change:1s1"_s}},
      {{u"1"_s, u"26"_s, u""_s}, {u"Change:1"_s, u"Change:26"_s, u"Change:"_s}},
  };
  for (const auto& c : cases) {
    LoggedBox b;
    for (const QString& text : c.set) b.box->setText(text);
    EXPECT_EQ(b.log, c.changes) << c.set.join(u',').toStdString();
    EXPECT_EQ(b.box->SelStart(), 0);
  }
}

// The starting text has 8 UTF-16 units, so a caret at 99 lands on 8, and 9 characters asked for
// from 5 select only 3. Two signs inserted at 5 leave the caret at 7. Replacing the 4 units from 1
// with "Cl" leaves it at 3, just after the new text.
TEST(TextBoxTest, SelectionMembersReadAndReplaceAsTheStockBoxDoes) {
  const struct {
    const char* name;
    std::function<void(forms::TextBox&)> act;
    int selStart, selLength;
    QString selText, text;
  } cases[] = {
      {"caret", [](forms::TextBox& t) { t.setSelStart(2); }, 2, 0, u""_s, u"H2SO4(浓)"_s},
      {"caret past the end", [](forms::TextBox& t) { t.setSelStart(99); }, 8, 0, u""_s,
       u"H2SO4(浓)"_s},
      {"selection", [](forms::TextBox& t) { t.setSelStart(1), t.setSelLength(3); }, 1, 3, u"2SO"_s,
       u"H2SO4(浓)"_s},
      {"selection past the end", [](forms::TextBox& t) { t.setSelStart(5), t.setSelLength(9); }, 5,
       3, u"(浓)"_s, u"H2SO4(浓)"_s},
      {"SelStart drops the selection",
       [](forms::TextBox& t) { t.setSelLength(4), t.setSelStart(3); }, 3, 0, u""_s, u"H2SO4(浓)"_s},
      {"insert at the caret", [](forms::TextBox& t) { t.setSelStart(5), t.setSelText(u"＝＝"_s); },
       7, 0, u""_s, u"H2SO4＝＝(浓)"_s},
      {"replace the selection",
       [](forms::TextBox& t) { t.setSelStart(1), t.setSelLength(4), t.setSelText(u"Cl"_s); }, 3, 0,
       u""_s, u"HCl(浓)"_s},
      {"select all and empty",
       [](forms::TextBox& t) { t.setSelStart(0), t.setSelLength(8), t.setSelText({}); }, 0, 0,
       u""_s, u""_s},
  };
  for (const auto& c : cases) {
    LoggedBox b;
    b.start(u"H2SO4(浓)"_s, 0);
    c.act(*b.box);
    EXPECT_EQ(b.box->SelStart(), c.selStart) << c.name;
    EXPECT_EQ(b.box->SelLength(), c.selLength) << c.name;
    EXPECT_EQ(b.box->SelText(), c.selText) << c.name;
    EXPECT_EQ(b.box->Text(), c.text) << c.name;
    // The expected log is derived from the text: rows that only move the caret or select must log
    // nothing, and the three that edit must log exactly one Change.
    EXPECT_EQ(b.log,
              c.text == u"H2SO4(浓)"_s ? QStringList() : QStringList({u"Change:"_s + c.text}))
        << c.name << ": one Change for a new text";
  }
  // Negative positions and lengths raise an error instead of being cut to the range, unlike values
  // past the end.
  LoggedBox b;
  EXPECT_THROW(b.box->setSelStart(-1), forms::ControlError);
  EXPECT_THROW(b.box->setSelLength(-1), forms::ControlError);
}

// Each row presses one key in "C2H" with the caret at 1. A plain O gives "Co2H" and caret 2;
// KeyAscii 8 removes the C instead and leaves caret 0. 0xA3AB is the code page 936 code of the
// full-width plus. Change stands between P and U because the text changes during the press. The
// release carries its own code, so U79 follows even where KeyDown or KeyPress was altered.
TEST(TextBoxTest, KeyHandlersSeeEveryKeyFirstAndDecideWhatIsTyped) {
  const struct {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    std::function<void(int&)> onKeyDown, onKeyPress;
    QString text;  // after the key, from "C2H" with the caret after "C"
    int caret;
    QStringList log;
  } cases[] = {
      {"typed", Qt::Key_O, {}, {}, {}, u"Co2H"_s, 2, {"D79", "P111", "Change:Co2H", "U79"}},
      {"KeyAscii 0 swallows",
       Qt::Key_O,
       {},
       {},
       [](int& k) { k = 0; },
       u"C2H"_s,
       1,
       {"D79", "P111", "U79"}},
      {"KeyAscii changed",
       Qt::Key_O,
       {},
       {},
       [](int& k) { k = 'O'; },
       u"CO2H"_s,
       2,
       {"D79", "P111", "Change:CO2H", "U79"}},
      {"KeyAscii to a full-width sign",
       Qt::Key_Plus,
       {},
       {},
       [](int& k) { k = 0xA3AB; },
       u"C＋2H"_s,
       2,
       {"D187", "P43", "Change:C＋2H", "U187"}},
      {"KeyAscii 8 rubs out",
       Qt::Key_O,
       {},
       {},
       [](int& k) { k = 8; },
       u"2H"_s,
       0,
       {"D79", "P111", "Change:2H", "U79"}},
      {"KeyCode 0 keeps the caret",
       Qt::Key_Left,
       {},
       [](int& k) { k = 0; },
       {},
       u"C2H"_s,
       1,
       {"D37", "U37"}},
      {"caret move", Qt::Key_Left, {}, {}, {}, u"C2H"_s, 0, {"D37", "U37"}},
      {"KeyCode 0 still types",
       Qt::Key_O,
       {},
       [](int& k) { k = 0; },
       {},
       u"Co2H"_s,
       2,
       {"D79", "P111", "Change:Co2H", "U79"}},
      {"KeyCode 0 stops Delete",
       Qt::Key_Delete,
       {},
       [](int& k) { k = 0; },
       {},
       u"C2H"_s,
       1,
       {"D46", "U46"}},
      {"Delete", Qt::Key_Delete, {}, {}, {}, u"CH"_s, 1, {"D46", "Change:CH", "U46"}},
      {"Backspace", Qt::Key_Backspace, {}, {}, {}, u"2H"_s, 0, {"D8", "P8", "Change:2H", "U8"}},
      {"Backspace swallowed",
       Qt::Key_Backspace,
       {},
       {},
       [](int& k) { k = 0; },
       u"C2H"_s,
       1,
       {"D8", "P8", "U8"}},
      {"Enter types nothing", Qt::Key_Return, {}, {}, {}, u"C2H"_s, 1, {"D13", "P13", "U13"}},
      {"KeyAscii to Enter types nothing",
       Qt::Key_O,
       {},
       {},
       [](int& k) { k = 13; },
       u"C2H"_s,
       1,
       {"D79", "P111", "U79"}},
  };
  for (const auto& c : cases) {
    LoggedBox b;
    b.start(u"C2H"_s, 1);
    b.onKeyDown = c.onKeyDown;
    b.onKeyPress = c.onKeyPress;
    // Sends the press and the release, both handled before the call returns.
    QTest::keyClick(b.box, Qt::Key(c.key), c.modifiers);
    EXPECT_EQ(b.box->Text(), c.text) << c.name;
    EXPECT_EQ(b.box->SelStart(), c.caret) << c.name;
    EXPECT_EQ(b.log, c.log) << c.name;
  }
}

// The handler types for itself: setSelText raises Change while KeyPress is still running, hence
// its place between P43 and U187. Setting the code to 0 afterwards stops the box from adding the
// plain plus as well, which would give "2＋+".
TEST(TextBoxTest, AKeyPressHandlerMayInsertItsOwnTextAndDropTheKey) {
  LoggedBox b;
  b.start(u"2"_s, 1);
  b.onKeyPress = [&](int& k) {
    if (k == '+') {
      b.box->setSelText(u"＋"_s);
      k = 0;
    }
  };
  QTest::keyClick(b.box, Qt::Key_Plus);
  EXPECT_EQ(b.box->Text(), u"2＋"_s);
  EXPECT_EQ(b.log, QStringList({"D187", "P43", "Change:2＋", "U187"}));
}

// Ctrl+V arrives as KeyPress 22, V being the 22nd letter. Left alone, the key keeps its default
// action and pastes; set to 0, it counts as a changed key that types nothing, so the paste never
// runs.
TEST(TextBoxTest, ControlKeysReachKeyPressAndCanBeRefused) {
  // The clipboard belongs to the application and not to a box, so one text serves both rows.
  QGuiApplication::clipboard()->setText(u"CuO"_s);
  const struct {
    bool refuse;
    QString text;
  } cases[] = {{false, u"CuO"_s}, {true, u""_s}};
  for (const auto& c : cases) {
    LoggedBox b;
    // Codes other than 22 are handed back as they came; only a changed code alters the key's
    // route.
    if (c.refuse) b.onKeyPress = [](int& k) { k = k == 22 ? 0 : k; };
    QTest::keyClick(b.box, Qt::Key_V, Qt::ControlModifier);
    // Expected in both rows, as the code is logged before the handler refuses it.
    EXPECT_TRUE(b.log.contains(u"P22"_s));
    EXPECT_EQ(b.box->Text(), c.text) << (c.refuse ? "Ctrl+V refused" : "Ctrl+V pastes");
  }
}

// One box goes through the whole sequence, so each step starts from the text and limit the one
// before it left.
TEST(TextBoxTest, MaxLengthStopsTypingAndPastingButNotCode) {
  LoggedBox b;
  b.box->setMaxLength(2);
  EXPECT_EQ(b.box->MaxLength(), 2);
  QTest::keyClicks(b.box, u"Na+"_s);
  EXPECT_EQ(b.box->Text(), u"Na"_s) << "the third character is refused";
  b.box->setText(u"Na2CO3"_s);
  EXPECT_EQ(b.box->Text(), u"Na2CO3"_s) << "code may set a longer text";
  // The caret goes behind the sixth character, so that the refused X and the Backspace both act at
  // the end of a text already over the limit.
  b.box->setSelStart(6);
  QTest::keyClick(b.box, Qt::Key_X);
  EXPECT_EQ(b.box->Text(), u"Na2CO3"_s);
  QTest::keyClick(b.box, Qt::Key_Backspace);
  EXPECT_EQ(b.box->Text(), u"Na2CO"_s) << "the user may shorten it";

  // Also empties the log, so the Change count below covers the paste alone.
  b.start(u""_s, 0);
  QGuiApplication::clipboard()->setText(u"OH-"_s);
  QTest::keyClick(b.box, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(b.box->Text(), u"OH"_s) << "a paste keeps what fits";
  // The paste is cut to two characters before it reaches the text: one Change with "OH", and no
  // "OH-" in between.
  EXPECT_EQ(b.log.filter(u"Change"_s), QStringList({u"Change:OH"_s}));
  b.box->setSelStart(0);
  b.box->setSelLength(1);
  // With the O of "OH" selected, the H stays and leaves room for one character under the limit of
  // 2. Of "Cl" only the C goes in, giving "CH".
  b.box->setSelText(u"Cl"_s);
  EXPECT_EQ(b.box->Text(), u"CH"_s) << "SelText keeps what fits";

  // The limit of 2 is still in force here and would stop the six characters typed next.
  b.box->setMaxLength(0);
  b.start(u""_s, 0);
  QTest::keyClicks(b.box, u"Na2CO3"_s);
  EXPECT_EQ(b.box->Text(), u"Na2CO3"_s) << "0: no limit";
  EXPECT_THROW(b.box->setMaxLength(-1), forms::ControlError);
}

// The codes are those of code page 936: 0xD1F5 is 53749, 0xC7E2 is 51170 and 0xBBAF is 48047. The
// first character's Change comes before the second's KeyPress, so each is typed before the next is
// announced. The refused one leaves its P51170 without a Change, and the third still goes in after
// it.
TEST(TextBoxTest, InputMethodCommitsArriveAsOneKeyPressPerCharacter) {
  LoggedBox b;
  b.start(u"Fe"_s, 2);
  b.onKeyPress = [](int& k) { k = k == 0xC7E2 ? 0 : k; };  // refuses 氢
  b.commit(u"氧氢化"_s);
  EXPECT_EQ(b.box->Text(), u"Fe氧化"_s);
  EXPECT_EQ(b.log, QStringList({"P53749", "Change:Fe氧", "P51170", "P48047", "Change:Fe氧化"}));

  // The handler from above stays connected, but its refused character does not occur in this
  // commit, so MaxLength alone cuts the text to one character.
  b.start(u""_s, 0);
  b.box->setMaxLength(1);
  b.commit(u"铁触媒"_s);
  EXPECT_EQ(b.box->Text(), u"铁"_s) << "committed characters keep within MaxLength";
}

// Alt with a letter or sign is a command key: KeyDown and KeyUp, no KeyPress, nothing typed.
TEST(TextBoxTest, AltWithAKeyTypesNothing) {
  LoggedBox b;
  b.start(u"ab"_s, 2);
  QTest::keyClick(b.box, Qt::Key_M, Qt::AltModifier);
  // Ctrl held together with Alt must not bring the KeyPress back either.
  QTest::keyClick(b.box, Qt::Key_Period, Qt::AltModifier | Qt::ControlModifier);
  EXPECT_EQ(b.box->Text(), u"ab"_s);
  EXPECT_TRUE(b.log.contains(u"D77"_s) && b.log.contains(u"D190"_s));
  // Log entries of KeyPress begin with P, so the filter finds any of them whatever its code.
  EXPECT_TRUE(b.log.filter(QRegularExpression(u"^P"_s)).isEmpty())
      << b.log.join(u' ').toStdString();
}

// A box alone in its window sees Tab as a key; beside another control that takes the focus by
// Tab, Tab moves the focus on and the box's handlers see only its release.
TEST(TextBoxTest, TabIsAKeyUnlessAnotherControlTakesTheFocusByTab) {
  LoggedBox b;
  b.window.show();
  b.start(u"ab"_s, 2);
  QTest::keyClick(b.box, Qt::Key_Tab);
  // With nowhere to go, Tab runs the full course of KeyDown, KeyPress and KeyUp.
  EXPECT_EQ(b.log, QStringList({"D9", "P9", "U9"}));
  auto* hidden = new forms::TextBox(&b.window);
  hidden->hide();
  b.log.clear();
  QTest::keyClick(b.box, Qt::Key_Tab);
  EXPECT_EQ(b.log, QStringList({"D9", "P9", "U9"})) << "a hidden control takes no focus";
  auto* other = new forms::TextBox(&b.window);
  // A child added to a window already shown stays hidden until it is shown itself; without this
  // call Tab would still find no other control.
  other->show();
  b.log.clear();
  QTest::keyClick(b.box, Qt::Key_Tab);
  // The press is used up by the focus move before it becomes a KeyDown. The release still goes to
  // the first box because keyClick names it as the target.
  EXPECT_EQ(b.log, QStringList({"U9"}));
}

// Locking stops the text from changing, not the events: the log holds every key but no Change. The
// commit adds only P52965, as an input method's characters bring no KeyDown or KeyUp.
TEST(TextBoxTest, ALockedBoxFiresKeyEventsButTakesNoTyping) {
  LoggedBox b;
  b.start(u"1.5"_s, 3);
  b.box->setLocked(true);
  EXPECT_TRUE(b.box->Locked());
  QTest::keyClick(b.box, Qt::Key_5);
  QTest::keyClick(b.box, Qt::Key_Backspace);
  b.commit(u"五"_s);
  EXPECT_EQ(b.box->Text(), u"1.5"_s);
  EXPECT_EQ(b.log, QStringList({"D53", "P53", "U53", "D8", "P8", "U8", "P52965"}));
  b.box->setText(u"10.5"_s);
  EXPECT_EQ(b.box->Text(), u"10.5"_s) << "code still sets the text";
}

// The outer setText logs "{a"; the handler's own setText then completes the text to "{a}" without
// a second entry. Setting "x" afterwards must log again, or the guard would have stayed on and
// silenced later changes.
TEST(TextBoxTest, AChangeHandlerThatSetsTheTextAgainRaisesNoNestedChange) {
  LoggedBox b;
  // Connected after the logging handler and therefore run after it, which is why the log has "{a"
  // and not "{a}".
  QObject::connect(b.box, &forms::TextBox::Change, [&] {
    if (b.box->Text().startsWith(u'{') && !b.box->Text().endsWith(u'}'))
      b.box->setText(b.box->Text() + u'}');
  });
  b.box->setText(u"{a"_s);
  EXPECT_EQ(b.box->Text(), u"{a}"_s);
  EXPECT_EQ(b.log, QStringList({u"Change:{a"_s}));
  b.box->setText(u"x"_s);
  EXPECT_EQ(b.log.size(), 2) << "the guard is released after the handler";
}

// Selecting 3 units from 1 takes the three characters after the bracket. They must still be
// selected, and replaceable by code, once the other box has the focus.
TEST(TextBoxTest, TheSelectionOutlivesTheFocusAndTabSelectsNothing) {
  LoggedBox b;
  forms::TextBox* other = new forms::TextBox(&b.window);
  other->setText(u"x"_s);
  other->show();
  QObject::connect(b.box, &forms::TextBox::GotFocus, [&] { b.log << u"GotFocus"_s; });
  QObject::connect(b.box, &forms::TextBox::LostFocus, [&] { b.log << u"LostFocus"_s; });
  b.window.activateWindow();
  // Focus events depend on the window being active, so nothing below would hold without it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&b.window));
  // Puts the focus elsewhere first, so that SetFocus below really moves it and raises GotFocus.
  // Clearing the log in start then drops anything that activation caused.
  other->setFocus();
  b.start(u"[催化剂＜＞△]"_s, 0);
  b.box->SetFocus();
  b.box->setSelStart(1);
  b.box->setSelLength(3);
  other->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(b.box->SelText(), u"催化剂"_s) << "kept after the focus left";
  b.box->setSelText(u"Pt"_s);
  EXPECT_EQ(b.box->Text(), u"[Pt＜＞△]"_s);
  other->setFocus(Qt::OtherFocusReason);
  b.box->setSelStart(2);
  // A plain QLineEdit selects its whole text when Tab brings the focus; this box must keep its
  // caret at 2 with nothing selected.
  b.box->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(b.box->SelLength(), 0) << "Tab selects nothing";
  EXPECT_EQ(b.box->SelStart(), 2);
  EXPECT_EQ(b.log.filter(u"Focus"_s), QStringList({u"GotFocus"_s, u"LostFocus"_s, u"GotFocus"_s}));
}

// Each row spoils one condition of a box that could otherwise take the focus. The box declared
// first is left intact for the success case at the end.
TEST(TextBoxTest, SetFocusFailsWithError5WhereTheBoxCannotTakeIt) {
  LoggedBox b;
  const struct {
    const char* name;
    std::function<void(LoggedBox&)> make;
  } cases[] = {
      {"box hidden", [](LoggedBox& l) { l.box->hide(); }},
      {"box disabled", [](LoggedBox& l) { l.box->setEnabled(false); }},
      {"window hidden", [](LoggedBox& l) { l.window.hide(); }},
  };
  for (const auto& c : cases) {
    LoggedBox l;
    c.make(l);
    try {
      l.box->SetFocus();
      // Reached only when SetFocus did not throw, which would otherwise let the row pass
      // unnoticed.
      ADD_FAILURE() << c.name;
    } catch (const forms::ControlError& e) {
      EXPECT_EQ(e.number, 5) << c.name;
    }
  }
  b.box->SetFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&b.window)) << "SetFocus activates the window";
  EXPECT_TRUE(b.box->hasFocus());
}

// One box serves all rows, so each setting must also fully replace the one before it.
TEST(TextBoxTest, LookMembersReadBackAndRefuseOtherValues) {
  LoggedBox b;
  const struct {
    int alignment;
    Qt::Alignment qt;
  } alignments[] = {{0, Qt::AlignLeft}, {1, Qt::AlignRight}, {2, Qt::AlignHCenter}};
  for (const auto& a : alignments) {
    b.box->setAlignment(a.alignment);
    EXPECT_EQ(b.box->Alignment(), a.alignment);
    // The mask drops the vertical part of Qt's alignment, which the horizontal value does not
    // cover.
    EXPECT_EQ(b.box->alignment() & Qt::AlignHorizontal_Mask, a.qt);
  }
  const struct {
    int appearance, borderStyle;
    // Qt's own frame is expected only for a three-dimensional box with a border. A flat box still
    // reads back BorderStyle 1 with that frame off.
    bool qtFrame;
  } borders[] = {{1, 1, true}, {0, 1, false}, {1, 0, false}, {0, 0, false}};
  for (const auto& c : borders) {
    b.box->setAppearance(c.appearance);
    b.box->setBorderStyle(c.borderStyle);
    EXPECT_EQ(b.box->Appearance(), c.appearance);
    EXPECT_EQ(b.box->BorderStyle(), c.borderStyle);
    EXPECT_EQ(b.box->hasFrame(), c.qtFrame);
  }
  // The refused values lie just outside the accepted ranges, above or below.
  EXPECT_THROW(b.box->setAlignment(3), forms::ControlError);
  EXPECT_THROW(b.box->setAppearance(2), forms::ControlError);
  EXPECT_THROW(b.box->setBorderStyle(-1), forms::ControlError);
}

// At 15 twips a pixel the point 10, 4 becomes 150, 60. The right button is 2 and the Shift key 1,
// in Windows numbering and not Qt's.
TEST(TextBoxTest, MouseEventsGiveTwipsAndADoubleClick) {
  LoggedBox b;
  QStringList mouse;
  QObject::connect(b.box, &forms::TextBox::MouseDown, [&](int button, int shift, float x, float y) {
    mouse << QStringLiteral("down %1 %2 %3 %4").arg(button).arg(shift).arg(x).arg(y);
  });
  QObject::connect(b.box, &forms::TextBox::MouseUp, [&](int button, int, float, float) {
    mouse << QStringLiteral("up %1").arg(button);
  });
  QObject::connect(b.box, &forms::TextBox::DblClick, [&] { mouse << u"dbl"_s; });
  QTest::mouseClick(b.box, Qt::RightButton, Qt::ShiftModifier, QPoint(10, 4));
  QTest::mouseDClick(b.box, Qt::LeftButton, {}, QPoint(2, 2));
  // Only the first two entries are compared in order, because the double click adds presses and
  // releases of its own behind them.
  EXPECT_EQ(mouse.mid(0, 2), QStringList({u"down 2 1 150 60"_s, u"up 2"_s}));
  EXPECT_TRUE(mouse.contains(u"dbl"_s));
}

}  // namespace
