// Editing a paper as Word's template writes it, through automation: the paragraph after a heading
// takes the style the heading's style names to follow it, styles are read and set by name, a
// list paragraph's indent is its level's, and Text shows notes and section ends as Word does.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/word/api/test_fixture.h"
#include "platform/word/base/constants.h"
#include "platform/word/testing/word_paper_files.h"

namespace word {
namespace {

using namespace Qt::StringLiterals;
using word_paper::styledParagraph;

class WordPaperEditingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    const QString path = dir_.filePath(u"paper.docx"_s);
    word_paper::writePaper(
        path,
        {uR"(<w:p><w:pPr><w:pStyle w:val="Heading1"/></w:pPr><w:r><w:t>Title</w:t></w:r><w:r><w:rPr><w:i/><w:color w:val="FF0000"/></w:rPr><w:t xml:space="preserve"> Red</w:t></w:r></w:p>)"_s +
             styledParagraph({}, u"Body text"_s) + styledParagraph(u"ListNumber"_s, u"First"_s) +
             styledParagraph(u"ListNumber"_s, u"Second"_s) +
             uR"(<w:p><w:r><w:t>Noted</w:t></w:r><w:r><w:footnoteReference w:id="1"/></w:r></w:p>)"_s +
             uR"(<w:p><w:pPr><w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1440" w:bottom="1440" w:left="1440" w:header="720" w:footer="720" w:gutter="0"/></w:sectPr></w:pPr><w:r><w:t>Part one</w:t></w:r></w:p>)"_s +
             styledParagraph({}, u"Part two"_s),
         14,
         {}});
    doc_ = f_.app.documents().open(path);
  }

  Range paragraphRange(int index) const { return doc_.content().paragraphs(index).range(); }
  // The selection of the paper, the active document.
  Selection sel() const { return f_.app.selection(); }
  QString styleOf(int index) const { return paragraphRange(index).get(u"Style"_s).toString(); }
  // Places the caret at the end of paragraph `index`'s text.
  void caretAtEndOf(int index) const {
    const Range r = paragraphRange(index);
    r.run(u"Collapse"_s, {wdCollapseEnd});
    r.run(u"Move"_s, {wdCharacter, -1});
    r.run(u"Select"_s);
  }

  QTemporaryDir dir_;
  WordFixture f_;
  Document doc_;
};

// Enter at a heading's end, typed or as InsertParagraphAfter, starts a Normal paragraph, whose
// text takes nothing of the heading's runs; inside the heading it splits the heading, and after
// a paragraph whose style names no other the new one keeps it.
TEST_F(WordPaperEditingTest, ANewParagraphAfterAHeadingTakesTheStyleThatFollowsIt) {
  caretAtEndOf(1);
  sel().typeParagraph();
  sel().typeText(u"after"_s);
  EXPECT_EQ(styleOf(1), u"Heading 1"_s);
  EXPECT_EQ(styleOf(2), u"Normal"_s);
  const Range typed = paragraphRange(2);
  EXPECT_EQ(typed.text(), u"after\r"_s);
  EXPECT_FALSE(typed.font().bold());
  EXPECT_FALSE(typed.font().italic());
  EXPECT_EQ(typed.font().size(), 12);
  EXPECT_EQ(typed.font().color(), wdColorAutomatic);
  EXPECT_EQ(paragraphRange(2).paragraphFormat().get(u"SpaceAfter"_s).toDouble(), 10);

  // The heading keeps its own format.
  EXPECT_TRUE(paragraphRange(1).font().bold());
  EXPECT_EQ(paragraphRange(1).font().size(), 16);

  paragraphRange(1).run(u"InsertParagraphAfter"_s);
  EXPECT_EQ(paragraphRange(2).text(), u"\r"_s);
  EXPECT_EQ(styleOf(2), u"Normal"_s);

  // Enter inside the heading leaves both halves headings.
  doc_.range(2, 2).run(u"Select"_s);
  sel().typeParagraph();
  EXPECT_EQ(styleOf(1), u"Heading 1"_s);
  EXPECT_EQ(styleOf(2), u"Heading 1"_s);

  // After an item of a list, whose style names none to follow it, the new item is one too.
  caretAtEndOf(6);
  ASSERT_EQ(paragraphRange(6).text(), u"First\r"_s);
  sel().typeParagraph();
  EXPECT_EQ(styleOf(7), u"List Number"_s);
}

