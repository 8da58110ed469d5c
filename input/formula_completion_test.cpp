/*
 * Plays keys one by one into CompleteFormula over a fake line and a pending query, then compares
 * what is left with a table of expected results. CompleteFormula edits the text but leaves typing
 * the key to its caller, so the test plays the caller too and types the returned code before the
 * next key comes. Esc relies on that order: on the line, an undo applies only while the caret
 * stands where the typed key left it. A second test leaves the typing out, to look at the state
 * and the selection between calls.
 */
#include "input/formula_completion.h"

#include <gtest/gtest.h>

#include "engine/qstring_printer.h"
#include "input/line_notation.h"
#include "platform/desktop/cp936.h"

namespace input {
namespace {

// The aliases overlap on purpose. Tails are tried from two characters up, so "abc" becomes "a{bc}"
// although "{abc}" comes first in this list.
const QStringList kAliases = {QStringLiteral("{abc}"), QStringLiteral("{bc}"),
                              QStringLiteral("{ab}")};

struct Case {
  const char* name;
  bool suggestMode;
  const char16_t* query;  // the pending query; the line when empty and the mode is off
  // "|" marks the caret and "‹ab›" a selection, here and in `lineAfter`.
  const char16_t* line;
  // Typed one by one; what the completion leaves of each goes in as the line or the query
  // takes a typed character. "←" moves the caret one place left.
  const char16_t* keys;
  const char16_t* lineAfter;
  const char16_t* queryAfter;
  // Holds the last text given to showQuery, before the returned code is typed: after "5⎋" it is
  // "CuSO4" while the query is already "CuSO45". Putting parentheses into the query doesn't call
  // showQuery, so that row expects it empty.
  const char16_t* caption;  // of the query label
  // 0 when the key was used up, and also when `keys` is empty.
  int lastResult;           // what the completion left of the last key
  int mode;
};

// Some rows need two keys to show their point. With "CaClO2", the key 2 is a digit, so ClO is left
// alone and the line grows to "CaClO22"; the space then finds ClO2 with the count 2 and gives
// "Ca(ClO2)2 ".
const Case kCases[] = {
    // Parentheses: a group with a count, once a further key comes.
    {"before Enter", false, u"", u"Ca3PO42|", u"↵", u"Ca3(PO4)2|", u"", u"", 13, 1},
    {"a count then a charge sign", false, u"", u"SO42|", u"-", u"SO42-|", u"", u"", '-', 0},
    {"then a plus", false, u"", u"SO42|", u"+", u"(SO4)2+|", u"", u"", '+', 1},
    {"1 is no count", false, u"", u"SO41|", u" ", u"SO41 |", u"", u"", ' ', 0},
    {"the whole line", false, u"", u"SO42|", u" ", u"(SO4)2 |", u"", u"", ' ', 1},
    {"group at the caret, not the end", false, u"", u"SO42|xy", u" ", u"(SO4)2 |xy", u"", u"", ' ',
     1},
    {"ClO after Ca", false, u"", u"CaClO2|", u" ", u"Ca(ClO)2 |", u"", u"", ' ', 1},
    {"ClO2 after Ca, a key later", false, u"", u"CaClO2|", u"2 ", u"Ca(ClO2)2 |", u"", u"", ' ', 1},
    {"ClO needs its metal", false, u"", u"NaClO2|", u" ", u"NaClO2 |", u"", u"", ' ', 0},
    {"starch counts n", false, u"", u"C6H10O5n|", u" ", u"(C6H10O5)n |", u"", u"", ' ', 1},
    {"n counts only for starch", false, u"", u"SO4n|", u" ", u"SO4n |", u"", u"", ' ', 0},
    {"the longest group first", false, u"", u"C17H35COO2|", u" ", u"(C17H35COO)2 |", u"", u"", ' ',
     1},
    {"two letters", false, u"", u"Ba(OH|", u"", u"Ba(OH|", u"", u"", 0, 0},
    {"OH", false, u"", u"BaOH2|", u" ", u"Ba(OH)2 |", u"", u"", ' ', 1},
    {"case counts", false, u"", u"so42|", u" ", u"so42 |", u"", u"", ' ', 0},
    {"Esc takes it back, the key stays", false, u"", u"SO42|", u" ⎋", u"SO42 |", u"", u"", 27, 1},
    {"Esc again puts it back", false, u"", u"SO42|", u" ⎋⎋", u"(SO4)2 |", u"", u"", 27, 1},
    // Hydrates and fixed completions: the key is used up.
    {"hydrate", false, u"", u"CuSO4|", u"5", u"CuSO4·5H2O|", u"", u"", 0, 2},
    {"Esc types the key back", false, u"", u"CuSO4|", u"5⎋", u"CuSO45|", u"", u"", '5', 2},
    {"Esc again", false, u"", u"CuSO4|", u"5⎋⎋", u"CuSO4·5H2O|", u"", u"", 0, 2},
    {"a letter in either case", false, u"", u"NH3|", u"h", u"NH3·H2O|", u"", u"", 0, 2},
    {"its Esc gives the letter typed", false, u"", u"NH3|", u"h⎋", u"NH3h|", u"", u"", 'h', 2},
    {"replacing", false, u"", u"KClM|", u"g", u"KCl·MgCl2·6H2O|", u"", u"", 0, 2},
    {"Esc gives the fixed text", false, u"", u"KClM|", u"g⎋", u"KClMg|", u"", u"", 0, 2},
    {"replacing two", false, u"", u"K2SO4Al|", u"2", u"K2SO4·Al2(SO4)3·24H2O|", u"", u"", 0, 2},
    {"and back", false, u"", u"K2SO4Al|", u"2⎋", u"K2SO4Al2|", u"", u"", 0, 2},
    {"ammonia with 8", false, u"", u"CaCl2|", u"8", u"CaCl2·8NH3|", u"", u"", 0, 2},
    {"ammonia with 2", false, u"", u"BeSO4|", u"2", u"BeSO4·2NH3|", u"", u"", 0, 2},
    {"the earlier row wins", false, u"", u"CaCl2|", u"2", u"CaCl2·2H2O|", u"", u"", 0, 2},
    {"water with 4", false, u"", u"BeSO4|", u"4", u"BeSO4·4H2O|", u"", u"", 0, 2},
    {"ten waters", false, u"", u"Na2CO3|", u"1", u"Na2CO3·10H2O|", u"", u"", 0, 2},
    {"a count in the tail", false, u"", u"KAl(SO4)21|", u"2", u"KAl(SO4)2·12H2O|", u"", u"", 0, 2},
    {"over a selection", false, u"", u"CuSO4‹ab›", u"5", u"CuSO4·5H2O|", u"", u"", 0, 2},
    {"too short a line", false, u"", u"uSO4|", u"5", u"uSO45|", u"", u"", '5', 0},
    {"the caret moved away", false, u"", u"CuSO4|", u"5←⎋", u"CuSO4·5H2|O", u"", u"", 27, 2},
    {"Backspace keeps it, but the caret moves", false, u"", u"CuSO4|", u"5⌫⎋", u"CuSO4·5H2|", u"",
     u"", 27, 2},
    {"another key ends it", false, u"", u"CuSO4|", u"5x⎋", u"CuSO4·5H2Ox|", u"", u"", 27, 2},
    {"Esc before any completion", false, u"", u"ab|", u"⎋", u"ab|", u"", u"", 27, 0},
    // Alias braces: the shortest known alias before the caret.
    {"alias", false, u"", u"ab|", u" ", u"{ab} |", u"", u"", ' ', 3},
    {"alias after text", false, u"", u"xab|", u" ", u"x{ab} |", u"", u"", ' ', 3},
    {"the shortest wins", false, u"", u"abc|", u" ", u"a{bc} |", u"", u"", ' ', 3},
    {"alias taken back", false, u"", u"xab|", u" ⎋", u"xab |", u"", u"", 0, 3},
    {"and put back", false, u"", u"xab|", u" ⎋⎋", u"x{ab} |", u"", u"", 0, 3},
    {"an unknown tail", false, u"", u"b|", u" ", u"b |", u"", u"", ' ', 0},
    // The query takes the edits when one is pending or the mode is on; the line stays.
    {"query hydrate", true, u"CuSO4", u"H2|", u"5", u"H2|", u"CuSO4·5H2O", u"CuSO4·5H2O", 0, 2},
    {"query Esc", true, u"CuSO4", u"H2|", u"5⎋", u"H2|", u"CuSO45", u"CuSO4", '5', 2},
    {"query replacing", false, u"KClM", u"|", u"g⎋", u"|", u"KClMg", u"KClMg", 0, 2},
    {"query parentheses", true, u"SO42", u"|", u"+", u"|", u"(SO4)2+", u"", '+', 1},
    {"query parentheses back", true, u"SO42", u"|", u"+⎋", u"|", u"SO42+", u"SO42+", 27, 1},
    {"query alias", true, u"xab", u"|", u"+", u"|", u"x{ab}+", u"x{ab}", '+', 3},
    {"query alias back", true, u"xab", u"|", u"+⎋", u"|", u"xab+", u"xab+", 0, 3},
    {"the mode on, an empty query", true, u"", u"CuSO4|", u"5", u"CuSO4|", u"5", u"", '5', 0},
};

TEST(FormulaCompletionTest, CompletesTakesBackAndPutsBack) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    engine::FakeTextBox line = lineFrom(QString::fromUtf16(c.line));
    QString query = QString::fromUtf16(c.query);
    QString caption;
    // The target works on the local `query` itself, so the completion's edits show up in the
    // checks below.
    TypingTarget target{line, query, c.suggestMode, [&](const QString& q) { caption = q; }};
    // Fresh for each case, so an expected mode of 0 proves that no key completed anything.
    CompletionState state;
    int result = 0;
    const QString keys = QString::fromUtf16(c.keys);
    for (qsizetype i = 0; i < keys.size(); ++i) {
      // Moves the caret without a call, so the state still holds the completion. In "5←⎋" the
      // caret is at 9 but CompletionCaret is 10, and Esc comes back as 27 with the text untouched.
      if (keys[i] == u'←') {
        line.setSelStart(line.selStart() - 1);
        continue;
      }
      const int key = keyCodesOf(keys.mid(i, 1)).front();
      result = CompleteFormula(target, state, kAliases, key);
      // The same choice CompleteFormula makes between query and line, so the key lands where the
      // completion was made.
      if (!query.isEmpty() || c.suggestMode) {
        // Keeps 0 and control codes such as Esc (27) out of the query.
        if (result >= 32) query += desktop::fromCp936Code(result);
      } else {
        engine::InsertFilteredKey(line, result, key, keys.mid(i, 1));
      }
    }
    // The notation includes caret and selection, so a misplaced caret fails here even when the
    // text is right.
    EXPECT_EQ(notationOf(line), QString::fromUtf16(c.lineAfter));
    EXPECT_EQ(query, QString::fromUtf16(c.queryAfter));
    EXPECT_EQ(caption, QString::fromUtf16(c.caption));
    EXPECT_EQ(result, c.lastResult);
    EXPECT_EQ(state.CompletionMode, c.mode);
  }
}

