// Word's equations in a paper: each kept in the text as one object where it stood, saved as
// it was read until it is edited, read as its characters, listed in OMaths, and carried
// through typing round it, deleting, undoing, copying and pasting.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/word/api/test_fixture.h"
#include "platform/word/base/constants.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/testing/equation_test_files.h"

namespace word {
namespace {

using namespace Qt::StringLiterals;

// The equations of a document part, each as its bytes: displayed ones (m:oMathPara) whole, and
// those in line (m:oMath outside any m:oMathPara), in the order they stand.
std::vector<QByteArray> equationsIn(const QByteArray& xml) {
  std::vector<QByteArray> out;
  qsizetype at = 0;
  while (true) {
    const qsizetype para = xml.indexOf("<m:oMathPara", at);
    const qsizetype line = xml.indexOf("<m:oMath>", at);
    if (para < 0 && line < 0) break;
    const bool displayed = para >= 0 && (line < 0 || para < line);
    const qsizetype start = displayed ? para : line;
    const QByteArray end = displayed ? "</m:oMathPara>" : "</m:oMath>";
    const qsizetype stop = xml.indexOf(end, start);
    if (stop < 0) break;
    out.push_back(xml.mid(start, stop + end.size() - start));
    at = stop + end.size();
  }
  return out;
}

// Two equations in line with words between and round them, after the paper's questions.
const QByteArray kTwoInLine =
    "<w:p>" + equation_test::redText("比较") + equation_test::inlineMath(equation_test::r("a")) +
    equation_test::redText("与") + equation_test::inlineMath(equation_test::r("b")) +
    equation_test::redText("。") + "</w:p>";

class EquationFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    source_ = equation_test::kMathDocumentStart + equation_test::paperBody() + kTwoInLine +
              equation_test::kMathDocumentEnd;
    const QString path = dir_.filePath(u"paper.docx"_s);
    equation_test::writePaper(path, equation_test::paperBody() + kTwoInLine);
    doc_ = f_.app.documents().open(path);
  }

  // The document part of the paper saved as it stands.
  QByteArray saved() {
    const QString path = dir_.filePath(u"saved%1.docx"_s.arg(++saves_));
    doc_.saveAs(path);
    const ooxml::Package package = ooxml::Package::read(path);
    const QByteArray* part = package.part(u"word/document.xml"_s);
    return part ? *part : QByteArray();
  }
  Selection sel() const { return f_.app.selection(); }
  // Where equation `index` (1-based) stands in the text.
  int equationAt(int index) const { return doc_.oMaths().item(index).range().start(); }
  // Puts the caret at `pos` and types `text` as the user's keys do.
  void typeAt(int pos, const QString& text) const {
    doc_.range(pos, pos).run(u"Select"_s);
    sel().typeText(text);
  }

  QTemporaryDir dir_;
  WordFixture f_;
  Document doc_;
  QByteArray source_;
  int saves_ = 0;
};

TEST_F(EquationFileTest, SavedUnchangedEveryEquationIsWrittenAsItWasRead) {
  const std::vector<QByteArray> read = equationsIn(source_);
  ASSERT_EQ(read.size(), equation_test::equations().size() + 2);
  const QByteArray xml = saved();
  EXPECT_EQ(equationsIn(xml), read);
  // Each in its paragraph between the same runs: the question's words round an inline one.
  EXPECT_TRUE(xml.contains("已知 </w:t></w:r>" + equation_test::equations()[1].xml + "<w:r>"));
  // Opened again and saved, still the same.
  doc_.close(wdDoNotSaveChanges);
  doc_ = f_.app.documents().open(dir_.filePath(u"saved1.docx"_s));
  EXPECT_EQ(equationsIn(saved()), read);
}

TEST_F(EquationFileTest, TextGivesAnEquationsCharactersAndOMathsListsThem) {
  const Range question = doc_.content().paragraphs(3).range();
  EXPECT_EQ(question.text(), u"Q2 已知 cH2SO4=nV ，求解。\r"_s);
  EXPECT_EQ(doc_.content().paragraphs(2).range().text(), u"n=mM\r"_s);
  const OMaths all = doc_.oMaths();
  ASSERT_EQ(all.count(), int(equation_test::equations().size()) + 2);
  EXPECT_EQ(all.item(1).range().text(), u"n=mM"_s);
  EXPECT_EQ(all.item(2).range().text(), u"cH2SO4=nV"_s);
  // One character of the story each: the range of one is that character.
  const Range second = all.item(2).range();
  EXPECT_EQ(second.end() - second.start(), 1);
  EXPECT_EQ(errorOf([&] { all.item(0); }), err::kNoSuchMember);
  EXPECT_EQ(errorOf([&] { all.item(all.count() + 1); }), err::kNoSuchMember);
  // Not shapes in the text.
  EXPECT_EQ(doc_.inlineShapes().count(), 0);
}

