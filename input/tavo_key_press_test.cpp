// What the input line makes of typed keys, driven through real key events.
#include <QInputMethodEvent>
#include <QTest>

#include "engine/shared_state.h"
#include "input/input_fixture.h"
#include "input/key_codes.h"
#include "input/line_notation.h"
#include "platform/desktop/cp936.h"
#include "shell/topice2.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace input {
namespace {

class TavoKeyPressTest : public InputTest {
 protected:
  TavoKeyPressTest() {
    store(u"Fcs_NY"_s, u"False"_s);
    engine::shared().WordApp = wordProcessor->running();
  }

  TAVO& shown() {
    TAVO& w = input();
    w.Show();
    return w;
  }

  // Sets the line as written with its caret or selection marked.
  static void setLine(TAVO& w, const QString& notation) {
    const engine::FakeTextBox line = lineFrom(notation);
    w.Text1.setText(line.text());
    w.Text1.setSelStart(line.selStart());
    w.Text1.setSelLength(int(line.selText().size()));
  }

  // Types each key as the keyboard would: "⎋" Esc, "⌫" Backspace, "↵" Enter, "⇥" Tab.
  static void type(TAVO& w, const QString& keys) {
    for (QChar key : keys) {
      switch (key.unicode()) {
        case u'⎋':
          QTest::keyClick(&w.Text1, Qt::Key_Escape);
          break;
        case u'⌫':
          QTest::keyClick(&w.Text1, Qt::Key_Backspace);
          break;
        case u'↵':
          QTest::keyClick(&w.Text1, Qt::Key_Return);
          break;
        case u'⇥':
          QTest::keyClick(&w.Text1, Qt::Key_Tab);
          break;
        default:
          QTest::keyClick(&w.Text1, char(key.unicode()));
      }
    }
  }

  static QString lineOf(TAVO& w) { return notationOf(w.line()); }
};

int codeOf(char16_t c) { return desktop::cp936Code(c); }

// Typed key sequences: signs and punctuation, units, Esc, letter case, doubled letters and
// element symbols, with what Esc would put back afterwards.
TEST_F(TavoKeyPressTest, TypedSequences) {
  const struct {
    const char* name;
    bool autoUpperCase;
    const char16_t* line;
    const char16_t* keys;
    const char16_t* lineAfter;
    int lastAutoKey;
    const char16_t* lastAutoText;
  } cases[] = {
      // Signs and punctuation.
      {"plus", false, u"|", u"+", u"＋|", codeOf(u'＋'), u""},
      {"backslash", false, u"|", u"\\", u"＋|", codeOf(u'＋'), u""},
      {"equals", false, u"|", u"=", u"＝|", codeOf(u'＝'), u""},
      {"minus", false, u"|", u"-", u"－|", codeOf(u'－'), u""},
      {"exponent", false, u"1|", u"E-", u"1e－|", 0, u""},
      {"comma", false, u"|", u",", u"，|", 0, u""},
      {"two commas", false, u"|", u",,", u"、|", 0, u""},
      {"two semicolons", false, u"|", u";;", u"、|", 0, u""},
      {"two colons", false, u"|", u"::", u"∶|", 0, u""},
      {"decimal point", false, u"|", u"9..", u"9.|", 0, u""},
      {"full stop", false, u"|", u"a..", u"a。|", 0, u""},
      {"full stop at the start", false, u"|", u"..", u"。|", 0, u""},
      {"swallowed", false, u"a|", u"<>", u"a|", 0, u""},
      {"Tab in an empty line", false, u"|", u"⇥", u"┫|", 0, u""},
      {"punctuation over a selection", false, u"a‹bc›", u",", u"a，|bc", 0, u""},
      // Units.
      {"mL", false, u"|", u"ML", u"mL|", 0, u""},
      {"L after one M only", false, u"|M", u"L", u"L|M", 'L', u""},
      {"mol", false, u"|", u"Mol", u"mol|", 0, u""},
      {"concentration", false, u"mol|", u"l", u"mol·L^(－1)|", 0, u""},
      {"rate per second", false, u"mol|", u"s", u"mol·L^(－1)·s^(－1)|", 0, u""},
      {"rate per minute", false, u"mol|", u"m", u"mol·L^(－1)·min^(－1)|", 0, u""},
      {"auto mol", true, u"|", u"mol", u"mol|", 0, u""},
      {"auto concentration", true, u"|", u"moll", u"mol·L^(－1)|", 0, u""},
      {"auto kJ per mol", true, u"|", u"kjm", u"kJ·mol^(－1)|", 0, u""},
      // Letter case, doubled letters and element symbols.
      {"capitals", true, u"|", u"a", u"A|", 'a', u""},
      {"a capital typed small", true, u"|", u"A", u"a|", 'A', u""},
      {"auto doubled", true, u"|", u"ll", u"l|", 'l', u"L"},
      {"doubled o stays", true, u"|", u"oo", u"OO|", 'o', u""},
      {"doubled c stays", true, u"|", u"cc", u"CC|", 'c', u""},
      {"Cl", true, u"|", u"cl", u"Cl|", 'l', u""},
      {"NaCl", true, u"|", u"nacl", u"NaCl|", 'l', u""},
      {"CO", true, u"|", u"co", u"CO|", 'o', u""},
      {"Co by zero", true, u"|", u"c0", u"Co|", '0', u""},
      {"SCN", true, u"|", u"scn", u"SCN|", 'n', u""},
      {"capitals doubled", false, u"|", u"SS", u"s|", 'S', u"S"},
      {"small doubled stays", false, u"|", u"aa", u"aa|", 'a', u""},
      {"O doubled stays", false, u"|", u"OO", u"OO|", 'O', u""},
      {"Na", false, u"|", u"NA", u"Na|", 'A', u""},
      // Esc.
      {"Esc gives the doubled capitals back", true, u"|", u"ll⎋", u"LL|", 0, u""},
      {"Esc gives the key back", true, u"|", u"a⎋", u"a|", 0, u""},
      {"Esc after the full-width plus", false, u"|", u"+⎋", u"＋|", 0, u""},
      {"Esc at the start", true, u"|x", u"⎋", u"|x", 0, u""},
      {"Esc deletes a selection", false, u"a‹bc›", u"⎋", u"a|", 0, u""},
      {"Esc takes the hydrate back", false, u"CuSO4|", u"5⎋", u"CuSO45|", 0, u""},
      {"and puts it back", false, u"CuSO4|", u"5⎋⎋", u"CuSO4·5H2O|", 0, u""},
      {"after a hydrate Esc restores nothing", true, u"CuSO4|", u"5a⎋", u"CuSO4·5H2OA|", 'a', u""},
      {"parentheses, Esc and the key's own Esc", false, u"SO42|", u" ⎋", u"SO42 |", 0, u""},
      {"Backspace", true, u"ab|", u"⌫", u"a|", 8, u""},
  };
  TAVO& w = shown();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SharedState& s = engine::shared();
    s.AutoUpperCase = c.autoUpperCase;
    s.LastAutoKey = 0;
    s.LastAutoText.clear();
    w.Completion = {};
    setLine(w, QString::fromUtf16(c.line));
    type(w, QString::fromUtf16(c.keys));
    EXPECT_EQ(lineOf(w), QString::fromUtf16(c.lineAfter));
    EXPECT_EQ(s.LastAutoKey, c.lastAutoKey);
    EXPECT_EQ(s.LastAutoText, QString::fromUtf16(c.lastAutoText));
  }
}

