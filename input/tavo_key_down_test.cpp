// The input line's command keys, driven through real key events.
#include <QFile>
#include <QKeySequence>
#include <QTest>
#include <algorithm>

#include "engine/shared_state.h"
#include "input/input_fixture.h"
#include "input/shortcut_keys.h"
#include "shell/topice.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace input {
namespace {

// Every shortcut with exactly its mask, and no other mask, except F11 and F12 with any.
TEST(ShortcutKeysTest, EachKeyWithItsExactMask) {
  const struct {
    int key, mask;
    const char16_t* text;
  } table[] = {
      {38, 4, u"↑"},
      {40, 4, u"↓"},
      {39, 4, u"→"},
      {37, 4, u"←"},
      {50, 4, u"℃"},
      {190, 1, u"＞"},
      {188, 1, u"＜"},
      {56, 4, u"×"},
      {51, 4, u"□"},
      {220, 4, u"、"},
      {191, 2, u"≥"},
      {188, 2, u"≤"},
      {55, 4, u"ˇ("},
      {54, 4, u"△"},
      {112, 2, u"①"},
      {113, 2, u"②"},
      {114, 2, u"③"},
      {115, 2, u"④"},
      {116, 2, u"⑤"},
      {117, 2, u"⑥"},
      {118, 2, u"⑦"},
      {119, 2, u"⑧"},
      {120, 2, u"⑨"},
      {121, 2, u"⑩"},
      {49, 2, u"⑴"},
      {50, 2, u"⑵"},
      {51, 2, u"⑶"},
      {52, 2, u"⑷"},
      {53, 2, u"⑸"},
      {54, 2, u"⑹"},
      {55, 2, u"⑺"},
      {56, 2, u"⑻"},
      {57, 2, u"⑼"},
      {48, 2, u"⑽"},
      {112, 1, u"Ⅰ"},
      {113, 1, u"Ⅱ"},
      {114, 1, u"Ⅲ"},
      {115, 1, u"Ⅳ"},
      {116, 1, u"Ⅴ"},
      {117, 1, u"Ⅵ"},
      {118, 1, u"Ⅶ"},
      {119, 1, u"Ⅷ"},
      {74, 4, u"(JR)"},
      {75, 4, u"(KN)"},
      {186, 4, u"(CJ)"},
      {222, 4, u"(NJ)"},
      {89, 4, u"(YJ)"},
      {189, 4, u"─→"},
      {71, 4, u" (g)"},
      {76, 4, u" (l)"},
      {83, 4, u" (s)"},
      {72, 4, u"(H)＝"},
      {77, 4, u"mol·L^(-1)"},
      {69, 4, u"kJ·mol^(-1)"},
      {86, 4, u"L·mol^(-1)"},
      {85, 4, u"mol·L^(-1)·s^(-1)"},
      {65, 4, u"(aq)"},
      {190, 2, u"."},
      {186, 2, u"∶"},
      {78, 4, u"Nˇ(A)"},
      {78, 2, u"6.02×10^(23)"},
      {66, 2, u"标准状况"},
  };
  int rows = 0;
  for (int key = 0; key < 256; ++key) {
    for (int mask = 0; mask < 8; ++mask) {
      const std::optional<QString> text = shortcutText(key, mask);
      if (key == 122 || key == 123) {
        EXPECT_EQ(text, key == 122 ? u"≡"_s : u"─"_s) << key << " " << mask;
        continue;
      }
      std::optional<QString> expected;
      for (const auto& row : table) {
        if (row.key == key && row.mask == mask) expected = QString::fromUtf16(row.text);
      }
      if (expected) ++rows;
      EXPECT_EQ(text, expected) << key << " " << mask;
    }
  }
  EXPECT_EQ(rows + 2, 64);
}

class TavoKeyDownTest : public InputTest {
 protected:
  TavoKeyDownTest() {
    store(u"Fcs_NY"_s, u"False"_s);
    engine::shared().WordApp = wordProcessor->running();
  }
  TAVO& shown() {
    TAVO& w = input();
    w.Show();
    return w;
  }
  static void press(TAVO& w, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(&w.Text1, key, modifiers);
  }
  QString document() const {
    return wordProcessor->dump(wordProcessor->running().activeDocument());
  }
  word::Selection wordSelection() const { return wordProcessor->running().selection(); }
};

// Keys typed with their modifiers: what the line holds afterwards.
TEST_F(TavoKeyDownTest, ShortcutsInsertTheirText) {
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString query;
    QString line;
  } cases[] = {
      {"Ctrl+F1", Qt::Key_F1, Qt::ControlModifier, {}, u"①"_s},
      {"Ctrl+0", Qt::Key_0, Qt::ControlModifier, {}, u"⑽"_s},
      {"Shift+F3", Qt::Key_F3, Qt::ShiftModifier, {}, u"Ⅲ"_s},
      {"F12 alone", Qt::Key_F12, {}, {}, u"─"_s},
      {"F11 with Ctrl and Alt", Qt::Key_F11, Qt::ControlModifier | Qt::AltModifier, {}, u"≡"_s},
      {"Ctrl+Alt+M inserts nothing", Qt::Key_M, Qt::ControlModifier | Qt::AltModifier, {}, {}},
      {"Shift+. gives only the full-width sign", Qt::Key_Greater, Qt::ShiftModifier, {}, u"＞"_s},
      {"Shift+, likewise", Qt::Key_Less, Qt::ShiftModifier, {}, u"＜"_s},
      {"after the pending query", Qt::Key_A, Qt::AltModifier, u"CuSO4"_s, u"CuSO4(aq)"_s},
      {"middle dot", Qt::Key_Period, Qt::AltModifier, {}, u"·"_s},
  };
  TAVO& w = shown();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    w.Text1.setText(QString());
    w.SuggestQuery = c.query;
    w.LabStr(0).setCaption(c.query);
    press(w, c.key, c.modifiers);
    EXPECT_EQ(w.Text1.Text(), c.line);
    EXPECT_EQ(w.SuggestQuery, QString());
    EXPECT_EQ(w.LabStr(0).Caption(), QString());
  }
}

