#include <gtest/gtest.h>

#include "platform/word/test_fixture.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

// The sequence that writes an EQ field through an empty field: the code is
// typed into the field, arguments go between its brackets, the field is
// switched to its result and the caret steps over it.
TEST(FieldTest, EmptyFieldEditedIntoAnEquationAndShownAsResult) {
  WordFixture f;
  f.sel.typeText(u"a"_s);
  f.sel.fields().add(f.sel.range());
  EXPECT_EQ(f.dumped(), uR"~("a" ⟨code: " "⟩)~"_s);
  f.sel.remove(wdCharacter, 1);
  f.sel.typeText(uR"~(EQ \F())~"_s);
  f.sel.moveLeft(wdCharacter, 1);
  f.sel.typeText(u"1,2"_s);
  EXPECT_EQ(f.dumped(), uR"~("a" ⟨code: "EQ \\F(1,2)"⟩)~"_s);
  f.sel.fields().toggleShowCodes();
  EXPECT_EQ(f.dumped(), uR"~("a" ⟨"EQ \\F(1,2)"⟩)~"_s);
  EXPECT_EQ(f.sel.moveRight(wdCharacter, 1), 1);  // the whole field is one step
  f.sel.typeText(u"b"_s);
  EXPECT_EQ(f.dumped(), uR"~("a" ⟨"EQ \\F(1,2)"⟩ "b")~"_s);
}

TEST(FieldTest, FormatsInsideTheCodeDoNotLeakPastTheField) {
  WordFixture f;
  f.sel.fields().add(f.sel.range());
  f.sel.remove();
  f.sel.typeText(uR"~(EQ \s())~"_s);
  f.sel.moveLeft();
  f.sel.font().setBold(true);
  f.sel.font().setSubscript(true);
  f.sel.insertSymbol(-4051, u"Symbol"_s, true);
  f.sel.typeText(u","_s);
  f.sel.font().setSuperscript(true);
  f.sel.typeText(u"2"_s);
  f.sel.fields().toggleShowCodes();
  f.sel.moveRight();
  f.sel.typeText(u"x"_s);
  EXPECT_EQ(f.dumped(),
            uR"~(⟨"EQ \\s(" {font=Symbol b sub}"\u{F02D}" {b sub}"," {b sup}"2" ")"⟩ "x")~"_s);
}

TEST(FieldTest, FieldWithCodeShowsItsResultAndLeavesTheCaretAfterIt) {
  WordFixture f;
  f.sel.fields().add(f.sel.range(), u"AUTONUM"_s);
  f.sel.typeText(u"．"_s);
  EXPECT_EQ(f.dumped(), u"⟨\"AUTONUM\"⟩=1 \"．\""_s);
  // In its result a field is one character, whose text is its end mark.
  f.doc.range(0, 0).select();
  f.sel.moveRight(wdCharacter, 1, wdExtend);
  EXPECT_EQ(f.sel.text(), QString(QChar(21)));
  EXPECT_EQ(f.sel.characters().count(), 1);
  EXPECT_EQ(f.doc.fields().item(1).type(), 54);
}

TEST(FieldTest, AutoNumbersFollowDocumentOrder) {
  WordFixture f;
  for (const QString& text : {u"氢"_s, u"氧"_s, u"碳"_s}) {
    f.sel.fields().add(f.sel.range(), u"AUTONUM"_s);
    f.sel.typeText(u"．"_s + text);
    f.sel.typeParagraph();
  }
  EXPECT_EQ(f.dumped(),
            u"⟨\"AUTONUM\"⟩=1 \"．氢\"\n"
            u"⟨\"AUTONUM\"⟩=2 \"．氧\"\n"
            u"⟨\"AUTONUM\"⟩=3 \"．碳\"\n"_s);
  f.doc.paragraphs().item(1).range().remove();
  EXPECT_EQ(f.dumped(),
            u"⟨\"AUTONUM\"⟩=1 \"．氧\"\n"
            u"⟨\"AUTONUM\"⟩=2 \"．碳\"\n"_s);
}