// Enter writes the line as the completion left it, and nothing goes into the line.
TEST_F(TavoKeyPressTest, EnterWritesTheCompletedLine) {
  TAVO& w = shown();
  setLine(w, u"Ca3PO42|"_s);
  type(w, u"↵"_s);
  EXPECT_EQ(w.LastWrittenLine, u"Ca3(PO4)2"_s);
  EXPECT_EQ(lineOf(w), u"|"_s);
}

// While a query is pending, the rules edit it instead of the line and show it again.
TEST_F(TavoKeyPressTest, RulesEditAPendingQuery) {
  const struct {
    const char* name;
    bool autoUpperCase;
    const char16_t* query;
    const char16_t* keys;
    const char16_t* queryAfter;
  } cases[] = {
      {"comma", false, u"x", u",", u"x，"}, {"second comma", false, u"x", u",,", u"x、"},
      {"unit", false, u"Mo", u"l", u"mol"}, {"doubled letter", false, u"xS", u"S", u"xs"},
      {"CN", true, u"Sc", u"n", u"SCN"},    {"Ctrl+P", false, u"x", u"\x10", u"xρ"},
  };
  TAVO& w = shown();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::shared().AutoUpperCase = c.autoUpperCase;
    setLine(w, u"ab|"_s);
    w.SuggestQuery = QString::fromUtf16(c.query);
    w.LabStr(0).setCaption(w.SuggestQuery);
    w.LabStr(1).setCaption(u"match"_s);
    const QString keys = QString::fromUtf16(c.keys);
    for (QChar key : keys) {
      if (key == u'\x10') {
        QTest::keyClick(&w.Text1, Qt::Key_P, Qt::ControlModifier);
      } else {
        type(w, key);
      }
    }
    EXPECT_EQ(w.SuggestQuery, QString::fromUtf16(c.queryAfter));
    EXPECT_EQ(w.LabStr(0).Caption(), w.SuggestQuery);
    EXPECT_EQ(w.LabStr(1).Caption(), QString()) << "earlier matches are cleared";
    EXPECT_EQ(lineOf(w), u"ab|"_s);
  }
}

