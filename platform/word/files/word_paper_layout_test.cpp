// Papers as Word's template writes them, laid out here and printed by another word processor
// that follows Word's rules: tab stops of each alignment, lists whose items leave out their
// space between them, a long list's pages and tables placed by the file's compatibility mode.
#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "platform/word/files/docx_reader.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/render/qt_measurer.h"
#include "platform/word/testing/pdf_pages.h"
#include "platform/word/testing/word_paper_files.h"
#include "platform/word/text/font_substitutes.h"

namespace word {
namespace {

using namespace Qt::StringLiterals;
using word_paper::styledParagraph;

// A word and where it stands: x where it starts and `right` where it ends, from the page's left
// edge, y its line's top or its box's.
struct PaperWord {
  double x = 0;
  double y = 0;
  double right = 0;
};
using PaperWords = QMap<QString, PaperWord>;

// The words of `lines` of `story` as the layout places them: runs of characters between
// blanks, tabs and marks.
PaperWords paperWordsOf(const model::Story& story, const std::vector<model::LineBox>& lines) {
  PaperWords out;
  for (const model::LineBox& l : lines) {
    QString text;
    PaperWord at;
    for (const model::LineBox::Unit& u : l.units) {
      const char16_t ch = story.charAt(u.pos);
      if (ch > u' ' && ch != model::kParagraphMark) {
        if (text.isEmpty()) at = {u.x, l.top, 0};
        text += QChar(ch);
      } else if (!text.isEmpty()) {
        at.right = u.x;
        out.insert(text, at);
        text.clear();
      }
    }
    if (!text.isEmpty()) out.insert(text, at);
  }
  return out;
}

class WordPaperLayoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty()) return;
    dir_ = new QTemporaryDir;
    // Each paper is printed once, all by one run of the other program.
    QStringList args{u"-env:UserInstallation=file://"_s + dir_->filePath(u"profile"_s),
                     u"--headless"_s,
                     u"--convert-to"_s,
                     u"pdf"_s,
                     u"--outdir"_s,
                     dir_->path()};
    for (const auto& [name, paper] : papers()) {
      word_paper::writePaper(path(name), paper);
      args << path(name);
    }
    peer::run(u"soffice"_s, args);
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  void SetUp() override {
    if (!dir_) GTEST_SKIP() << "soffice is not installed: it prints the papers";
  }

  static QString path(const QString& name, const QString& extension = u"docx"_s) {
    return dir_->filePath(name + u'.' + extension);
  }

  static std::vector<std::pair<QString, word_paper::Paper>> papers();

