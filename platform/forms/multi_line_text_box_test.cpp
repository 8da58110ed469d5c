/*
 * Drives a multi-line text box in a shown window and compares its text, caret and event log with
 * expected values. A fixture owns the window and logs text changes and key events in the order
 * they arrive; tests set members directly or send key, input method and mouse events. Most cases
 * sit in tables and run on a fresh fixture, so neither text nor log carries over. Positions and
 * lengths are counted as the box reports them, a line break being two characters.
 */
#include "platform/forms/multi_line_text_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QScrollBar>
#include <QTest>

#include "platform/desktop/fake_desktop.h"
#include "platform/forms/control_error.h"

namespace {

using namespace Qt::StringLiterals;

// A multi-line box in a shown window, its events logged: "Change:<text>" (line breaks as "|"),
// "D<code>" (KeyDown), "P<code>" (KeyPress), "U<code>" (KeyUp). The handlers may change codes.
struct LoggedMultiLineBox {
  LoggedMultiLineBox() {
    box->Move(180, 180, 4200, 1200);
    window.show();
    // This logger is connected before a test can add its own Change handler, and Qt calls slots in
    // connection order, so the entry shows the text before such a handler alters it.
    QObject::connect(box, &forms::MultiLineTextBox::Change, [this] {
      log << u"Change:"_s + QString(box->Text()).replace(u"\r\n"_s, u"|"_s);
    });
    QObject::connect(box, &forms::MultiLineTextBox::KeyDown, [this](int& code, int) {
      // The code is logged before the test's hook can change it, so a swallowed or replaced key
      // still appears under the code that arrived.
      log << QStringLiteral("D%1").arg(code);
      if (onKeyDown) onKeyDown(code);
    });
    QObject::connect(box, &forms::MultiLineTextBox::KeyPress, [this](int& code) {
      log << QStringLiteral("P%1").arg(code);
      if (onKeyPress) onKeyPress(code);
    });
    QObject::connect(box, &forms::MultiLineTextBox::KeyUp,
                     [this](int& code, int) { log << QStringLiteral("U%1").arg(code); });
  }
  // Sets the text and caret without logging.
  void start(const QString& text, int caret) {
    // The order matters: setText puts the caret at the start, so the caret is placed after it, and
    // the log is cleared last to drop the Change that a differing text raises.
    box->setText(text);
    box->setSelStart(caret);
    log.clear();
  }