TEST_F(EquationFileTest, TypingBeforeBetweenAndAfterEquationsLeavesThemAsTheyWere) {
  const std::vector<QByteArray> read = equationsIn(source_);
  const int last = doc_.oMaths().count();
  typeAt(equationAt(last) + 1, u"乙"_s);  // after the last, before its words
  typeAt(equationAt(last), u"甲"_s);      // before it, after the words between the two
  typeAt(equationAt(last - 1) + 1, u"丙"_s);
  typeAt(equationAt(last - 1), u"丁"_s);
  typeAt(equationAt(1), u"戊"_s);  // before the displayed one, in its paragraph
  EXPECT_EQ(doc_.content().paragraphs(doc_.content().paragraphs().count()).range().text(),
            u"比较丁a丙与甲b乙。\r"_s);
  EXPECT_EQ(equationsIn(saved()), read);
}

TEST_F(EquationFileTest, DeletingAnEquationTakesItWholeAndUndoBringsItBack) {
  const std::vector<QByteArray> read = equationsIn(source_);
  const int before = doc_.oMaths().count();
  doc_.oMaths().item(2).range().remove();
  EXPECT_EQ(doc_.oMaths().count(), before - 1);
  EXPECT_EQ(doc_.content().paragraphs(3).range().text(), u"Q2 已知  ，求解。\r"_s);
  std::vector<QByteArray> less = read;
  less.erase(less.begin() + 1);
  EXPECT_EQ(equationsIn(saved()), less);

  // Backspace after one takes it whole too.
  typeAt(equationAt(1) + 1, u""_s);
  sel().typeBackspace();
  less.erase(less.begin());
  EXPECT_EQ(equationsIn(saved()), less);

  ASSERT_TRUE(doc_.undo(2));
  EXPECT_EQ(doc_.oMaths().count(), before);
  EXPECT_EQ(equationsIn(saved()), read);
}

TEST_F(EquationFileTest, CopiedAndPastedAnEquationGoesWithItsText) {
  const std::vector<QByteArray> read = equationsIn(source_);
  // The question with its inline equation, pasted at the end of the last paragraph.
  const Range question = doc_.content().paragraphs(3).range();
  doc_.range(question.start(), question.end() - 1).run(u"Select"_s);
  sel().copy();
  const Range last = doc_.content().paragraphs(doc_.content().paragraphs().count()).range();
  doc_.range(last.end() - 1, last.end() - 1).run(u"Select"_s);
  sel().paste();
  EXPECT_EQ(doc_.oMaths().count(), int(read.size()) + 1);
  EXPECT_TRUE(doc_.content()
                  .paragraphs(doc_.content().paragraphs().count())
                  .range()
                  .text()
                  .endsWith(u"。Q2 已知 cH2SO4=nV ，求解。\r"_s));
  std::vector<QByteArray> more = read;
  more.push_back(read[1]);
  EXPECT_EQ(equationsIn(saved()), more);
}

// In a table's cell as in the body: the same reader and writer keep it.
TEST(EquationStoriesTest, AnEquationInATableCellIsKeptAsRead) {
  QTemporaryDir dir;
  const QByteArray math = equation_test::equations()[0].xml;
  const QByteArray body =
      R"(<w:tbl><w:tblGrid><w:gridCol w:w="4000"/></w:tblGrid><w:tr><w:tc><w:p>)" + math +
      "</w:p></w:tc></w:tr></w:tbl><w:p/>";
  const QString path = dir.filePath(u"cell.docx"_s);
  equation_test::writePaper(path, body);
  WordFixture f;
  Document doc = f.app.documents().open(path);
  EXPECT_EQ(doc.oMaths().count(), 1);
  EXPECT_EQ(doc.range().text().left(5), u"n=mM\r"_s);
  doc.saveAs(dir.filePath(u"saved.docx"_s));
  const ooxml::Package package = ooxml::Package::read(dir.filePath(u"saved.docx"_s));
  const QByteArray* xml = package.part(u"word/document.xml"_s);
  ASSERT_TRUE(xml);
  EXPECT_EQ(equationsIn(*xml), std::vector<QByteArray>{math});
  EXPECT_TRUE(xml->indexOf(math) > xml->indexOf("<w:tc>"));
}

}  // namespace
}  // namespace word