  // The paper `name` as the word processor opens it, measured as its window measures.
  static std::shared_ptr<model::Document> opened(const QString& name) {
    installFontSubstitutes();
    auto doc = docx::openDocx(path(name), model::ListGalleries());
    doc->measurer = std::make_shared<model::QtMeasurer>();
    return doc;
  }
  static PaperWords ours(const std::shared_ptr<model::Document>& doc,
                         const std::shared_ptr<model::Story>& story, int page = 1) {
    return paperWordsOf(*story, doc->layoutFor(story).linesOfPage(page));
  }
  static PaperWords theirs(const QString& name) {
    PaperWords out;
    for (const peer::PdfWord& w : peer::wordsOfFirstPage(path(name, u"pdf"_s)))
      out.insert(w.text, {w.box.left(), w.box.top(), w.box.right()});
    return out;
  }
  static int theirPages(const QString& name) {
    const QRegularExpressionMatch m = QRegularExpression(u"Pages:\\s+(\\d+)"_s)
                                          .match(peer::run(u"pdfinfo"_s, {path(name, u"pdf"_s)}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
  }

  static QTemporaryDir* dir_;
};

QTemporaryDir* WordPaperLayoutTest::dir_ = nullptr;

const QString kCentreAndRightStops =
    uR"(<w:tabs><w:tab w:val="center" w:pos="4513"/><w:tab w:val="right" w:pos="9026"/></w:tabs>)"_s;
const QString kDecimalStop = uR"(<w:tabs><w:tab w:val="decimal" w:pos="3000"/></w:tabs>)"_s;

// The items of a numbered question list, `count` of them, each a line and a half long.
QString numberedQuestions(int count) {
  QString body;
  for (int i = 1; i <= count; ++i) {
    body += styledParagraph(
        u"ListNumber"_s,
        u"Question%1 Which of the substances below conducts electricity when "
        "it is melted and when it is dissolved in water at room temperature?"_s.arg(i));
  }
  return body;
}

std::vector<std::pair<QString, word_paper::Paper>> WordPaperLayoutTest::papers() {
  QString list = styledParagraph({}, u"Before the list"_s);
  for (int i = 1; i <= 8; ++i) list += styledParagraph(u"ListNumber"_s, u"Item%1 text"_s.arg(i));
  list += styledParagraph({}, u"After the list"_s);
  // A table without w:jc at the margin, and a centred one.
  const QString tables =
      styledParagraph({}, u"Tables"_s) +
      uR"(<w:tbl><w:tblPr><w:tblW w:w="0" w:type="auto"/><w:tblBorders><w:left w:val="single" w:sz="4" w:space="0" w:color="000000"/></w:tblBorders></w:tblPr><w:tblGrid><w:gridCol w:w="3000"/></w:tblGrid><w:tr><w:tc><w:tcPr><w:tcW w:w="3000" w:type="dxa"/></w:tcPr>)"_s +
      styledParagraph({}, u"LeftCell"_s) + uR"(</w:tc></w:tr></w:tbl>)"_s +
      styledParagraph({}, u"Between"_s) +
      uR"(<w:tbl><w:tblPr><w:tblW w:w="0" w:type="auto"/><w:jc w:val="center"/></w:tblPr><w:tblGrid><w:gridCol w:w="3000"/></w:tblGrid><w:tr><w:tc><w:tcPr><w:tcW w:w="3000" w:type="dxa"/></w:tcPr>)"_s +
      styledParagraph({}, u"CentredCell"_s) + uR"(</w:tc></w:tr></w:tbl>)"_s +
      styledParagraph({}, u"End"_s);
  return {
      {u"tabs"_s,
       {styledParagraph({}, u"班级：___\t姓名：___\t得分：___"_s, kCentreAndRightStops) +
            styledParagraph({}, u"Class:\tName:\tScore:"_s, kCentreAndRightStops) +
            styledParagraph(
                {}, u"Total\t128"_s,
                uR"(<w:tabs><w:tab w:val="right" w:leader="dot" w:pos="6000"/></w:tabs>)"_s) +
            styledParagraph({}, u"a\t3.14"_s, kDecimalStop) +
            styledParagraph({}, u"b\t123.5"_s, kDecimalStop) +
            styledParagraph({}, u"c\t42"_s, kDecimalStop) +
            styledParagraph(
                {}, u"Bar\tAfter"_s,
                uR"(<w:tabs><w:tab w:val="bar" w:pos="1500"/><w:tab w:val="left" w:pos="3000"/></w:tabs>)"_s),
        14, styledParagraph(u"Header"_s, u"Chemistry\tMidterm\tNovember"_s)}},
      {u"list"_s, {list, 14, {}}},
      {u"questions"_s, {numberedQuestions(60), 14, {}}},
      {u"tables14"_s, {tables, 14, {}}},
      {u"tablesUnnamed"_s, {tables, std::nullopt, {}}},
      {u"tables15"_s, {tables, 15, {}}},
  };
}

// Centre, right and decimal stops place the text after a tab as the other program does, in the
// body and in a header whose right stop stands past the margin; a bar stop is no stop.
TEST_F(WordPaperLayoutTest, TabStopsPlaceTextAsTheOtherProgramDoes) {
  const auto doc = opened(u"tabs"_s);
  const PaperWords body = ours(doc, doc->mainStory());
  const PaperWords header = ours(doc, doc->header(1));
  const PaperWords printed = theirs(u"tabs"_s);
  // The other program prints a leader's dots as one word with the text after them.
  const auto dotted = std::find_if(printed.keyBegin(), printed.keyEnd(),
                                   [](const QString& w) { return w.startsWith(u"Total...."_s); });
  ASSERT_NE(dotted, printed.keyEnd());
  EXPECT_NEAR(body[u"128"_s].right, printed[*dotted].right, 0.5);
  for (const QString& word :
       {u"姓名：___"_s, u"得分：___"_s, u"Name:"_s, u"Score:"_s, u"3.14"_s, u"123.5"_s, u"42"_s}) {
    ASSERT_TRUE(body.contains(word) && printed.contains(word))
        << word.toStdString() << " among " << QStringList(printed.keys()).join(u' ').toStdString();
    EXPECT_NEAR(body[word].x, printed[word].x, 0.5) << word.toStdString();
  }
  // A bar stop draws a line and takes no text: the tab goes on to the left stop after it (the
  // other program takes a bar for a left stop).
  EXPECT_NEAR(body[u"After"_s].x, 72 + 150, 0.01);
  // The three fields of each line stay on one line.
  EXPECT_EQ(body[u"得分：___"_s].y, body[u"班级：___"_s].y);
  EXPECT_EQ(body[u"Score:"_s].y, body[u"Class:"_s].y);
  for (const QString& word : {u"Chemistry"_s, u"Midterm"_s, u"November"_s}) {
    ASSERT_TRUE(header.contains(word) && printed.contains(word)) << word.toStdString();
    EXPECT_NEAR(header[word].x, printed[word].x, 0.5) << word.toStdString();
  }
  EXPECT_EQ(header[u"November"_s].y, header[u"Chemistry"_s].y);
}

// List Number's items leave out the space after each between them, and keep it before and after
// the list, as the other program sets them.
TEST_F(WordPaperLayoutTest, ListItemsOfOneStyleStandWithoutTheirSpaceBetweenThem) {
  const auto doc = opened(u"list"_s);
  const PaperWords laid = ours(doc, doc->mainStory());
  const PaperWords printed = theirs(u"list"_s);
  const QStringList words{u"Before"_s, u"Item1"_s, u"Item2"_s, u"Item5"_s,
                          u"Item6"_s,  u"Item8"_s, u"After"_s};
  for (const QString& w : words)
    ASSERT_TRUE(laid.contains(w) && printed.contains(w)) << w.toStdString();
  for (qsizetype i = 0; i + 1 < words.size(); ++i) {
    const double pitch = laid[words[i + 1]].y - laid[words[i]].y;
    const double printedPitch = printed[words[i + 1]].y - printed[words[i]].y;
    EXPECT_NEAR(pitch, printedPitch, 0.5)
        << words[i].toStdString() << " to " << words[i + 1].toStdString();
  }
  // The items stand a line apart, without the 10 points after each.
  EXPECT_LT(laid[u"Item2"_s].y - laid[u"Item1"_s].y, 20);
  // Their numbers hang at the margin, their text a quarter of an inch in.
  EXPECT_NEAR(laid[u"Item1"_s].x, printed[u"Item1"_s].x, 0.5);
}

TEST_F(WordPaperLayoutTest, SixtyNumberedQuestionsTakeThePagesTheOtherProgramPrints) {
  const auto doc = opened(u"questions"_s);
  const int pages = theirPages(u"questions"_s);
  ASSERT_GT(pages, 1);
  EXPECT_EQ(model::DocumentRenderer(doc).pageCount(), pages);
}

// A table at the margin without an alignment has its text at the margin in a file of Word 2010
// or earlier, or of no mode, and its border there in a later one; a centred table is centred
// whatever the mode.
TEST_F(WordPaperLayoutTest, TablesStandWhereTheFilesCompatibilityModePutsThem) {
  for (const QString& name : {u"tables14"_s, u"tablesUnnamed"_s, u"tables15"_s}) {
    SCOPED_TRACE(name.toStdString());
    const auto doc = opened(name);
    const PaperWords laid = ours(doc, doc->mainStory());
    const PaperWords printed = theirs(name);
    for (const QString& word : {u"LeftCell"_s, u"CentredCell"_s}) {
      ASSERT_TRUE(laid.contains(word) && printed.contains(word)) << word.toStdString();
      EXPECT_NEAR(laid[word].x, printed[word].x, 0.5) << word.toStdString();
    }
  }
}

}  // namespace
}  // namespace word