  // Members are built in this order and destroyed in reverse, so the fake desktop exists before
  // the window and outlives it.
  desktop::FakeDesktop desk;
  QWidget window;
  // The window is the box's parent and deletes it, so the fixture has no delete of its own.
  forms::MultiLineTextBox* box = new forms::MultiLineTextBox(&window);
  QStringList log;
  std::function<void(int&)> onKeyDown;
  std::function<void(int&)> onKeyPress;
};

TEST(MultiLineTextBoxTest, MembersReadBackWhatWasSet) {
  const struct {
    const char* name;
    std::function<void(forms::MultiLineTextBox&)> set;
    std::function<QVariant(const forms::MultiLineTextBox&)> get;
    // QVariant lets one table compare strings, flags and numbers.
    QVariant expected;
  } cases[] = {
      {"Text with CR LF", [](auto& t) { t.setText(u"甲\r\n乙\r\n"_s); },
       [](const auto& t) { return t.Text(); }, u"甲\r\n乙\r\n"_s},
      {"Text with a lone CR and LF", [](auto& t) { t.setText(u"a\rb\nc"_s); },
       [](const auto& t) { return t.Text(); }, u"a\r\nb\r\nc"_s},
      {"Text keeps a no-break space", [](auto& t) { t.setText(u"1\u00A0mol"_s); },
       [](const auto& t) { return t.Text(); }, u"1\u00A0mol"_s},
      {"Locked", [](auto& t) { t.setLocked(true); }, [](const auto& t) { return t.Locked(); },
       true},
      {"Locked off", [](auto& t) { t.setLocked(true), t.setLocked(false); },
       [](const auto& t) { return t.Locked(); }, false},
      {"MaxLength", [](auto& t) { t.setMaxLength(40); },
       [](const auto& t) { return t.MaxLength(); }, 40},
      {"ScrollBars start at none", [](auto&) {}, [](const auto& t) { return t.ScrollBars(); }, 0},
      {"ScrollBars", [](auto& t) { t.setScrollBars(2); },
       [](const auto& t) { return t.ScrollBars(); }, 2},
  };
  for (const auto& c : cases) {
    LoggedMultiLineBox b;
    c.set(*b.box);
    EXPECT_EQ(c.get(*b.box), c.expected) << c.name;
  }
  LoggedMultiLineBox b;
  EXPECT_THROW(b.box->setMaxLength(-1), forms::ControlError);
  // The values 4 and -1 lie just outside the accepted range 0 to 3.
  EXPECT_THROW(b.box->setScrollBars(4), forms::ControlError);
  EXPECT_THROW(b.box->setScrollBars(-1), forms::ControlError);
}

TEST(MultiLineTextBoxTest, ScrollBarsShowTheBarsAndOnlyAHorizontalOneStopsWrapping) {
  const struct {
    int scrollBars;
    Qt::ScrollBarPolicy horizontal, vertical;
    QPlainTextEdit::LineWrapMode wrap;
  } cases[] = {
      {0, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOff, QPlainTextEdit::WidgetWidth},
      {1, Qt::ScrollBarAlwaysOn, Qt::ScrollBarAlwaysOff, QPlainTextEdit::NoWrap},
      {2, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOn, QPlainTextEdit::WidgetWidth},
      {3, Qt::ScrollBarAlwaysOn, Qt::ScrollBarAlwaysOn, QPlainTextEdit::NoWrap},
  };
  // One box serves all four rows on purpose: going from 1 to 2 also checks that the horizontal bar
  // goes off again and wrapping comes back.
  LoggedMultiLineBox b;
  for (const auto& c : cases) {
    b.box->setScrollBars(c.scrollBars);
    EXPECT_EQ(b.box->horizontalScrollBarPolicy(), c.horizontal) << c.scrollBars;
    EXPECT_EQ(b.box->verticalScrollBarPolicy(), c.vertical) << c.scrollBars;
    EXPECT_EQ(b.box->lineWrapMode(), c.wrap) << c.scrollBars;
  }
}

TEST(MultiLineTextBoxTest, SelectionCountsALineBreakAsTwoCharacters) {
  // "CuO\r\n黑色\r\nH2": C0 u1 O2 CR3 LF4 黑5 色6 CR7 LF8 H9 2 10, length 11.
  const struct {
    const char* name;
    std::function<void(forms::MultiLineTextBox&)> act;
    // For a caret asked for at 4, the first line starts at 0 and is 3 long; 4 is still within 0 +
    // 3 + 1, so the position is cut to 3, before the break. For 5 the second line is reached:
    // document position 4, plus one earlier break, reads back as 5.
    int selStart, selLength;
    // A null text, written {}, means the starting text must be unchanged. Selecting 20 from 7 ends
    // at the box length 11, which gives a SelLength of 4.
    QString selText, text;
  } cases[] = {
      {"caret on the second line", [](auto& t) { t.setSelStart(5); }, 5, 0, u""_s, {}},
      {"caret on the third line", [](auto& t) { t.setSelStart(10); }, 10, 0, u""_s, {}},
      {"caret inside a break goes before it", [](auto& t) { t.setSelStart(4); }, 3, 0, u""_s, {}},
      {"caret past the end", [](auto& t) { t.setSelStart(99); }, 11, 0, u""_s, {}},
      {"selection over a break",
       [](auto& t) { t.setSelStart(1), t.setSelLength(6); },
       1,
       6,
       u"uO\r\n黑色"_s,
       {}},
      {"selection of a whole line and its break",
       [](auto& t) { t.setSelStart(5), t.setSelLength(4); },
       5,
       4,
       u"黑色\r\n"_s,
       {}},
      {"selection past the end",
       [](auto& t) { t.setSelStart(7), t.setSelLength(20); },
       7,
       4,
       u"\r\nH2"_s,
       {}},
      {"SelText joins two lines",
       [](auto& t) { t.setSelStart(3), t.setSelLength(2), t.setSelText(u" "_s); }, 4, 0, u""_s,
       u"CuO 黑色\r\nH2"_s},
      {"SelText brings a break", [](auto& t) { t.setSelStart(7), t.setSelText(u"\r\n固体"_s); }, 11,
       0, u""_s, u"CuO\r\n黑色\r\n固体\r\nH2"_s},
  };
  for (const auto& c : cases) {
    LoggedMultiLineBox b;
    b.start(u"CuO\r\n黑色\r\nH2"_s, 0);
    c.act(*b.box);
    const QString text = c.text.isNull() ? u"CuO\r\n黑色\r\nH2"_s : c.text;
    EXPECT_EQ(b.box->SelStart(), c.selStart) << c.name;
    EXPECT_EQ(b.box->SelLength(), c.selLength) << c.name;
    EXPECT_EQ(b.box->SelText(), c.selText) << c.name;
    EXPECT_EQ(b.box->Text(), text) << c.name;
  }
  LoggedMultiLineBox b;
  EXPECT_THROW(b.box->setSelStart(-1), forms::ControlError);
  EXPECT_THROW(b.box->setSelLength(-1), forms::ControlError);
}

TEST(MultiLineTextBoxTest, SettingTextRunsChangeOnceWhenItDiffersAndPutsTheCaretAtTheStart) {
  const struct {
    // The texts are set one after another on the same box. A lone CR is turned into the document's
    // line break before the comparison, so setting 一\r二 over 一\r\n二 counts as the same text and
    // raises nothing.
    QStringList set;
    QStringList changes;
  } cases[] = {
      {{u"一\r\n二"_s}, {u"Change:一|二"_s}},
      {{u""_s}, {}},
      {{u"一\r\n二"_s, u"一\r\n二"_s}, {u"Change:一|二"_s}},
      {{u"一\r\n二"_s, u"一\r二"_s}, {u"Change:一|二"_s}},
      {{u"一"_s, u"一\r\n"_s, u""_s}, {u"Change:一"_s, u"Change:一|"_s, u"Change:"_s}},
  };
  for (const auto& c : cases) {
    LoggedMultiLineBox b;
    for (const QString& text : c.set) b.box->setText(text);
    EXPECT_EQ(b.log, c.changes) << c.set.join(u',').toStdString();
    EXPECT_EQ(b.box->SelStart(), 0);
  }

  LoggedMultiLineBox b;
  b.start(u"Fe"_s, 2);
  b.box->setFontSize(20);
  b.box->setForeColor(0xC0C0C0);
  EXPECT_TRUE(b.log.isEmpty()) << "a new look is no change of the text";
  // SelText takes another path than setText: it edits through the cursor, and Change comes from
  // the document's own signal. Break and letters go in as one insertion, hence one Change.
  b.box->setSelText(u"\r\nCu"_s);
  EXPECT_EQ(b.log, QStringList({u"Change:Fe|Cu"_s}));
}

TEST(MultiLineTextBoxTest, AChangeHandlerThatSetsTheTextAgainRaisesNoNestedChange) {
  LoggedMultiLineBox b;
  QObject::connect(b.box, &forms::MultiLineTextBox::Change, [&] {
    // Setting the text here calls back into the box while Change is still being raised. The inner
    // call changes the text but returns before emitting, so this handler does not run again for
    // its own edit.
    if (!b.box->Text().endsWith(u"\r\n"_s)) b.box->setText(b.box->Text() + u"\r\n"_s);
  });
  b.box->setText(u"水"_s);
  EXPECT_EQ(b.box->Text(), u"水\r\n"_s);
  EXPECT_EQ(b.log, QStringList({u"Change:水"_s}));
  // The log grows from one entry to two: Change for x is raised, while the line break the handler
  // then appends adds none.
  b.box->setText(u"x"_s);
  EXPECT_EQ(b.log.size(), 2) << "the guard is released after the handler";
}

TEST(MultiLineTextBoxTest, KeysGoThroughTheHandlersAndEnterTypesALineBreak) {
  const struct {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    // An empty function leaves the code as it is. Zero from KeyDown stops the key before KeyPress,
    // so the log has no P entry; zero from KeyPress keeps the P entry but leaves out Change. KeyUp
    // follows either way.
    std::function<void(int&)> onKeyDown, onKeyPress;
    QString text;  // after the key, from "AB" with the caret after "A"
    int caret;
    // The whole sequence is compared, so Change must fall between KeyPress and KeyUp. With a
    // modifier, QTest also presses and releases Ctrl around the key, which gives the outer D17 and
    // U17.
    QStringList log;
  } cases[] = {
      {"Enter", Qt::Key_Return, {}, {}, {}, u"A\r\nB"_s, 3, {"D13", "P13", "Change:A|B", "U13"}},
      {"Ctrl+Enter",
       Qt::Key_Return,
       Qt::ControlModifier,
       {},
       {},
       u"A\r\nB"_s,
       3,
       {"D17", "D13", "P10", "Change:A|B", "U13", "U17"}},
      {"Enter swallowed",
       Qt::Key_Return,
       {},
       {},
       [](int& k) { k = 0; },
       u"AB"_s,
       1,
       {"D13", "P13", "U13"}},
      {"typed", Qt::Key_X, {}, {}, {}, u"AxB"_s, 2, {"D88", "P120", "Change:AxB", "U88"}},
      {"KeyAscii 0 swallows",
       Qt::Key_X,
       {},
       {},
       [](int& k) { k = 0; },
       u"AB"_s,
       1,
       {"D88", "P120", "U88"}},
      {"KeyAscii changed",
       Qt::Key_X,
       {},
       {},
       [](int& k) { k = 'X'; },
       u"AXB"_s,
       2,
       {"D88", "P120", "Change:AXB", "U88"}},
      {"KeyAscii to Enter",
       Qt::Key_Space,
       {},
       {},
       [](int& k) { k = 13; },
       u"A\r\nB"_s,
       3,
       {"D32", "P32", "Change:A|B", "U32"}},
      {"KeyAscii 8 rubs out",
       Qt::Key_X,
       {},
       {},
       [](int& k) { k = 8; },
       u"B"_s,
       0,
       {"D88", "P120", "Change:B", "U88"}},
      {"Backspace", Qt::Key_Backspace, {}, {}, {}, u"B"_s, 0, {"D8", "P8", "Change:B", "U8"}},
      {"KeyCode 0 stops Delete",
       Qt::Key_Delete,
       {},
       [](int& k) { k = 0; },
       {},
       u"AB"_s,
       1,
       {"D46", "U46"}},
      {"Delete", Qt::Key_Delete, {}, {}, {}, u"A"_s, 1, {"D46", "Change:A", "U46"}},
  };
  for (const auto& c : cases) {
    LoggedMultiLineBox b;
    b.start(u"AB"_s, 1);
    b.onKeyDown = c.onKeyDown;
    b.onKeyPress = c.onKeyPress;
    QTest::keyClick(b.box, Qt::Key(c.key), c.modifiers);
    EXPECT_EQ(b.box->Text(), c.text) << c.name;
    EXPECT_EQ(b.box->SelStart(), c.caret) << c.name;
    EXPECT_EQ(b.log, c.log) << c.name;
  }
}

TEST(MultiLineTextBoxTest, BackspaceAfterALineBreakRemovesIt) {
  LoggedMultiLineBox b;
  // Caret 3 is just after the break, at document position 2. The document holds the break as one
  // character, so a single Backspace removes both CR and LF and the caret reads back as 1.
  b.start(u"A\r\nB"_s, 3);
  QTest::keyClick(b.box, Qt::Key_Backspace);
  EXPECT_EQ(b.box->Text(), u"AB"_s);
  EXPECT_EQ(b.box->SelStart(), 1);
}

TEST(MultiLineTextBoxTest, MaxLengthCountsALineBreakAsTwoAndBindsTypingAndPastingNotCode) {
  LoggedMultiLineBox b;
  b.box->setMaxLength(4);
  QTest::keyClicks(b.box, u"ab"_s);
  // The letters use 2 of the 4 and the break costs the other 2, so the next key finds a room of 0
  // and is refused.
  QTest::keyClick(b.box, Qt::Key_Return);
  EXPECT_EQ(b.box->Text(), u"ab\r\n"_s);
  QTest::keyClick(b.box, Qt::Key_C);
  EXPECT_EQ(b.box->Text(), u"ab\r\n"_s) << "the break filled the box";

  b.start(u"abc"_s, 3);
  // Only one unit is left and a break costs two; it is refused whole, never split.
  QTest::keyClick(b.box, Qt::Key_Return);
  EXPECT_EQ(b.box->Text(), u"abc"_s) << "a break needs room for two";

  b.start(u""_s, 0);
  // O, 2 and the break cost 1 + 1 + 2 = 4, so the paste is cut before N.
  QGuiApplication::clipboard()->setText(u"O2\r\nN2"_s);
  QTest::keyClick(b.box, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(b.box->Text(), u"O2\r\n"_s) << "a paste keeps what fits";
  EXPECT_EQ(b.log.filter(u"Change"_s), QStringList({u"Change:O2|"_s}));

  b.box->setText(u"H2O\r\nCO2"_s);
  EXPECT_EQ(b.box->Text(), u"H2O\r\nCO2"_s) << "code may set a longer text";
  b.box->setSelStart(0);
  b.box->setSelLength(3);
  // The text is 8 long and 3 of it is selected. The limit leaves 4 - (8 - 3) = -1, so the room is
  // the 3 being replaced, and NaCl loses its last letter.
  b.box->setSelText(u"NaCl"_s);
  EXPECT_EQ(b.box->Text(), u"NaC\r\nCO2"_s) << "SelText keeps the length it replaces";

  b.box->setMaxLength(0);
  b.start(u""_s, 0);
  QTest::keyClicks(b.box, u"Na2CO3"_s);
  EXPECT_EQ(b.box->Text(), u"Na2CO3"_s) << "0: no limit";
}

TEST(MultiLineTextBoxTest, ALockedBoxFiresKeyEventsButTakesNoTyping) {
  LoggedMultiLineBox b;
  b.start(u"模板\r\n缺失"_s, 2);
  b.box->setLocked(true);
  QTest::keyClick(b.box, Qt::Key_Return);
  QTest::keyClick(b.box, Qt::Key_A);
  QTest::keyClick(b.box, Qt::Key_Backspace);
  EXPECT_EQ(b.box->Text(), u"模板\r\n缺失"_s);
  // Locking acts after the handlers: the P entries are there, but no Change follows them.
  EXPECT_EQ(b.log, QStringList({"D13", "P13", "U13", "D65", "P97", "U65", "D8", "P8", "U8"}));
  // The caret goes from 2 to document position 3, the start of the second line, which the box
  // counts as 3 + 1 = 4.
  QTest::keyClick(b.box, Qt::Key_Right);
  EXPECT_EQ(b.box->SelStart(), 4) << "the caret still moves, over the whole break";
  b.box->setText(u"OK"_s);
  EXPECT_EQ(b.box->Text(), u"OK"_s) << "code still sets the text";
}

TEST(MultiLineTextBoxTest, InputMethodCommitsArriveAsOneKeyPressPerCharacter) {
  LoggedMultiLineBox b;
  b.start(u"Fe"_s, 2);
  // 0xC7E2 is 51170, the P51170 in the log below, which therefore has no Change after it.
  b.onKeyPress = [](int& k) { k = k == 0xC7E2 ? 0 : k; };  // refuses 氢
  QInputMethodEvent event;
  event.setCommitString(u"氧氢化"_s);
  QApplication::sendEvent(b.box, &event);
  EXPECT_EQ(b.box->Text(), u"Fe氧化"_s);
  // Each accepted character is typed on its own, so Change comes after 氧 and again after 化, not
  // once for the commit. No key was pressed, so there are no D or U entries.
  EXPECT_EQ(b.log, QStringList({"P53749", "Change:Fe氧", "P51170", "P48047", "Change:Fe氧化"}));
}

TEST(MultiLineTextBoxTest, ADoubleClickIsReportedAndMouseEventsCountFromTheBoxCorner) {
  LoggedMultiLineBox b;
  b.start(u"背景文字"_s, 0);
  QStringList mouse;
  QObject::connect(
      b.box, &forms::MultiLineTextBox::MouseDown, [&](int button, int shift, float x, float y) {
        mouse << QStringLiteral("down %1 %2 %3 %4").arg(button).arg(shift).arg(x).arg(y);
      });
  QObject::connect(b.box, &forms::MultiLineTextBox::DblClick, [&] { mouse << u"dbl"_s; });
  const QPoint inViewport(10, 4);
  QTest::mouseClick(b.box->viewport(), Qt::RightButton, Qt::ShiftModifier, inViewport);
  QTest::mouseDClick(b.box->viewport(), Qt::LeftButton, {}, inViewport);
  // Qt reports the place within the text area, while the box reports it from its own corner, so
  // the expected point adds the viewport's offset.
  const QPoint inBox = inViewport + b.box->viewport()->pos();
  // Only the first entry is compared, as the double click that follows can add MouseDown entries
  // of its own. value(0) gives an empty string if nothing was logged, so the check fails instead
  // of stopping the run.
  EXPECT_EQ(mouse.value(0), QStringLiteral("down 2 1 %1 %2")
                                .arg(forms::pixelsToTwipsX(inBox.x()))
                                .arg(forms::pixelsToTwipsY(inBox.y())));
  EXPECT_TRUE(mouse.contains(u"dbl"_s));
}

}  // namespace
