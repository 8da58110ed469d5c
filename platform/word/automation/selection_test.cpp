/*
 * Tests typing, formatting and movement of the selection through the public API, with a fresh
 * document for each test. The table-driven cases run a list of steps on the selection and compare
 * a dump of the document, in which braces hold the format of the quoted run after them and a line
 * break separates paragraphs. The tests after them check positions, return values and text
 * directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/word/api/test_fixture.h"

namespace word {
namespace {

using Step = std::function<void(const Selection&)>;

// The step runs after this function has returned, so the text is copied into the closure instead
// of keeping the view.
Step type(QStringView text) {
  return [text = text.toString()](const Selection& s) { s.typeText(text); };
}
Step sub(bool on) {
  return [on](const Selection& s) { s.font().setSubscript(on); };
}
Step sup(bool on) {
  return [on](const Selection& s) { s.font().setSuperscript(on); };
}
Step bold(bool on) {
  return [on](const Selection& s) { s.font().setBold(on); };
}
Step left(int count, int extend = wdMove) {
  return [=](const Selection& s) { s.moveLeft(wdCharacter, count, extend); };
}
// As a 16-bit value -4051 is U+F02D, which is how it appears in the dumps.
Step minusGlyph() {
  return [](const Selection& s) { s.insertSymbol(-4051, QStringLiteral("Symbol"), true); };
}

// The name also becomes part of the test's name, so it must be unique in the table and hold just
// letters, digits or underscores.
struct TypingCase {
  const char* name;
  std::vector<Step> steps;
  const char16_t* dump;
};

// Lets the test library show the case's name on failure instead of its raw bytes.
void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

class TypingTest : public ::testing::TestWithParam<TypingCase> {};

TEST_P(TypingTest, DumpsAsExpected) {
  WordFixture f;
  for (const Step& step : GetParam().steps) step(f.sel);
  EXPECT_EQ(f.dumped(), QString::fromUtf16(GetParam().dump));
}

// A format set at a caret changes no text and waits for the next typing. Moving the caret drops it
// for the format found there: in "A2B", left(1) puts the caret after the subscript 2, so the typed
// 3 becomes subscript as well. At the start of a paragraph there is no character before the caret,
// and the following one gives the format.
INSTANTIATE_TEST_SUITE_P(
    Selection, TypingTest,
    ::testing::Values(
        TypingCase{"PendingFormatMakesRuns",
                   {type(u"H"), sub(true), type(u"2"), sub(false), type(u"O")},
                   u"\"H\" {sub}\"2\" \"O\""},
        TypingCase{"SymbolTakesCurrentFormatInSymbolFont",
                   {bold(true), type(u"Cl"), sup(true), minusGlyph(), type(u"x")},
                   u"{b}\"Cl\" {font=Symbol b sup}\"\\u{F02D}\" {b sup}\"x\""},
        TypingCase{"SuperscriptEndsSubscript",
                   {sub(true), type(u"4"), sup(true), type(u"2"), sup(false), type(u"a")},
                   u"{sub}\"4\" {sup}\"2\" \"a\""},
        TypingCase{"SubscriptEndsSuperscript",
                   {sup(true), type(u"2"), sub(true), type(u"4")},
                   u"{sup}\"2\" {sub}\"4\""},
        TypingCase{"MovingTakesTheFormatThere",
                   {type(u"A"), sub(true), type(u"2"), sub(false), type(u"B"), left(1), type(u"3")},
                   u"\"A\" {sub}\"23\" \"B\""},
        TypingCase{"MovingToParagraphStartTakesTheFollowingFormat",
                   {bold(true), type(u"x"), left(1), type(u"y")},
                   u"{b}\"yx\""},
        TypingCase{
            "TypingReplacesASelection", {type(u"abc"), left(2, wdExtend), type(u"X")}, u"\"aX\""},
        TypingCase{"ReplacementTakesTheFirstSelectedFormat",
                   {type(u"a"), bold(true), type(u"b"), bold(false), type(u"c"), left(2, wdExtend),
                    type(u"X"), type(u"Y")},
                   u"\"a\" {b}\"XY\""},
        TypingCase{"EmptyTextChangesNothing",
                   {type(u"a"), sub(true), type(u""), type(u"2")},
                   u"\"a\" {sub}\"2\""},
        TypingCase{"CarriageReturnMakesAParagraph",
                   {type(u"a\rb"), [](const Selection& s) { s.typeParagraph(); }, type(u"c")},
                   u"\"a\"\n\"b\"\n\"c\""},
        TypingCase{"BackspaceDeletesBeforeTheCaret",
                   {type(u"abc"), left(1), [](const Selection& s) { s.typeBackspace(); }},
                   u"\"ac\""},
        TypingCase{"DeleteRemovesAfterTheCaret",
                   {type(u"abcd"), left(3), [](const Selection& s) { s.remove(wdCharacter, 2); }},
                   u"\"ad\""},
        TypingCase{"DeleteAtTheEndKeepsTheParagraphMark",
                   {type(u"ab"), [](const Selection& s) { s.remove(wdCharacter, 5); }},
                   u"\"ab\""},
        TypingCase{"TabsAndEscapes", {type(u"a\tb\"c\\")}, u"\"a\\tb\\\"c\\\\\""}),
    [](const auto& info) { return info.param.name; });

TEST(SelectionTest, InsertSymbolLeavesTheCaretFontName) {
  WordFixture f;
  // Set at a caret in an empty document, so the name is pending; the symbol's own font must not
  // replace it.
  f.sel.font().setName(QStringLiteral("Arial"));
  f.sel.insertSymbol(-4051, QStringLiteral("Symbol"), true);
  EXPECT_EQ(f.sel.font().name(), QStringLiteral("Arial"));
  EXPECT_EQ(f.sel.start(), 1);
  EXPECT_EQ(f.sel.end(), 1);
  EXPECT_EQ(f.dumped(), QStringLiteral("{font=Symbol}\"\\u{F02D}\""));
}

TEST(SelectionTest, InsertBeforeLeavesTheSelectionOverTheNewText) {
  WordFixture f;
  f.sel.typeText(QStringLiteral("ab"));
  f.sel.insertBefore(QStringLiteral("XYZ"));
  // The caret stood at 2 and three characters went in, so the selection now covers 2 to 5.
  EXPECT_EQ(f.sel.start(), 2);
  EXPECT_EQ(f.sel.end(), 5);
  EXPECT_EQ(f.sel.text(), QStringLiteral("XYZ"));
  f.sel.font().setBold(true);
  EXPECT_EQ(f.dumped(), QStringLiteral("\"ab\" {b}\"XYZ\""));
}

TEST(SelectionTest, InsertAfterOnTheSelectionsRangeLeavesTheCaretBeforeIt) {
  WordFixture f;
  f.sel.typeText(QStringLiteral("ab"));
  const Range r = f.sel.range();
  // Both the caret and the range start at 2 and are empty. The insertion stretches the range to 3
  // but leaves the caret, so the "c" typed next lands before the space.
  r.insertAfter(QStringLiteral(" "));
  EXPECT_EQ(f.sel.start(), 2);
  EXPECT_EQ(r.start(), 2);
  EXPECT_EQ(r.end(), 3);
  f.sel.typeText(QStringLiteral("c"));
  EXPECT_EQ(f.doc.content().text(), QStringLiteral("abc \r"));
}

TEST(SelectionTest, FontOfAMixedSelectionIsUndefined) {
  WordFixture f;
  f.sel.typeText(QStringLiteral("H"));
  f.sel.font().setSubscript(true);
  f.sel.typeText(QStringLiteral("2"));
  EXPECT_EQ(f.sel.font().subscript(), vbTrue);  // the pending format
  f.sel.moveLeft(wdCharacter, 2, wdExtend);
  // One selected character is plain and the other subscript, so there is no single answer. The
  // font name is the same in both and is still reported.
  EXPECT_EQ(f.sel.font().subscript(), wdUndefined);
  EXPECT_EQ(f.sel.font().name(), QStringLiteral("Times New Roman"));
  f.sel.font().setSubscript(wdToggle);  // toggles character by character
  EXPECT_EQ(f.dumped(), QStringLiteral("{sub}\"H\" \"2\""));
}

TEST(SelectionTest, MovesCountTheirUnitsAndStopAtTheEdges) {
  WordFixture f;
  f.sel.typeText(QStringLiteral("abc"));
  // Typing left the caret at 3, right before the final mark, so no unit can be moved.
  EXPECT_EQ(f.sel.moveRight(), 0);  // cannot pass the final paragraph mark
  EXPECT_EQ(f.sel.moveLeft(wdCharacter, 5), 3);
  EXPECT_EQ(f.sel.start(), 0);
  EXPECT_EQ(f.sel.moveRight(wdCharacter, 2, wdExtend), 2);
  EXPECT_EQ(f.sel.text(), QStringLiteral("ab"));
  // Moving a selection without extending first collapses it: one unit.
  EXPECT_EQ(f.sel.moveRight(wdCharacter, 1), 1);
  EXPECT_EQ(f.sel.start(), 2);
  EXPECT_EQ(f.sel.end(), 2);
  // Extending left from the caret makes the start the active end.
  f.sel.moveLeft(wdCharacter, 1, wdExtend);
  // The end stays at 2 while the active start goes from 2 to 1 and then to 0.
  f.sel.moveLeft(wdCharacter, 1, wdExtend);
  EXPECT_EQ(f.sel.start(), 0);
  EXPECT_EQ(f.sel.end(), 2);
}

TEST(SelectionTest, MoveByParagraph) {
  WordFixture f;
  // The paragraphs start at 0, 4 and 8, and the final mark is at 13; the caret positions below
  // follow from these.
  f.sel.typeText(QStringLiteral("one\rtwo\rthree"));
  f.doc.range(5, 5).select();
  EXPECT_EQ(f.sel.move(wdParagraph, 1), 1);
  EXPECT_EQ(f.sel.start(), 8);
  EXPECT_EQ(f.sel.move(wdParagraph, -1), 1);
  EXPECT_EQ(f.sel.start(), 4);
  EXPECT_EQ(f.sel.move(wdParagraph, -1), 1);
  EXPECT_EQ(f.sel.start(), 0);
  // From 0 the caret passes 4 and 8 and ends at 13, which makes three units out of the five asked
  // for.
  EXPECT_EQ(f.sel.move(wdParagraph, 5), 3);  // the last step stops before the final mark
  EXPECT_EQ(f.sel.start(), 13);
}

TEST(SelectionTest, CollapseAndSelectionText) {
  WordFixture f;
  f.sel.typeText(QStringLiteral("hello"));
  f.sel.setStart(1);
  EXPECT_EQ(f.sel.text(), QStringLiteral("ello"));
  f.sel.setEnd(0);  // an end before the start moves the start too
  EXPECT_EQ(f.sel.start(), 0);
  EXPECT_EQ(f.sel.end(), 0);
  f.doc.range(1, 4).select();
  EXPECT_EQ(f.sel.text(), QStringLiteral("ell"));
  f.sel.collapse(wdCollapseEnd);
  EXPECT_EQ(f.sel.start(), 4);
  // The content runs from 0 to 6 with its final mark, so collapsing to its end would give 6
  // without the limit.
  f.doc.content().select();
  f.sel.collapse(wdCollapseEnd);  // never after the final paragraph mark
  EXPECT_EQ(f.sel.start(), 5);
}

}  // namespace
}  // namespace word