// Alt with the period key adds the middle dot to a pending query and marks its matches apart.
TEST_F(TavoKeyDownTest, TheMiddleDotJoinsAPendingQuery) {
  TAVO& w = shown();
  w.SuggestMode = true;
  w.lt.AddItem(u"CuSO4·5H2O=CuSO4+5H2O"_s);
  QTest::keyClicks(&w.Text1, u"CuSO4"_s);
  press(w, Qt::Key_Period, Qt::AltModifier);
  EXPECT_EQ(w.SuggestQuery, u"CuSO4·"_s);
  EXPECT_EQ(w.LabStr(0).Caption(), u"CuSO4·"_s);
  EXPECT_EQ(w.LabStr(1).Caption(), u"CuSO4·5H2O=CuSO4+5H2O◇"_s);
  EXPECT_EQ(w.Text1.Text(), QString());
}

// Tab numbers the options of a choice question.
TEST_F(TavoKeyDownTest, TabGivesChoiceLetters) {
  const struct {
    const char* name;
    QString counter;
    QString line;
    int caret;
    QString after;
    QString counterAfter;
  } cases[] = {
      {"the first", u"0"_s, u"题"_s, 1, u"题  A．"_s, u"1"_s},
      {"by the counter", u"2"_s, u"题"_s, 1, u"题  C．"_s, u"3"_s},
      {"after D comes A", u"4"_s, u"题"_s, 1, u"题  A．"_s, u"1"_s},
      {"a label before the caret moves on", u"1"_s, u"题  A．"_s, 5, u"题  B．"_s, u"2"_s},
      {"D turns into A", u"3"_s, u"x D．"_s, 4, u"x A．"_s, u"4"_s},
  };
  TAVO& w = shown();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    w.ChoiceLetterCounter = c.counter;
    w.Text1.setText(c.line);
    w.Text1.setSelStart(c.caret);
    press(w, Qt::Key_Tab);
    EXPECT_EQ(w.Text1.Text(), c.after);
    EXPECT_EQ(w.ChoiceLetterCounter, c.counterAfter);
  }
}