// In the suggestion mode typed characters collect in the query; Esc puts it into the line.
TEST_F(TavoKeyPressTest, TheSuggestionModeCollectsTheQueryAndEscFlushesIt) {
  TAVO& w = shown();
  w.SuggestMode = true;
  setLine(w, u"a|b"_s);
  type(w, u"Fe+"_s);
  EXPECT_EQ(w.SuggestQuery, u"Fe＋"_s);
  EXPECT_EQ(w.LabStr(0).Caption(), u"Fe＋"_s);
  EXPECT_FALSE(w.Label2.isVisibleTo(&w.Fcsframe)) << "the hint gives way to the query";
  type(w, u"⌫"_s);
  EXPECT_EQ(w.SuggestQuery, u"Fe"_s);
  EXPECT_EQ(lineOf(w), u"a|b"_s);
  type(w, u"⎋"_s);
  EXPECT_EQ(lineOf(w), u"aFe|b"_s);
  EXPECT_EQ(w.SuggestQuery, QString());
  EXPECT_TRUE(w.Label2.isVisibleTo(&w.Fcsframe));
  type(w, u"⌫"_s);
  EXPECT_EQ(lineOf(w), u"aF|b"_s) << "with no query Backspace acts on the line";
}

// While an instant script is on, keys go to the word processor and the line stays as it is;
// Space ends the mode.
TEST_F(TavoKeyPressTest, InstantScriptTypesIntoTheWordProcessor) {
  TAVO& w = shown();
  setLine(w, u"x|"_s);
  w.InstantScriptMode = 1;
  type(w, u"ab⌫+↵"_s);
  EXPECT_EQ(lineOf(w), u"x|"_s);
  EXPECT_EQ(wordProcessor->dump(wordProcessor->running().activeDocument()), u"\"a+\"\n"_s);
  EXPECT_EQ(w.InstantScriptMode, 1);
  type(w, u" "_s);
  EXPECT_EQ(w.InstantScriptMode, 0);
  EXPECT_EQ(lineOf(w), u"|"_s) << "the mode's end empties the line";
}

// A word processor that went away while an instant script was typed is reported through the
// common recovery, which attaches to it again; the window goes on.
TEST_F(TavoKeyPressTest, AnInstantKeyWithTheWordProcessorGoneRecovers) {
  TAVO& w = shown();
  w.InstantScriptMode = 2;
  wordProcessor->setState(State::Gone);
  int key = 'a';
  w.Text1_KeyPress(key);  // the key press alone: its own step into Word fails
  EXPECT_EQ(key, 0);
  EXPECT_EQ(registry.startCount(), 1);
  EXPECT_FALSE(forms.registry().ended());
  EXPECT_EQ(lineOf(w), u"|"_s);
}

// Esc reports only a failure of its own steps: an earlier key's failed call into the word
// processor, already handled, is not reported again when Esc takes a change back.
TEST_F(TavoKeyPressTest, EscReportsNoEarlierFailure) {
  TAVO& w = shown();
  wordProcessor->setState(State::Gone);
  QTest::keyClick(&w.Text1, Qt::Key_Up);  // on the empty line: moves in the word processor
  EXPECT_EQ(registry.startCount(), 1);
  desktop.messageBoxes.shown.clear();
  type(w, u"+⎋"_s);
  EXPECT_EQ(lineOf(w), u"＋|"_s);
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());
}

// The condition tip comes with "[" and goes with "]", Backspace or Space.
TEST_F(TavoKeyPressTest, TheConditionTipFollowsTheBrackets) {
  TAVO& w = shown();
  for (const char16_t* closing : {u"]", u"⌫", u" "}) {
    type(w, u"["_s);
    EXPECT_NE(shell::find<shell::Topice2>(), nullptr);
    type(w, QString::fromUtf16(closing));
    settle();
    EXPECT_EQ(shell::find<shell::Topice2>(), nullptr) << QString::fromUtf16(closing).toStdString();
  }
}

// Text from an input method goes through the same steps a character at a time.
TEST_F(TavoKeyPressTest, CommittedTextGoesThroughTheStepsCharacterByCharacter) {
  TAVO& w = shown();
  setLine(w, u"|"_s);
  QInputMethodEvent commit;
  commit.setCommitString(u"氢SO42+，"_s);
  QCoreApplication::sendEvent(&w.Text1, &commit);
  EXPECT_EQ(lineOf(w), u"氢(SO4)2＋，|"_s);
}

// A click leaves nothing for Esc to restore; a double click selects the whole line.
TEST_F(TavoKeyPressTest, ClicksOnTheLine) {
  TAVO& w = shown();
  engine::shared().AutoUpperCase = true;
  setLine(w, u"|"_s);
  type(w, u"ll"_s);
  QTest::mouseClick(&w.Text1, Qt::LeftButton);
  EXPECT_EQ(engine::shared().LastAutoKey, 0);
  EXPECT_EQ(engine::shared().LastAutoText, QString());
  setLine(w, u"Fe2O3|"_s);
  QTest::mouseDClick(&w.Text1, Qt::LeftButton, {}, QPoint(2, w.Text1.height() / 2));
  EXPECT_EQ(lineOf(w), u"‹Fe2O3›"_s);
}

}  // namespace
}  // namespace input