TEST(FieldTest, GoToFieldLooksStrictlyPastTheSelection) {
  WordFixture f;
  f.sel.typeText(u"x"_s);
  f.sel.fields().add(f.sel.range(), uR"~(EQ \F(1,2))~"_s);
  f.sel.fields().add(f.sel.range(), u"AUTONUM"_s);
  f.sel.typeText(u"y"_s);
  f.sel.fields().add(f.sel.range(), u"AUTONUM"_s);
  const int first = f.doc.fields().item(2).code().start() - 1;
  const int second = f.doc.fields().item(3).code().start() - 1;

  f.doc.range(first, first).select();  // the caret stands at an AUTONUM field
  EXPECT_EQ(f.sel.goTo(wdGoToField, wdGoToNext, 1, u"AUTONUM"_s).start(), second);
  EXPECT_EQ(f.sel.start(), second);
  // Previous: the field before the selection's start, not the one at it.
  EXPECT_EQ(f.sel.goTo(wdGoToField, wdGoToPrevious, 1, u"AUTONUM"_s).start(), first);
  // None before: the selection stays and nothing fails.
  EXPECT_EQ(f.sel.goTo(wdGoToField, wdGoToPrevious, 1, u"AUTONUM"_s).start(), first);
  EXPECT_EQ(f.sel.start(), first);
  // Without a name any field counts.
  f.sel.goTo(wdGoToField, wdGoToPrevious);
  EXPECT_EQ(f.sel.start(), 1);
}

TEST(FieldTest, ViewShowsAllCodes) {
  WordFixture f;
  f.sel.fields().add(f.sel.range(), u"AUTONUM"_s);
  f.model->activeDocument()->view().showFieldCodes = true;
  f.doc.range(0, 0).select();
  f.sel.moveRight();
  EXPECT_EQ(f.sel.start(), 1);  // inside the shown code
  EXPECT_EQ(f.doc.content().text(),
            u"\x13"
            "AUTONUM\x15\r"_s);
}

TEST(ParagraphFormatTest, TabStopsIndentsAndNewParagraphs) {
  WordFixture f;
  f.sel.typeText(u"first"_s);
  const ParagraphFormat pf = f.sel.paragraphFormat();
  pf.tabStops().add(105.75);
  pf.tabStops().add(15.75);
  pf.tabStops().add(f.app.centimetersToPoints(12.5), 6, 1);
  pf.setCharacterUnitFirstLineIndent(-1.5);
  f.sel.typeParagraph();  // the new paragraph takes the format of the one it splits
  f.sel.typeText(u"second"_s);
  f.sel.paragraphFormat().tabStops().clearAll();
  EXPECT_EQ(f.dumped(),
            u"¶{cuFirst=-1.5 tabs=15.75,105.75,354.3307087/6/1} \"first\"\n"
            u"¶{cuFirst=-1.5} \"second\""_s);
  EXPECT_DOUBLE_EQ(f.doc.paragraphs().item(1).firstLineIndent(), -15.75);
  f.doc.paragraphs().item(2).setFirstLineIndent(-7.5);  // points clear the character units
  EXPECT_EQ(f.doc.paragraphs().item(2).characterUnitFirstLineIndent(), 0);
  EXPECT_EQ(f.doc.paragraphs().firstLineIndent(), wdUndefined);
}

TEST(ParagraphFormatTest, BaselineAlignmentOfTheSelectionsParagraphsOnly) {
  WordFixture f;
  f.sel.typeText(u"one\rtwo\rthree"_s);
  f.doc.range(5, 9).select();
  f.sel.paragraphs().setBaseLineAlignment(1);
  EXPECT_EQ(f.dumped(), u"\"one\"\n¶{base=1} \"two\"\n¶{base=1} \"three\""_s);
  EXPECT_EQ(f.doc.paragraphs().item(2).baseLineAlignment(), 1);
  f.doc.setDefaultTabStop(21);
  EXPECT_EQ(f.doc.defaultTabStop(), 21);
}

}  // namespace
}  // namespace word