// With the suggestion row on, the text typed so far waits as a query: Tab puts it into the line
// and numbers the choice after it, and the next Tab moves the letter on, as without the row.
TEST_F(TavoKeyDownTest, TabGivesChoiceLettersWithTheSuggestionRowOn) {
  TAVO& w = shown();
  w.SuggestMode = true;
  w.ChoiceLetterCounter = u"0"_s;
  QTest::keyClicks(&w.Text1, u"ab"_s);
  ASSERT_EQ(w.SuggestQuery, u"ab"_s);
  press(w, Qt::Key_Tab);
  EXPECT_EQ(w.Text1.Text(), u"ab  A．"_s);
  EXPECT_EQ(w.SuggestQuery, QString());
  press(w, Qt::Key_Tab);
  EXPECT_EQ(w.Text1.Text(), u"ab  B．"_s);
  EXPECT_EQ(w.SuggestQuery, QString()) << "Tab is no character of a query";
  EXPECT_EQ(w.ChoiceLetterCounter, u"2"_s);
}

// Ctrl with a letter types a control code, which is no character: neither the line nor the
// query takes it, with the suggestion row on or off, so Space and Enter never bring one into
// the document.
TEST_F(TavoKeyDownTest, ControlCodesNeverReachTheLineOrTheDocument) {
  TAVO& w = shown();
  const word::Document doc = wordProcessor->running().activeDocument();
  doc.saveAs(inFolder(u"paper.docx"_s));
  const auto controlIn = [](const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() < 0x20 && c != u'\n'; });
  };
  for (const bool suggestions : {true, false}) {
    for (const Qt::Key letter :
         {Qt::Key_S, Qt::Key_Z, Qt::Key_A, Qt::Key_N, Qt::Key_B, Qt::Key_D, Qt::Key_Q}) {
      SCOPED_TRACE(QStringLiteral("row %1, Ctrl+%2")
                       .arg(suggestions ? u"on"_s : u"off"_s)
                       .arg(QKeySequence(letter).toString())
                       .toStdString());
      w.SuggestMode = suggestions;
      QTest::keyClicks(&w.Text1, u"x"_s);
      press(w, letter, Qt::ControlModifier);
      EXPECT_FALSE(controlIn(w.SuggestQuery)) << w.SuggestQuery.toStdString();
      EXPECT_FALSE(controlIn(w.Text1.Text())) << w.Text1.Text().toStdString();
      press(w, Qt::Key_Space);
      press(w, Qt::Key_Return);
      w.Text1.setText(QString());
      // The document's dump writes a control code as \u{..}.
      EXPECT_FALSE(document().contains(u"\\u{"_s)) << document().toStdString();
    }
  }
}

// On an empty line the editing keys edit the word processor's text; with text in the line, or
// a query on the row, they edit the line only.
TEST_F(TavoKeyDownTest, EditingKeysOnAnEmptyLineReachTheWordProcessor) {
  TAVO& w = shown();
  wordSelection().typeText(u"abcd"_s);
  press(w, Qt::Key_Backspace);
  EXPECT_EQ(document(), u"\"abc\""_s);
  press(w, Qt::Key_Left);
  press(w, Qt::Key_Left);
  press(w, Qt::Key_Delete);
  EXPECT_EQ(document(), u"\"ac\""_s);
  press(w, Qt::Key_Home);
  press(w, Qt::Key_Delete);
  EXPECT_EQ(document(), u"\"c\""_s);
  press(w, Qt::Key_End);
  w.Text1.setText(u"x"_s);
  w.Text1.setSelStart(1);
  press(w, Qt::Key_Backspace);
  EXPECT_EQ(w.Text1.Text(), QString());
  EXPECT_EQ(document(), u"\"c\""_s) << "the line's Backspace";
  w.LabStr(0).setCaption(u"q"_s);
  w.SuggestQuery = u"q"_s;
  press(w, Qt::Key_Backspace);
  EXPECT_EQ(document(), u"\"c\""_s) << "a query on the row";
}

// Enter on an empty line makes a paragraph in a hidden word processor and brings it into view.
TEST_F(TavoKeyDownTest, EnterOnAnEmptyLineMakesAParagraph) {
  TAVO& w = shown();
  const word::Application app = wordProcessor->running();
  app.setVisible(false);
  press(w, Qt::Key_Return);
  EXPECT_TRUE(app.visible());
  EXPECT_EQ(app.caption(), u"Corvane2012-A"_s);
  EXPECT_EQ(document(), u"\n"_s);
}