TEST_F(WordPaperEditingTest, StylesAreReadAndSetByNameOrByWordsNumbers) {
  EXPECT_EQ(styleOf(1), u"Heading 1"_s);
  EXPECT_EQ(doc_.content().paragraphs(2).get(u"Style"_s).toString(), u"Normal"_s);
  EXPECT_EQ(styleOf(3), u"List Number"_s);
  // Paragraphs of different styles have none in common.
  EXPECT_TRUE(doc_.range(0, paragraphRange(2).end()).get(u"Style"_s).isEmpty());

  // Set by name: the paragraph takes the heading's spacing and its text the heading's font.
  paragraphRange(2).put(u"Style"_s, u"Heading 1"_s);
  EXPECT_EQ(styleOf(2), u"Heading 1"_s);
  EXPECT_EQ(paragraphRange(2).paragraphFormat().spaceBefore(), 24);
  EXPECT_TRUE(paragraphRange(2).font().bold());
  EXPECT_EQ(paragraphRange(2).font().size(), 16);

  // By Word's number for Normal, on the heading: its own italic red run stays so.
  doc_.content().paragraphs(1).put(u"Style"_s, -1);
  EXPECT_EQ(styleOf(1), u"Normal"_s);
  EXPECT_FALSE(paragraphRange(1).font().bold());
  EXPECT_EQ(paragraphRange(1).font().size(), 12);
  ASSERT_TRUE(f_.selectFirst(u"Red"_s));
  EXPECT_TRUE(sel().font().italic());
  EXPECT_EQ(sel().font().color(), kRed);

  doc_.content().paragraphs(1).put(u"Style"_s, -3);
  EXPECT_EQ(styleOf(1), u"Heading 2"_s);
  EXPECT_EQ(word::errorOf([&] { paragraphRange(1).put(u"Style"_s, u"No such style"_s); }),
            err::kNoSuchMember);
  EXPECT_EQ(word::errorOf([&] { paragraphRange(1).put(u"Style"_s, -99); }), err::kNoSuchMember);
  EXPECT_EQ(styleOf(1), u"Heading 2"_s);

  // A paragraph set to List Number joins the list, at its indent.
  paragraphRange(2).put(u"Style"_s, u"List Number"_s);
  EXPECT_EQ(paragraphRange(2).paragraphFormat().leftIndent(), 18);
}

// A list paragraph's indent is its level's, number hanging at the margin.
TEST_F(WordPaperEditingTest, ListParagraphsReportTheIndentOfTheirLevel) {
  for (const int index : {3, 4}) {
    const word::ParagraphFormat f = paragraphRange(index).paragraphFormat();
    EXPECT_EQ(f.leftIndent(), 18);
    EXPECT_EQ(f.firstLineIndent(), -18);
  }
  EXPECT_EQ(paragraphRange(2).paragraphFormat().leftIndent(), 0);
}

// A note's reference reads as character 2, the end of a section with its paragraph mark as 12.
TEST_F(WordPaperEditingTest, TextShowsNoteReferencesAndSectionEndsAsWordDoes) {
  EXPECT_EQ(paragraphRange(5).text(), u"Noted\x02\r"_s);
  EXPECT_EQ(paragraphRange(6).text(), u"Part one\x0c"_s);
  EXPECT_EQ(paragraphRange(7).text(), u"Part two\r"_s);
}

}  // namespace
}  // namespace word
