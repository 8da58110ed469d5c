// Printing from the document window on a real screen, as a teacher prints a paper: 文件 → 导出为
// PDF, and 打印 opened with Ctrl+P printing two of the pages to a file.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>

#include "apps/wordhost/exam_paper_files.h"
#include "apps/wordhost/paper_window_screen_test.h"
#include "apps/wordhost/printed_pages.h"
#include "platform/word/render/document_print.h"

using namespace Qt::StringLiterals;

namespace wordhost {
namespace {

class PrintOnScreenTest : public PaperWindowOnScreenTest {
 protected:
  void SetUp() override {
    if (const QString why = unavailable(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    if (!QFile::exists(word::word_paper_test::kTemplate))
      GTEST_SKIP()
          << "python3-docx is not installed: its template, saved by Word, makes the paper.";
    const QString look = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR");
    folder_ = look.isEmpty() ? dir_.path() : look;
    paper_ = dir_.filePath(u"exam_paper.docx"_s);
    keys_ = exam_paper::writePaper(paper_);
    f.model->measurer = std::make_shared<word::model::QtMeasurer>();  // as the program measures
    ASSERT_NO_FATAL_FAILURE(showPaper(paper_));
    document().view().showHiddenText = true;  // the answers shown, as the exam commands leave them
    window_->view()->refresh();
  }

  // Types `keys` (xdotool's key names) one after another at a teacher's pace.
  void press(const QStringList& keys) {
    ASSERT_NO_FATAL_FAILURE(
        desktop::runXdotool(QStringList{u"key"_s, u"--delay"_s, u"35"_s} + keys));
  }
  // Clicks the middle of `widget` and types `text` over what it holds.
  void typeInto(QWidget* widget, const QString& text) {
    ASSERT_TRUE(widget && widget->isVisible());
    const QPoint at = widget->mapToGlobal(widget->rect().center());
    ASSERT_NO_FATAL_FAILURE(desktop::runXdotool(
        {u"mousemove"_s, QString::number(at.x()), QString::number(at.y()), u"click"_s, u"1"_s,
         u"key"_s, u"--delay"_s, u"35"_s, u"ctrl+a"_s, u"type"_s, u"--delay"_s, u"35"_s, text}));
  }
  void click(QWidget* widget) {
    ASSERT_TRUE(widget && widget->isVisible());
    const QPoint at = widget->mapToGlobal(widget->rect().center());
    ASSERT_NO_FATAL_FAILURE(desktop::runXdotool(
        {u"mousemove"_s, QString::number(at.x()), QString::number(at.y()), u"click"_s, u"1"_s}));
  }

  QString folder_;
  QString paper_;
  QStringList keys_;
};

// 文件 → 导出为 PDF, chosen with the keyboard, writes the PDF the teacher names in the file
// dialog: each page the other program's print, the hidden answer on none; the screen still shows
// the answer.
TEST_F(PrintOnScreenTest, ExportAsPdfFromTheFileMenuPrintsAsTheOtherProgram) {
  if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty())
    GTEST_SKIP() << "soffice is not installed: it prints the paper to compare with.";
  QString theirs;
  {
    const word::column_paper::PeerFontSubstitutes fonts;
    theirs = peer::convertToPdf(paper_, dir_.path());
  }
  // The dialog offers the paper's name beside it, which Enter takes.
  const QString pdf = dir_.filePath(u"exam_paper.pdf"_s);
  QFile::remove(pdf);
  // A dialog left open would hold the window, and the test, for ever.
  QTimer::singleShot(120000, window_->view(), [] {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  // Enter, once the dialog shows, as the teacher presses it; the dialog holds the window until it
  // is answered, so the answer is on its way before the menu is opened.
  QProcess answer;
  answer.start(u"sh"_s, {u"-c"_s,
                         u"xdotool search --sync --onlyvisible --name '导出为 PDF' "
                         "windowactivate --sync && xdotool key --delay 35 Return"_s});
  ASSERT_TRUE(answer.waitForStarted());
  ASSERT_NO_FATAL_FAILURE(
      desktop::runXdotool({u"key"_s, u"--delay"_s, u"35"_s, u"alt+f"_s, u"e"_s}));
  ASSERT_TRUE(desktop::pumpUntil([&] { return answer.state() == QProcess::NotRunning; }, 120000));
  EXPECT_EQ(answer.exitCode(), 0) << answer.readAllStandardError().toStdString();
  ASSERT_TRUE(desktop::pumpUntil([&] { return QFile::exists(pdf); }, 60000));
  QFile::remove(QDir(folder_).filePath(u"exam_window.pdf"_s));
  QFile::copy(pdf, QDir(folder_).filePath(u"exam_window.pdf"_s));
  EXPECT_TRUE(document().view().showHiddenText);
  printed::expectPrintedAlike(pdf, theirs, keys_,
                              {{exam_paper::kHeaders[0], exam_paper::footerText(0, 1)},
                               {exam_paper::kHeaders[0], exam_paper::footerText(0, 2)},
                               {exam_paper::kHeaders[1], exam_paper::footerText(1, 3)}},
                              exam_paper::kHiddenAnswer, folder_);
}

// Ctrl+P opens the print dialog, which lists the system's printers; pages 2 to 3 printed to a
// file are those pages as the page painter prints them, and nothing else.
TEST_F(PrintOnScreenTest, CtrlPPrintsPagesTwoAndThreeToAFile) {
  press({u"ctrl+p"_s});
  QPrintDialog* dialog = nullptr;
  ASSERT_TRUE(desktop::pumpUntil(
      [&] {
        dialog = window_->findChild<QPrintDialog*>(u"printDialog"_s);
        return dialog && dialog->isVisible();
      },
      30000));
  auto* printers = dialog->findChild<QComboBox*>(u"printers"_s);
  ASSERT_TRUE(printers);
  QStringList listed;
  for (int i = 0; i < printers->count(); ++i) listed << printers->itemText(i);
  for (const QString& printer : QPrinterInfo::availablePrinterNames())
    EXPECT_TRUE(listed.contains(printer)) << printer.toStdString();
  // The file printer, last in the list, chosen with the keyboard.
  printers->setFocus();
  desktop::pumpEvents(100);
  press({u"End"_s});
  ASSERT_TRUE(
      desktop::pumpUntil([&] { return printers->currentIndex() == printers->count() - 1; }));
  const QString pdf = QDir(folder_).filePath(u"exam_pages_2_3_window.pdf"_s);
  QFile::remove(pdf);
  ASSERT_NO_FATAL_FAILURE(typeInto(dialog->findChild<QLineEdit*>(u"filename"_s), pdf));
  // The options, the tab of the range, pages 2 to 3.
  QAbstractButton* options = nullptr;
  for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
    if (b->text().contains(u">>"_s)) options = b;
  ASSERT_NO_FATAL_FAILURE(click(options));
  auto* range = dialog->findChild<QRadioButton*>(u"printRange"_s);
  auto* tabs = dialog->findChild<QTabWidget*>(u"tabs"_s);
  ASSERT_TRUE(range && tabs);
  ASSERT_TRUE(desktop::pumpUntil([&] { return tabs->isVisible(); }));
  for (int i = 0; i < tabs->count(); ++i) {
    if (!tabs->widget(i)->isAncestorOf(range)) continue;
    QWidget* bar = tabs->tabBar();
    const QPoint at = bar->mapToGlobal(tabs->tabBar()->tabRect(i).center());
    ASSERT_NO_FATAL_FAILURE(desktop::runXdotool(
        {u"mousemove"_s, QString::number(at.x()), QString::number(at.y()), u"click"_s, u"1"_s}));
  }
  ASSERT_TRUE(desktop::pumpUntil([&] { return range->isVisible(); }));
  ASSERT_NO_FATAL_FAILURE(click(range));
  ASSERT_NO_FATAL_FAILURE(typeInto(dialog->findChild<QSpinBox*>(u"from"_s), u"2"_s));
  ASSERT_NO_FATAL_FAILURE(typeInto(dialog->findChild<QSpinBox*>(u"to"_s), u"3"_s));
  dialog->grab().save(QDir(folder_).filePath(u"print_dialog.png"_s));
  press({u"Return"_s});
  const bool answered =
      desktop::pumpUntil([&] { return !window_->findChild<QPrintDialog*>(); }, 60000);
  if (!answered)
    window_->screen()->grabWindow(0).save(QDir(folder_).filePath(u"print_unanswered.png"_s));
  ASSERT_TRUE(answered);
  ASSERT_TRUE(desktop::pumpUntil([&] { return QFile::exists(pdf); }, 120000));

  // Pages 2 and 3 of the paper, as its own print gives them, footers and all.
  const QString whole = dir_.filePath(u"whole.pdf"_s);
  ASSERT_EQ(word::model::writePdf(f.model->activeDocument(), whole, {1, 2, 3}, false), QString());
  ASSERT_EQ(printed::pageSizes(pdf).size(), 2u);
  for (int page = 2; page <= 3; ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(printed::pagePicture(pdf, page - 1, 100, folder_, u"window_pages"_s),
              printed::pagePicture(whole, page, 100, folder_, u"whole"_s));
    EXPECT_TRUE(
        printed::pageText(pdf, page - 1).contains(exam_paper::footerText(page == 2 ? 0 : 1, page)));
  }
}

}  // namespace
}  // namespace wordhost
