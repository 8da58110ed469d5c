/*
 * Prints chosen pages through one painter on a paged device. writePdf checks the pages, opens a
 * save file and hands a PDF writer on it to printPages, which paints each page on its own sheet
 * through the renderer. Both hold a PrintView, so the inner one puts back the print's view and the
 * outer one the caller's.
 */
#include "platform/word/render/document_print.h"

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>

#include "platform/word/render/document_renderer.h"

namespace word::model {
namespace {

// A sheet of the page's size: a known paper upright or turned where it is one (a printer feeds
// A3 landscape as A3), else a size of its own; the whole sheet is the page.
QPageLayout sheetOf(const QSizeF& page) {
  const bool across = page.width() > page.height();
  // The paper is looked up upright and the orientation turns it: 1190 by 842 is matched as 842 by
  // 1190, Landscape.
  const QSizeF upright = across ? page.transposed() : page;
  QPageLayout layout(QPageSize(upright, QPageSize::Point, QString(), QPageSize::FuzzyMatch),
                     across ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                     QPageLayout::Point);
  layout.setMode(QPageLayout::FullPageMode);
  return layout;
}

}  // namespace

// The view is copied into `was_` before the body changes it. The document is held by reference and
// must outlive this object.
PrintView::PrintView(Document& doc, bool printHiddenText) : doc_(doc), was_(doc.view()) {
  ViewOptions& view = doc_.view();
  view.showHiddenText = printHiddenText;
  view.showFieldCodes = false;
  view.showParagraphs = false;
}

// Puts the whole view back, so other changes made to it meanwhile go too.
PrintView::~PrintView() { doc_.view() = was_; }

std::vector<int> printOrder(const std::vector<int>& pages, int copies, bool collate) {
  std::vector<int> order;
  if (collate) {
    for (int c = 0; c < copies; ++c) order.insert(order.end(), pages.begin(), pages.end());
  } else {
    // A negative count cast to size_t would be huge, hence the floor of 0.
    for (const int page : pages) order.insert(order.end(), std::size_t(std::max(copies, 0)), page);
  }
  return order;
}

bool printPages(const std::shared_ptr<Document>& doc, QPagedPaintDevice& device,
                const std::vector<int>& pages, bool printHiddenText) {
  const PrintView view(*doc, printHiddenText);
  DocumentRenderer renderer(doc);
  const std::vector<QSizeF> sizes = renderer.pageSizes();
  std::vector<int> shown;
  for (const int page : pages) {
    // Of {2, 1, 9} in a document of two pages, 2 and 1 stay, in that order.
    if (page >= 1 && page <= int(sizes.size())) shown.push_back(page);
  }
  if (shown.empty()) return false;
  // begin() opens the first sheet, so its layout is set before; later sheets get theirs before
  // newPage().
  device.setPageLayout(sheetOf(sizes[shown.front() - 1]));
  QPainter p;
  if (!p.begin(&device)) return false;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (i > 0) {
      device.setPageLayout(sheetOf(sizes[shown[i] - 1]));
      if (!device.newPage()) return false;
    }
    // Without the reset each page would be scaled on top of the one before.
    p.resetTransform();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The painter works in the device's dots; the page painter in points.
    const double scale = device.logicalDpiX() / 72.0;
    p.scale(scale, scale);
    renderer.paintPage(p, shown[i], false);
  }
  return p.end();
}

QString writePdf(const std::shared_ptr<Document>& doc, const QString& path,
                 const std::vector<int>& pages, bool printHiddenText) {
  const PrintView view(*doc, printHiddenText);  // laid out once, for the check and the print
  const int count = DocumentRenderer(doc).pageCount();
  // An empty list ends here too, before the file is opened.
  if (std::none_of(pages.begin(), pages.end(),
                   [&](int page) { return page >= 1 && page <= count; }))
    return QStringLiteral("文档中没有要打印的页。");
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return QStringLiteral("无法写入 %1：%2").arg(path, file.errorString());
  {
    // The writer is destroyed at the end of this block, so it has finished with `file` before
    // commit() puts it in place.
    QPdfWriter pdf(&file);
    pdf.setTitle(QFileInfo(doc->name()).completeBaseName());
    pdf.setCreator(QStringLiteral("wordhost"));
    if (!printPages(doc, pdf, pages, printHiddenText)) {
      file.cancelWriting();
      return QStringLiteral("无法写入 %1。").arg(path);
    }
  }
  if (!file.commit()) return QStringLiteral("无法写入 %1：%2").arg(path, file.errorString());
  return {};
}

}  // namespace word::model
