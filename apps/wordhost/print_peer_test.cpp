// A teacher's two-column A3 exam paper printed from another process, as programs print with
// Word: exported to PDF and printed to a file, each page against the other word processor's print
// of the same file, the answer hidden "visible but not printed" left out.
#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "apps/wordhost/exam_paper_files.h"
#include "apps/wordhost/printed_pages.h"
#include "apps/wordhost/test_wordhost_process.h"
#include "platform/word/api/application.h"
#include "platform/word/remote/process_registry.h"

using namespace Qt::StringLiterals;

namespace wordhost {
namespace {

// What each of the paper's three pages prints besides its paragraphs: its header and footer.
std::vector<QStringList> examPageTexts() {
  using namespace exam_paper;
  return {{kHeaders[0], footerText(0, 1)},
          {kHeaders[0], footerText(0, 2)},
          {kHeaders[1], footerText(1, 3)}};
}

class ExamPaperPrintTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!QFile::exists(word::word_paper_test::kTemplate))
      GTEST_SKIP()
          << "python3-docx is not installed: its template, saved by Word, makes the paper.";
    if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty())
      GTEST_SKIP() << "soffice is not installed: it prints the paper to compare with.";
    const QString look = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR");
    folder_ = look.isEmpty() ? dir_.path() : look;
    paper_ = QDir(folder_).filePath(u"exam_paper.docx"_s);
    keys_ = exam_paper::writePaper(paper_);
    const word::column_paper::PeerFontSubstitutes fonts;
    theirs_ = peer::convertToPdf(paper_, dir_.path());
  }

  QTemporaryDir dir_;
  QString folder_;
  QString paper_;
  QStringList keys_;
  QString theirs_;
};

// Exported through ExportAsFixedFormat in the word processor's own process, the paper's pages are
// the other program's: their sizes, their ink, their text, the headers and footers of each
// section with the page's number; the hidden answer on none. Printed there to a file with
// PrintOut, it gives the same pages; with From and To, those pages alone.
TEST_F(ExamPaperPrintTest, ExportedAndPrintedToAFileAcrossProcessesAsTheOtherProgramPrints) {
  useTestWordhost(dir_);
  word::ProcessRegistry registry;
  const word::Application app = registry.start();
  const word::Document doc = app.documents().open(paper_);
  // The answers are shown on the screen, as the exam commands leave them.
  doc.activeWindow().view().setShowHiddenText(true);
  const QString exported = QDir(folder_).filePath(u"exam_exported.pdf"_s);
  const QString printed = QDir(folder_).filePath(u"exam_printed.pdf"_s);
  const QString two = QDir(folder_).filePath(u"exam_pages_2_3.pdf"_s);
  const word::Variant missing = word::Variant::missing();
  doc.exportAsFixedFormat({exported, word::wdExportFormatPDF});
  // PrintOut(Background, Append, Range, OutputFileName, From, To, Item, Copies, Pages, PageType,
  // PrintToFile)
  doc.printOut({false, false, word::wdPrintAllDocument, printed, missing, missing, missing, 1,
                missing, missing, true});
  doc.printOut({false, false, word::wdPrintFromTo, two, u"2"_s, u"3"_s, missing, missing, missing,
                missing, true});
  EXPECT_TRUE(doc.activeWindow().view().showHiddenText());  // the screen as it was
  app.quit();

  printed::expectPrintedAlike(exported, theirs_, keys_, examPageTexts(), exam_paper::kHiddenAnswer,
                              folder_);
  const std::vector<QSizeF> sizes = printed::pageSizes(exported);
  ASSERT_EQ(printed::pageSizes(printed), sizes);
  for (int page = 1; page <= int(sizes.size()); ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(printed::pagePicture(printed, page, 100, folder_, u"printed"_s),
              printed::pagePicture(exported, page, 100, folder_, u"exported"_s));
    if (page >= 2) {
      EXPECT_EQ(printed::pagePicture(two, page - 1, 100, folder_, u"two"_s),
                printed::pagePicture(exported, page, 100, folder_, u"exported"_s));
    }
  }
  EXPECT_EQ(printed::pageSizes(two).size(), 2u);
}

}  // namespace
}  // namespace wordhost
