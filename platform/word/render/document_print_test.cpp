// A document's pages printed into a PDF as the page painter paints them: each page on a sheet of
// its own size, its text as text in embedded fonts, its pictures at their own resolution, hidden
// text left out unless it is to be printed, the view on the screen as it was.
#include "platform/word/render/document_print.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/word/files/docx_reader.h"
#include "platform/word/testing/column_paper_files.h"
#include "platform/word/testing/pdf_pages.h"
#include "platform/word/testing/test_document.h"

using namespace Qt::StringLiterals;

namespace word::model {
namespace {

TEST(PrintOrderTest, CopiesCollatedOrPageByPage) {
  const struct {
    std::vector<int> pages;
    int copies;
    bool collate;
    std::vector<int> order;
  } cases[] = {{{2, 3}, 1, true, {2, 3}},
               {{2, 3}, 2, true, {2, 3, 2, 3}},
               {{2, 3}, 2, false, {2, 2, 3, 3}},
               {{5}, 3, false, {5, 5, 5}}};
  for (const auto& c : cases) EXPECT_EQ(printOrder(c.pages, c.copies, c.collate), c.order);
}

class DocumentPrintTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!QFile::exists(word_paper_test::kTemplate))
      GTEST_SKIP()
          << "python3-docx is not installed: its template, saved by Word, makes the paper.";
    installFontSubstitutes();
    namespace paper = column_paper;
    // An upright A4 page with a hidden answer and a picture 240 by 300 pixels shown 120 by 150
    // points, then an A3 page across.
    const QString body =
        paper::paragraph(u"甲页的题目"_s, {},
                         paper::floatingPicture(u"rIdPicture"_s, 200, 0, 120, 150)) +
        paper::paragraph(u"选择题答案"_s, {}, paper::run(u"秘密答案"_s, u"<w:vanish/>"_s)) +
        paper::sectionEnd(u"甲页的结尾"_s, paper::kA4) + paper::paragraph(u"乙页的题目"_s) +
        u"<w:sectPr>"_s + paper::kA3Landscape + u"</w:sectPr>"_s;
    const QString path = dir_.filePath(u"paper.docx"_s);
    paper::writePaper(path, body, paper::flaskPicture(240, 300));
    doc_ = docx::openDocx(path, ListGalleries());
    doc_->measurer = std::make_shared<QtMeasurer>();
    doc_->view().showHiddenText = true;  // as the exam commands leave answers on the screen
  }

  QString text(const QString& pdf, int page) {
    return peer::run(u"pdftotext"_s,
                     {u"-f"_s, QString::number(page), u"-l"_s, QString::number(page), pdf, u"-"_s})
        .remove(QRegularExpression(u"\\s"_s));
  }

  QTemporaryDir dir_;
  std::shared_ptr<Document> doc_;
};

TEST_F(DocumentPrintTest, EachPageOnASheetOfItsSizeWithItsTextAndPicture) {
  const QString pdf = dir_.filePath(u"print.pdf"_s);
  ASSERT_EQ(writePdf(doc_, pdf, {1, 2}, false), QString());
  // Each page's sheet as large as the page, within the whole points a PDF's box is given in.
  const QString info = peer::run(u"pdfinfo"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"2"_s, pdf});
  static const QRegularExpression size(uR"(Page\s+\d+\s+size:\s+([\d.]+) x ([\d.]+) pts)"_s);
  std::vector<QSizeF> sizes;
  for (const QRegularExpressionMatch& m : size.globalMatch(info))
    sizes.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
  ASSERT_EQ(sizes.size(), 2u) << info.toStdString();
  EXPECT_NEAR(sizes[0].width(), 595.3, 0.5);
  EXPECT_NEAR(sizes[0].height(), 841.9, 0.5);
  EXPECT_NEAR(sizes[1].width(), 1190.55, 0.5);
  EXPECT_NEAR(sizes[1].height(), 841.9, 0.5);
  EXPECT_TRUE(text(pdf, 1).contains(u"甲页的题目"_s));
  EXPECT_TRUE(text(pdf, 1).contains(u"选择题答案"_s));
  EXPECT_FALSE(text(pdf, 1).contains(u"秘密答案"_s));
  EXPECT_TRUE(text(pdf, 2).contains(u"乙页的题目"_s));
  // The text is text in the fonts it is set in, each embedded.
  const QStringList fonts = peer::run(u"pdffonts"_s, {pdf}).split(u'\n', Qt::SkipEmptyParts).mid(2);
  ASSERT_FALSE(fonts.isEmpty());
  for (const QString& font : fonts) {
    EXPECT_TRUE(
        font.contains(QRegularExpression(u"\\syes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+$"_s)))
        << font.toStdString();
  }
  // The picture at its own pixels.
  const QString images = peer::run(u"pdfimages"_s, {u"-list"_s, pdf});
  EXPECT_TRUE(images.contains(QRegularExpression(u"\\s240\\s+300\\s"_s))) << images.toStdString();
  // The screen shows what it showed.
  EXPECT_TRUE(doc_->view().showHiddenText);
}

TEST_F(DocumentPrintTest, HiddenTextPrintsWhenAskedAndOnlyThePagesAsked) {
  const QString pdf = dir_.filePath(u"hidden.pdf"_s);
  ASSERT_EQ(writePdf(doc_, pdf, {2, 1, 9}, true), QString());
  EXPECT_TRUE(text(pdf, 1).contains(u"乙页的题目"_s));
  EXPECT_TRUE(text(pdf, 2).contains(u"秘密答案"_s));
  EXPECT_TRUE(peer::run(u"pdfinfo"_s, {pdf}).contains(QRegularExpression(u"Pages:\\s+2\\n"_s)));
}

// A file that cannot be made says why and leaves nothing; one that is there keeps its bytes
// when no page is printed.
TEST_F(DocumentPrintTest, AFailedPrintSaysWhyAndLeavesTheFileAsItWas) {
  const QString nowhere = dir_.filePath(u"no/such/folder/print.pdf"_s);
  EXPECT_TRUE(writePdf(doc_, nowhere, {1}, false).contains(nowhere));
  EXPECT_FALSE(QFile::exists(nowhere));
  const QString kept = dir_.filePath(u"kept.pdf"_s);
  QFile file(kept);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("earlier");
  file.close();
  EXPECT_FALSE(writePdf(doc_, kept, {7}, false).isEmpty());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "earlier");
}

}  // namespace
}  // namespace word::model