// Ctrl+Z brings back the line last written, once.
TEST_F(TavoKeyDownTest, CtrlZBringsBackTheWrittenLine) {
  TAVO& w = shown();
  w.Text1.setText(u"H2O"_s);
  press(w, Qt::Key_Return);
  ASSERT_EQ(w.Text1.Text(), QString());
  press(w, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(w.Text1.Text(), u"H2O"_s);
  EXPECT_EQ(w.LastWrittenLine, QString());
  press(w, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(w.Text1.Text(), u"H2O"_s);
}

// Ctrl+S saves the document when it has changes, and leaves a saved one alone.
TEST_F(TavoKeyDownTest, CtrlSSavesOnlyAChangedDocument) {
  TAVO& w = shown();
  const word::Document doc = wordProcessor->running().activeDocument();
  const QString path = inFolder(u"paper.docx"_s);
  doc.saveAs(path);
  wordSelection().typeText(u"Fe"_s);
  ASSERT_FALSE(doc.saved());
  press(w, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(doc.saved());
  ASSERT_TRUE(QFile::remove(path));
  press(w, Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(QFile::exists(path)) << "a saved document is not saved again";
}

// Alt+X leaves the window for the word processor: a fresh window stands ready, hidden.
TEST_F(TavoKeyDownTest, AltXLeavesForTheWordProcessor) {
  TAVO& w = shown();
  const QPointer<TAVO> old(&w);
  wordProcessor->running().setWindowState(word::wdWindowStateNormal);
  press(w, Qt::Key_X, Qt::AltModifier);
  settle();
  EXPECT_TRUE(old.isNull());
  TAVO* fresh = shell::find<TAVO>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->isVisible());
  EXPECT_EQ(wordProcessor->running().windowState(), word::wdWindowStateMaximize);
}

// The superscript key against the mode and the word processor's script at its insertion point.
TEST_F(TavoKeyDownTest, TheScriptKeysSwitchTheInstantMode) {
  const struct {
    const char* name;
    Qt::Key key;
    int mode;
    bool superscript, subscript;  // the word processor's, before
    int modeAfter;
    bool superscriptAfter, subscriptAfter;
    QString document;  // after, with "H2" in the line before
    bool strip;
  } cases[] = {
      {"F5 starts the mode", Qt::Key_F5, 0, false, false, 1, true, false,
       u"\"H\" "
       "{font=Times new Roman b sub}\"2\""_s,
       true},
      {"F5 over superscript ends it", Qt::Key_F5, 0, true, false, 0, false, false, {}, false},
      {"F5 in the mode ends it", Qt::Key_PageUp, 1, true, false, 0, false, false, {}, false},
      {"F5 in the mode after a move", Qt::Key_F5, 1, false, false, 0, true, false, {}, false},
      {"F5 in the subscript mode", Qt::Key_F5, 2, false, true, 1, true, false, {}, true},
      {"F9 starts subscripts", Qt::Key_F9, 0, false, false, 2, false, true, {}, true},
      {"F9 in the superscript mode", Qt::Key_PageDown, 1, true, false, 2, false, true, {}, true},
      {"F5 in the subscript mode over superscript",
       Qt::Key_F5,
       2,
       true,
       false,
       0,
       false,
       false,
       {},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TAVO& w = shown();
    w.InstantScriptMode = c.mode;
    w.Picture1.setVisible(c.mode != 0);
    const word::Font font = wordSelection().font();
    font.setSuperscript(c.superscript);
    font.setSubscript(c.subscript);
    w.Text1.setText(u"H2"_s);
    press(w, c.key);
    EXPECT_EQ(w.InstantScriptMode, c.modeAfter);
    EXPECT_EQ(font.superscript() != 0, c.superscriptAfter);
    EXPECT_EQ(font.subscript() != 0, c.subscriptAfter);
    EXPECT_EQ(w.Picture1.isVisibleTo(&w), c.strip);
    EXPECT_EQ(w.Text1.Locked(), c.strip);
    if (c.mode == 0) {
      EXPECT_TRUE(document().startsWith(u"\"H\""_s)) << "the line went to Word";
    }
    if (c.mode != 0 && c.modeAfter == 0) {
      EXPECT_EQ(w.Text1.Text(), QString()) << "the line is emptied when the mode ends";
    }
    if (c.modeAfter != 0) {
      EXPECT_EQ(w.Label1(0).Caption(),
                c.modeAfter == 1 ? u"即时上标输入状态，再次按下【F5】或空格键退出该状态！"_s
                                 : u"即时下标输入状态，再次按下【F9】或空格键退出该状态！"_s);
    }
    if (!c.document.isEmpty()) {
      EXPECT_EQ(document(), c.document);
    }
    w.Unload();
    settle();
  }
}

// In the mode, characters go to Word in the script, Backspace deletes there, Enter breaks the
// paragraph, and Space switches both scripts off and ends the mode.
TEST_F(TavoKeyDownTest, TypingInTheInstantMode) {
  TAVO& w = shown();
  w.Text1.setText(u"x"_s);
  press(w, Qt::Key_F5);
  QTest::keyClicks(&w.Text1, u"2+"_s);
  press(w, Qt::Key_Backspace);
  QTest::keyClicks(&w.Text1, u"3"_s);
  press(w, Qt::Key_Return);
  press(w, Qt::Key_Space);
  EXPECT_EQ(w.InstantScriptMode, 0);
  EXPECT_FALSE(w.Picture1.isVisibleTo(&w));
  EXPECT_FALSE(w.Text1.Locked());
  EXPECT_EQ(wordSelection().font().superscript(), 0);
  EXPECT_EQ(document(), u"\"x\" {sup}\"23\"\n"_s);
}

// With the word processor closed, a key's first step into it fails and the common recovery
// starts it again; the superscript key then leaves the mode off, and the window goes on.
TEST_F(TavoKeyDownTest, KeysWithTheWordProcessorGoneRecover) {
  TAVO& w = shown();
  wordProcessor->setState(State::Gone);
  QTest::keyClicks(&w.Text1, u"a"_s);
  EXPECT_EQ(registry.startCount(), 1);
  EXPECT_EQ(w.Text1.Text(), u"a"_s);
  wordProcessor->setState(State::Gone);
  press(w, Qt::Key_F5);
  EXPECT_EQ(w.InstantScriptMode, 0);
  EXPECT_FALSE(w.Picture1.isVisibleTo(&w));
  EXPECT_FALSE(forms.registry().ended());
  EXPECT_NE(shell::find<TAVO>(), nullptr);
}

// The arrows move the highlight along the row; the fifth right press brings the next page and
// the left arrow from the query wraps to the last label. F4 switches the row.
TEST_F(TavoKeyDownTest, ArrowsMoveTheHighlightAndF4SwitchesTheRow) {
  TAVO& w = shown();
  w.SuggestMode = true;
  for (int i = 1; i <= 6; ++i) w.lt.AddItem(u"H%1"_s.arg(i), w.lt.ListCount());
  QTest::keyClicks(&w.Text1, u"H"_s);
  press(w, Qt::Key_Left);
  EXPECT_EQ(w.SuggestHighlight, 4);
  EXPECT_TRUE(w.LabStr(4).FontBold());
  EXPECT_FALSE(w.LabStr(0).FontBold());
  press(w, Qt::Key_Left);
  EXPECT_EQ(w.SuggestHighlight, 3);
  w.SuggestHighlight = 0;
  w.LabStr(3).setFontBold(false);
  for (int i = 1; i <= 4; ++i) press(w, Qt::Key_Right);
  EXPECT_EQ(w.SuggestHighlight, 4);
  EXPECT_EQ(w.LabStr(1).Caption(), u"H1┣"_s);
  press(w, Qt::Key_Right);
  EXPECT_EQ(w.SuggestHighlight, 0);
  EXPECT_TRUE(w.LabStr(0).FontBold());
  EXPECT_EQ(w.LabStr(1).Caption(), u"H5┣"_s) << "the next page";
  EXPECT_FALSE(w.LabStr(3).isVisibleTo(&w.Fcsframe));

  press(w, Qt::Key_F4);
  EXPECT_FALSE(w.SuggestMode);
  EXPECT_EQ(stored(u"Fcs_NY"_s), u"False"_s);
  EXPECT_EQ(w.SuggestQuery, QString());
  EXPECT_FALSE(w.Fcsframe.isVisibleTo(&w));
  EXPECT_EQ(w.Height(), TAVO::kHeightWithoutRow);
  press(w, Qt::Key_F4);
  EXPECT_TRUE(w.SuggestMode);
  EXPECT_EQ(stored(u"Fcs_NY"_s), u"True"_s);
  EXPECT_EQ(w.Height(), TAVO::kHeightWithRow);
}

// F3 shows the symbol palette and the next F3 unloads it, with any modifiers but Shift, Ctrl or
// Alt alone: Shift+F3 and Ctrl+F3 are shortcut symbols, Alt+F3 does nothing. F6 with no modifier
// asks for the equation list editor.
TEST_F(TavoKeyDownTest, F3SwitchesTheSymbolPalette) {
  const struct {
    Qt::KeyboardModifiers modifiers;
    bool switches;
    QString line;  // after one press
  } cases[] = {
      {{}, true, u""_s},
      {Qt::ShiftModifier, false, u"Ⅲ"_s},
      {Qt::ControlModifier, false, u"③"_s},
      {Qt::AltModifier, false, u""_s},
      {Qt::ControlModifier | Qt::ShiftModifier, true, u""_s},
      {Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, true, u""_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.modifiers));
    TAVO& w = shown();
    press(w, Qt::Key_F3, c.modifiers);
    EXPECT_EQ(forms::registry().find(u"SymB"_s) != nullptr, c.switches);
    EXPECT_EQ(w.Text1.Text(), c.line);
    if (c.switches) {
      press(w, Qt::Key_F3, c.modifiers);
      EXPECT_EQ(forms::registry().find(u"SymB"_s), nullptr) << "the second press unloads it";
    }
    w.Unload();
    settle();
  }
  forms.registry().define(u"fcs_edit"_s, [] { return new forms::Form; });
  TAVO& w = shown();
  press(w, Qt::Key_F6, Qt::ShiftModifier);
  EXPECT_EQ(forms::registry().find(u"fcs_edit"_s), nullptr);
  press(w, Qt::Key_F6);
  ASSERT_NE(forms::registry().find(u"fcs_edit"_s), nullptr);
  EXPECT_TRUE(forms::registry().find(u"fcs_edit"_s)->isVisible());
}

// Holding a modifier alone shows the key hints once; other keys clear what Esc would restore.
TEST_F(TavoKeyDownTest, AModifierShowsTheHints) {
  TAVO& w = shown();
  engine::SharedState& s = engine::shared();
  s.ShowCtrlHint = true;
  QTest::keyPress(&w.Text1, Qt::Key_Control, Qt::ControlModifier);
  EXPECT_EQ(shell::find<shell::Topice>(), nullptr) << "the hints come a frame later";
  ASSERT_TRUE(QTest::qWaitFor([] { return shell::find<shell::Topice>() != nullptr; }, 2000));
  shell::Topice* hints = shell::find<shell::Topice>();
  EXPECT_TRUE(s.HintWindowShown);
  EXPECT_TRUE(hints->Image3.isVisibleTo(hints));
  EXPECT_FALSE(hints->Image1.isVisibleTo(hints));
  s.LastAutoKey = 'a';
  s.LastAutoText = u"L"_s;
  press(w, Qt::Key_Up);
  EXPECT_EQ(s.LastAutoKey, 0);
  EXPECT_EQ(s.LastAutoText, QString());
}

// A modifier let go of before its hints are due (a capital typed quickly with Shift) leaves none
// behind.
TEST_F(TavoKeyDownTest, AModifierLetGoAtOnceShowsNoHints) {
  TAVO& w = shown();
  engine::SharedState& s = engine::shared();
  s.ShowShiftHint = true;
  QTest::keyPress(&w.Text1, Qt::Key_Shift, Qt::ShiftModifier);
  QTest::keyClick(&w.Text1, Qt::Key_H, Qt::ShiftModifier);
  QTest::keyRelease(&w.Text1, Qt::Key_Shift, Qt::NoModifier);
  QTest::qWait(5 * TAVO::kHintsDelayMs);
  EXPECT_EQ(shell::find<shell::Topice>(), nullptr);
  EXPECT_FALSE(s.HintWindowShown);
}

}  // namespace
}  // namespace input
