#include <gtest/gtest.h>

#include "platform/word/api/test_fixture.h"
#include "platform/word/text/fields.h"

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

// Selected text carried into a new field's code through the clipboard: the
// paste replaces the selected comma of the code and keeps the text's formats.
TEST(FieldTest, CutTextIsPastedIntoTheCodeOfANewField) {
  WordFixture f;
  f.sel.typeText(u"x"_s);
  f.sel.font().setItalic(true);
  f.sel.typeText(u"a"_s);
  f.sel.font().setItalic(false);
  f.sel.typeText(u"+b,c\rnext"_s);
  f.doc.range(1, 7).select();  // "a+b,c" and its paragraph mark
  f.sel.moveLeft(wdCharacter, 1, wdExtend);
  EXPECT_EQ(f.sel.text(), u"a+b,c"_s);
  f.sel.cut();
  f.sel.fields().add(f.sel.range());
  f.sel.remove(wdCharacter, 1);
  f.sel.typeText(uR"~(EQ \f(,))~"_s);
  f.sel.moveLeft(wdCharacter, 2);
  f.sel.moveRight(wdCharacter, 1, wdExtend);
  EXPECT_EQ(f.sel.text(), u","_s);
  f.sel.paste();
  f.sel.fields().toggleShowCodes();
  f.sel.moveRight(wdCharacter, 1);
  f.sel.typeText(u"y"_s);
  EXPECT_EQ(f.dumped(),
            uR"~("x" ⟨"EQ \\f(" {i}"a" "+b,c)"⟩ "y"
"next")~"_s);
}

// A field stays within its paragraph: paragraph marks pasted or typed into
// its code become line breaks, and it still switches and moves as one.
TEST(FieldTest, ParagraphMarksInsideACodeBecomeLineBreaks) {
  WordFixture f;
  f.sel.typeText(u"x+y=1\rx-y=2\rnext"_s);
  f.doc.range(0, 11).select();
  f.sel.cut();
  f.sel.fields().add(f.sel.range());
  f.sel.remove(wdCharacter, 1);
  f.sel.typeText(uR"~(EQ \a\al())~"_s);
  f.sel.moveLeft(wdCharacter, 1);
  f.sel.paste();
  f.sel.typeParagraph();
  f.sel.typeText(u"z"_s);
  f.sel.fields().toggleShowCodes();
  f.sel.moveRight(wdCharacter, 1);
  f.sel.typeText(u"y"_s);
  EXPECT_EQ(f.dumped(),
            uR"~(⟨"EQ \\a\\al(x+y=1\x{B}x-y=2\x{B}z)"⟩ "y"
"next")~"_s);
  EXPECT_EQ(f.doc.paragraphs().count(), 2);
}

// A field's result may hold paragraphs, as a table of contents' does: each stays a paragraph,
// the field is found from any of them, moves and Text take it as one, and what deletes part of
// it keeps its frame. A mark typed into its code still becomes a line break.
TEST(FieldTest, AFieldsResultMayHoldParagraphs) {
  WordFixture f;
  f.sel.typeText(u"x\x13TOC\x14one\rtwo\rthree\x15y"_s);
  model::Story& story = *f.model->activeDocument()->mainStory();
  ASSERT_EQ(story.paragraphCount(), 3);
  const model::FieldSpan field = model::fieldAt(story, 1);
  EXPECT_EQ(field.separator, 5);
  EXPECT_EQ(field.end, 19);
  for (const int inside : {6, 10, 14, 19}) {
    const auto containing = model::fieldContaining(story, inside);
    ASSERT_TRUE(containing) << inside;
    EXPECT_EQ(containing->begin, 1) << inside;
  }
  EXPECT_FALSE(model::fieldContaining(story, 20));
  EXPECT_EQ(model::nextCharacter(story, 1), 20);
  EXPECT_EQ(model::previousCharacter(story, 20), 1);
  EXPECT_EQ(f.doc.range().text(), u"xone\rtwo\rthree\x15y\r"_s);
  f.doc.paragraphs().item(2).range().remove();  // "two" and its mark, inside the result
  EXPECT_EQ(story.paragraphCount(), 2);
  EXPECT_EQ(model::fieldAt(story, 1).end, 15);
  f.doc.range(3, 3).insertBefore(u"\r"_s);  // into the code
  EXPECT_EQ(story.paragraphCount(), 2);
  EXPECT_EQ(story.charAt(3), model::kLineBreak);
}

// Deleting a range removes a field whole or keeps its frame: a range that
// takes in only part of a field never leaves a stray begin, separator or end.
TEST(FieldTest, DeletingPartOfAFieldKeepsItAField) {
  struct Case {
    int start, end;
    const char16_t* dump;
  };
  // "a" 0, begin 1, code "EQ \F(1,2)" 2-11, separator 12, end 13, "b" 14.
  const Case cases[] = {
      {1, 2, uR"~("a" ⟨"EQ \\F(1,2)"⟩ "b")~"},
      {0, 3, uR"~(⟨"Q \\F(1,2)"⟩ "b")~"},
      {5, 15, uR"~("a" ⟨"EQ "⟩)~"},
      {13, 15, uR"~("a" ⟨"EQ \\F(1,2)"⟩)~"},
      {0, 14, uR"~("b")~"},
  };
  const auto make = [](WordFixture& f) {
    f.sel.typeText(u"a"_s);
    f.sel.fields().add(f.sel.range(), uR"~(EQ \F(1,2))~"_s);
    f.sel.typeText(u"b"_s);
  };
  for (const Case& c : cases) {
    WordFixture f;
    make(f);
    f.doc.range(c.start, c.end).remove();
    EXPECT_EQ(f.dumped(), QString::fromUtf16(c.dump)) << c.start << "-" << c.end;
  }
  for (int start = 0; start < 15; ++start) {
    for (int end = start + 1; end <= 15; ++end) {
      WordFixture f;
      make(f);
      f.doc.range(start, end).remove();
      const model::Story& story = *f.model->activeDocument()->mainStory();
      const QString text = story.text(0, story.length());
      const auto count = [&](char16_t ch) { return text.count(QChar(ch)); };
      EXPECT_TRUE(count(0x13) == count(0x14) && count(0x14) == count(0x15) && count(0x13) <= 1)
          << start << "-" << end;
    }
  }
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

// Each field answers the type Word gives its keyword, whatever its case and the blanks before
// it; a formula is an expression, EQ Word's formula field, an empty field or one of a keyword
// Word does not know an empty one.
TEST(FieldTest, FieldsAnswerTheTypeOfTheirKeyword) {
  WordFixture f;
  const struct {
    const char16_t* code;
    int type;
  } cases[] = {{u"EQ \\f(1,2)", 49}, {u"= 2*3", 34},   {u"  page ", 33},
               {u"SEQ 图", 12},      {u"TOC \\o", 13}, {u"MACROBUTTON x y", 51},
               {u"NOSUCHFIELD", -1}, {u"", -1}};
  for (const auto& c : cases) {
    f.sel.fields().add(f.sel.range(), QString::fromUtf16(c.code));
    f.sel.endKey(wdStory);
  }
  const Fields fields = f.doc.fields();
  ASSERT_EQ(fields.count(), int(std::size(cases)));
  for (int i = 1; i <= fields.count(); ++i) {
    SCOPED_TRACE(QString::fromUtf16(cases[i - 1].code).toStdString());
    EXPECT_EQ(fields.item(i).type(), cases[i - 1].type);
  }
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
