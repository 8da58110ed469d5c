#pragma once

#include <QPagedPaintDevice>
#include <QString>
#include <memory>
#include <vector>

#include "platform/word/document/document_model.h"

// A document's pages on paper or in a PDF, painted by the page painter the window uses.
namespace word::model {

// While it lives, the document's view is the one its print shows: hidden text only when
// `printHiddenText`, fields' results and not their codes, no paragraph marks; revisions as the
// view shows them (final, or with their marks). Pages are laid out again for it, and again
// when it ends, as the view was.
class PrintView {
 public:
  PrintView(Document& doc, bool printHiddenText);
  ~PrintView();
  PrintView(const PrintView&) = delete;
  PrintView& operator=(const PrintView&) = delete;

 private:
  Document& doc_;
  ViewOptions was_;
};

// The pages in the order they go to the printer for `copies` copies: each copy whole before
// the next when `collate`, else each page as many times over before the next page.
std::vector<int> printOrder(const std::vector<int>& pages, int copies, bool collate);

// Paints `pages` (numbers from 1, in the order given; those past the document's last page left
// out) on `device`, each on a sheet of its own size and orientation with nothing of the sheet
// kept as a margin, as the page shows it in a PrintView. False when none of `pages` is a page of
// the document, or the device cannot be painted on (a printer that cannot be reached, a file
// that cannot be made).
bool printPages(const std::shared_ptr<Document>& doc, QPagedPaintDevice& device,
                const std::vector<int>& pages, bool printHiddenText);

// Writes `pages` of `doc` to a PDF at `path` as printPages paints them: its text as text in the
// fonts embedded, its pictures at their own resolution. The file is written whole beside `path`
// and then put in its place, so that a failure leaves what was there. The reason it failed, in
// words for the user, or "".
QString writePdf(const std::shared_ptr<Document>& doc, const QString& path,
                 const std::vector<int>& pages, bool printHiddenText);

}  // namespace word::model
