// Document.PrintOut and ExportAsFixedFormat with Word's arguments, printing to a file: the pages
// each range names in its order, copies, odd and even pages, hidden text by Options, and the
// arguments Word refuses refused.
#include "platform/word/automation/print_out.h"

#include <gtest/gtest.h>

#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/word/api/test_fixture.h"
#include "platform/word/testing/pdf_pages.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

TEST(ListedPagesTest, PagesAndRangesApartByCommas) {
  const struct {
    QString pages;
    std::optional<std::vector<int>> listed;
  } cases[] = {{u"2, 6-8"_s, std::vector<int>{2, 6, 7, 8}},
               {u"3,1"_s, std::vector<int>{3, 1}},
               {u" 4 - 5 "_s, std::vector<int>{4, 5}},
               {u""_s, std::nullopt},
               {u"1,,2"_s, std::nullopt},
               {u"5-3"_s, std::nullopt},
               {u"0"_s, std::nullopt},
               {u"p1s2"_s, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(listedPages(c.pages), c.listed) << c.pages.toStdString();
}

// Three pages, the first holding an answer hidden as the exam commands hide them.
class PrintOutTest : public testing::Test, protected WordFixture {
 protected:
  void SetUp() override {
    sel.typeText(u"第一页"_s);
    sel.font().setHidden(true);
    sel.typeText(u"隐藏的答案"_s);
    sel.font().setHidden(false);
    sel.insertPageBreak();
    sel.typeText(u"第二页"_s);
    sel.insertPageBreak();
    sel.typeText(u"第三页"_s);
    doc.activeWindow().view().setShowHiddenText(true);
  }

  // The text of each page printed into `pdf`.
  static QStringList printedPages(const QString& pdf) {
    QStringList pages = peer::run(u"pdftotext"_s, {pdf, u"-"_s}).split(u'\f');
    pages.removeLast();  // after the last page's end
    for (QString& page : pages) page.remove(QRegularExpression(u"\\s"_s));
    return pages;
  }

  // PrintOut to a file with the arguments `args` (OutputFileName and PrintToFile filled in).
  QStringList printed(Args args) {
    const QString pdf = dir_.filePath(u"printed.pdf"_s);
    QFile::remove(pdf);
    args.resize(11, Variant::missing());
    args[3] = pdf;
    args[10] = true;
    doc.printOut(args);
    return printedPages(pdf);
  }

  QTemporaryDir dir_;
  const Variant missing_ = Variant::missing();
};

TEST_F(PrintOutTest, EachRangeItsPagesInItsOrder) {
  const QString p1 = u"第一页"_s, p2 = u"第二页"_s, p3 = u"第三页"_s;
  const Variant m = missing_;
  const struct {
    const char* what;
    Args args;
    QStringList pages;
  } cases[] = {
      {"all", {}, {p1, p2, p3}},
      {"from 2 to 3", {m, m, wdPrintFromTo, m, u"2"_s, u"3"_s}, {p2, p3}},
      {"from 2 on", {m, m, wdPrintFromTo, m, 2}, {p2, p3}},
      {"pages 3 and 1", {m, m, wdPrintRangeOfPages, m, m, m, m, m, u"3,1"_s}, {p3, p1}},
      {"pages past the end left out",
       {m, m, wdPrintRangeOfPages, m, m, m, m, m, u"2-9"_s},
       {p2, p3}},
      {"odd pages", {m, m, wdPrintAllDocument, m, m, m, m, m, m, wdPrintOddPagesOnly}, {p1, p3}},
      {"even pages", {m, m, wdPrintAllDocument, m, m, m, m, m, m, wdPrintEvenPagesOnly}, {p2}},
      {"two copies collated", {m, m, wdPrintFromTo, m, 1, 2, m, 2}, {p1, p2, p1, p2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(printed(c.args), c.pages);
  }
  // Two copies page by page, and the page the caret stands on.
  Args byPage = {m, m, wdPrintFromTo, m, 1, 2, m, 2, m, m, m, false};
  const QString pdf = dir_.filePath(u"copies.pdf"_s);
  byPage[3] = pdf;
  byPage[10] = true;
  doc.printOut(byPage);
  EXPECT_EQ(printedPages(pdf), (QStringList{p1, p1, p2, p2}));
  doc.range(0, 0).select();
  sel.endKey(wdStory);
  EXPECT_EQ(printed({m, m, wdPrintCurrentPage}), QStringList{p3});
}

// Hidden text prints only where Options.PrintHiddenText says; the screen shows what it showed.
TEST_F(PrintOutTest, HiddenTextPrintsWhenTheOptionsSaySo) {
  EXPECT_FALSE(app.printHiddenText());
  EXPECT_EQ(printed({}).value(0), u"第一页"_s);
  app.setPrintHiddenText(true);
  EXPECT_TRUE(app.printHiddenText());
  EXPECT_EQ(printed({}).value(0), u"第一页隐藏的答案"_s);
  EXPECT_TRUE(doc.activeWindow().view().showHiddenText());
}

// Tracked changes print as the view shows them: with their marks, the deleted text struck
// through; as the text reads once accepted, without it.
TEST_F(PrintOutTest, RevisionsPrintAsTheViewShowsThem) {
  doc.setTrackRevisions(true);
  ASSERT_TRUE(selectFirst(u"第二页"_s));
  sel.remove();
  sel.typeText(u"改过的页"_s);
  EXPECT_EQ(printed({}).value(1), u"第二页改过的页"_s);
  doc.activeWindow().view().setShowRevisionsAndComments(false);
  EXPECT_EQ(printed({}).value(1), u"改过的页"_s);
}

TEST_F(PrintOutTest, ExportAsFixedFormatWritesThePdf) {
  const Variant m = missing_;
  const QString pdf = dir_.filePath(u"export.pdf"_s);
  doc.exportAsFixedFormat({pdf, wdExportFormatPDF});
  EXPECT_EQ(printedPages(pdf), (QStringList{u"第一页"_s, u"第二页"_s, u"第三页"_s}));
  doc.exportAsFixedFormat({pdf, wdExportFormatPDF, false, m, wdExportFromTo, 3, 3});
  EXPECT_EQ(printedPages(pdf), QStringList{u"第三页"_s});
}

// What Word refuses, and what cannot be done here, is refused with Word's number, and no file is
// written.
TEST_F(PrintOutTest, ArgumentsWordRefusesAreRefused) {
  const Variant m = missing_;
  const QString pdf = dir_.filePath(u"refused.pdf"_s);
  const struct {
    const char* what;
    std::function<void()> call;
  } cases[] = {
      {"append",
       [&] {
         doc.printOut({m, true, m, pdf, m, m, m, m, m, m, true});
       }},
      {"the selection alone",
       [&] {
         doc.printOut({m, m, wdPrintSelection, pdf, m, m, m, m, m, m, true});
       }},
      {"the document's properties",
       [&] {
         doc.printOut({m, m, m, pdf, m, m, 1, m, m, m, true});
       }},
      {"no such pages",
       [&] {
         doc.printOut({m, m, wdPrintRangeOfPages, pdf, m, m, m, m, u"x"_s, m, true});
       }},
      {"from past the end",
       [&] {
         doc.printOut({m, m, wdPrintFromTo, pdf, 5, 6, m, m, m, m, true});
       }},
      {"to before from",
       [&] {
         doc.printOut({m, m, wdPrintFromTo, pdf, 3, 2, m, m, m, m, true});
       }},
      {"no copies",
       [&] {
         doc.printOut({m, m, m, pdf, m, m, m, 0, m, m, true});
       }},
      {"to a file without its name",
       [&] {
         doc.printOut({m, m, m, m, m, m, m, m, m, m, true});
       }},
      {"as XPS",
       [&] {
         doc.exportAsFixedFormat({pdf, wdExportFormatXPS});
       }},
      {"export a range of pages",
       [&] {
         doc.exportAsFixedFormat({pdf, wdExportFormatPDF, m, m, wdPrintRangeOfPages});
       }},
      {"no such printer", [&] { app.setActivePrinter(u"没有这台打印机"_s); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(errorOf(c.call), err::kBadParameter);
    EXPECT_FALSE(QFile::exists(pdf));
  }
  // Without a printer, a print that is not to a file fails as Word's does.
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    EXPECT_EQ(app.activePrinter(), QString());
    EXPECT_EQ(errorOf([&] { doc.printOut({}); }), err::kCommandFailed);
  }
}

}  // namespace
}  // namespace word