// The state after a completion and after its undo: the texts swap, and the caret at which Esc
// still applies follows the line.
TEST(FormulaCompletionTest, KeepsWhatEscNeeds) {
  engine::FakeTextBox line = lineFrom(QStringLiteral("CuSO4|"));
  QString query;
  TypingTarget target{line, query, false, [](const QString&) {}};
  CompletionState state;
  EXPECT_EQ(CompleteFormula(target, state, {}, '5'), 0);
  EXPECT_EQ(state.CompletionUndoText, QStringLiteral("5"));
  EXPECT_EQ(state.CompletionText, QStringLiteral("·5H2O"));
  // "CuSO4·5H2O" has ten characters, and the caret stands behind the last.
  EXPECT_EQ(state.CompletionCaret, 10);
  EXPECT_EQ(CompleteFormula(target, state, {}, 27), '5');
  // The undo only selects the completion; the returned '5' is meant to be typed over it.
  EXPECT_EQ(notationOf(line), QStringLiteral("CuSO4‹·5H2O›"));
  EXPECT_EQ(state.CompletionUndoText, QStringLiteral("·5H2O"));
  EXPECT_EQ(state.CompletionText, QStringLiteral("5"));
  // One past the selection's start at 5, where the caret will stand once the '5' is typed. A
  // further Esc is checked against this.
  EXPECT_EQ(state.CompletionCaret, 6);
  EXPECT_EQ(CompleteFormula(target, state, {}, 'x'), 'x');
  EXPECT_EQ(state.CompletionUndoText, QString());
  EXPECT_EQ(state.CompletionText, QString());
  EXPECT_EQ(state.CompletionCaret, 0);
  // The texts and the caret are cleared by the new key, but the mode stays; the empty
  // CompletionText is what stops a later Esc.
  EXPECT_EQ(state.CompletionMode, 2);
}

}  // namespace
}  // namespace input
