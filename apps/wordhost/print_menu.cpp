// The 文件 menu's printing: 打印 (Ctrl+P) opens the system's print dialog, 打印预览 shows the
// pages as they will print, 导出为 PDF writes them to a PDF.
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>

#include "apps/wordhost/main_window.h"
#include "platform/desktop/file_dialog.h"
#include "platform/word/automation/print_out.h"
#include "platform/word/render/document_print.h"

namespace wordhost {
namespace {

// The pages the user chose in a print dialog for `printer`, among the `count` the document
// prints; the current one is the page of the caret.
std::vector<int> chosenPages(const QPrinter& printer, int count, int current) {
  // The pages count from 1, and the list is empty when the chosen ranges all lie past the last
  // page.
  std::vector<int> pages;
  switch (printer.printRange()) {
    case QPrinter::CurrentPage:
      return {current};
    case QPrinter::PageRange:
      for (const QPageRanges::Range& r : printer.pageRanges().toRangeList()) {
        // Ranges are cut at the last page: 2 to 9 of a document of 3 pages gives 2 and 3.
        for (int page = r.from; page <= std::min(r.to, count); ++page) pages.push_back(page);
      }
      return pages;
    default:
      for (int page = 1; page <= count; ++page) pages.push_back(page);
      return pages;
  }
}

}  // namespace

void MainWindow::buildPrintCommands(QMenu* file) {
  // print_menu_test finds the commands by these exact texts, and the screen test opens the export
  // with Alt+F, then E, so texts and tests change together.
  QAction* print = file->addAction(QStringLiteral("打印(&P)..."), this, &MainWindow::printDocument);
  print->setShortcut(Qt::CTRL | Qt::Key_P);
  file->addAction(QStringLiteral("打印预览(&V)"), this, &MainWindow::previewDocument);
  file->addAction(QStringLiteral("导出为 PDF(&E)..."), this, &MainWindow::exportPdf);
}

std::pair<int, int> MainWindow::printedPages(const std::shared_ptr<word::model::Document>& doc) {
  // `view` needs its name although nothing reads it: a temporary would be gone before the return,
  // and both numbers are to be taken while it stands. They are the print's pages, not the
  // screen's.
  const word::model::PrintView view(*doc, app_->printHiddenText);
  return {word::printedPageCount(doc), word::currentPage(*doc)};
}

void MainWindow::printDocument() {
  const auto doc = app_->activeDocument();
  if (!doc) return;
  const auto [count, current] = printedPages(doc);
  // Not blocking: the window goes on answering programs while the user chooses.
  auto* dialog = new QPrintDialog(&printer_, this);
  // The dialog outlives this method, so it deletes itself once closed.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // The screen test looks the dialog up by this name.
  dialog->setObjectName(QStringLiteral("printDialog"));
  dialog->setWindowTitle(QStringLiteral("打印"));
  dialog->setMinMax(1, count);
  // PrintCurrentPage lets the user choose the case that chosenPages answers with the caret's page;
  // a selection is not offered.
  dialog->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                     QAbstractPrintDialog::PrintCollateCopies |
                     QAbstractPrintDialog::PrintCurrentPage |
                     QAbstractPrintDialog::PrintShowPageSize);
  // The document may be closed while the dialog is open, so it is held weakly and nothing is
  // printed if it has gone. The page numbers are those from when the dialog was opened.
  connect(dialog, &QDialog::accepted, this,
          [this, weak = std::weak_ptr(doc), count = count, current = current] {
            const auto d = weak.lock();
            if (!d) return;
            const std::vector<int> pages = chosenPages(printer_, count, current);
            const QString why = word::printOn(printer_, d, pages, printer_.copyCount(),
                                              printer_.collateCopies(), app_->printHiddenText);
            // An empty `why` means that it printed; the view is refreshed either way.
            if (!why.isEmpty()) QMessageBox::warning(this, app_->caption, why);
            view_->refresh();
          });
  dialog->open();
}

void MainWindow::previewDocument() {
  const auto doc = app_->activeDocument();
  if (!doc) return;
  auto* preview = new QPrintPreviewDialog(&printer_, this);
  preview->setAttribute(Qt::WA_DeleteOnClose);
  preview->setWindowTitle(QStringLiteral("打印预览"));
  // The preview may ask for its pages more than once, so they are counted anew each time, unlike
  // in printDocument.
  connect(preview, &QPrintPreviewDialog::paintRequested, this,
          [this, weak = std::weak_ptr(doc)](QPrinter* printer) {
            const auto d = weak.lock();
            if (!d) return;
            const auto [count, current] = printedPages(d);
            word::model::printPages(d, *printer, chosenPages(*printer, count, current),
                                    app_->printHiddenText);
          });
  // `finished` comes however the preview is closed, so the view is refreshed in each case.
  connect(preview, &QDialog::finished, view_, &DocumentView::refresh);
  preview->open();
}

void MainWindow::exportPdf() {
  const auto doc = app_->activeDocument();
  if (!doc) return;
  // Beside the document's file, named as it is.
  const QString path = app_->filePath(*doc);
  // completeBaseName drops only the last suffix: "exam.v2.docx" suggests "exam.v2.pdf". A document
  // with no path yet goes by its name, and the suggestion then has no folder.
  const QString stem =
      QFileInfo(path.isEmpty() ? app_->documentName(*doc) : path).completeBaseName();
  const QString suggested = stem + QStringLiteral(".pdf");
  const QString pdf = desktop::askFileName(
      this, {.title = QStringLiteral("导出为 PDF"),
             .filter = QStringLiteral("PDF 文件 (*.pdf)"),
             .fileName = path.isEmpty() ? suggested : QFileInfo(path).dir().filePath(suggested),
             .save = true,
             .defaultSuffix = QStringLiteral("pdf")});
  // With no name given, nothing is written.
  if (pdf.isEmpty()) return;
  // Counted after the name is chosen, so the list matches the document as it is when written; the
  // export takes all its pages.
  const int count = printedPages(doc).first;
  std::vector<int> pages;
  for (int page = 1; page <= count; ++page) pages.push_back(page);
  const QString why = word::model::writePdf(doc, pdf, pages, app_->printHiddenText);
  if (!why.isEmpty()) QMessageBox::warning(this, app_->caption, why);
  view_->refresh();
}

}  // namespace wordhost
