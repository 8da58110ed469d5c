#include "platform/word/render/margin_painter.h"

namespace word::model {

int headerFooterKind(const PageSetup& page, int pageNumber) {
  if (page.differentFirstPageHeaderFooter && pageNumber == 1) return 2;
  if (page.oddAndEvenPagesHeaderFooter && pageNumber % 2 == 0) return 3;
  return 1;
}

void paintHeaderAndFooter(QPainter& p, Document& doc, StoryPainter& painter, int pageNumber,
                          const std::optional<QRectF>& shown) {
  const PageSetup& page = doc.pageSetup;
  const int kind = headerFooterKind(page, pageNumber);
  for (const bool footer : {false, true}) {
    const std::shared_ptr<Story>& story = footer ? doc.footer(kind) : doc.header(kind);
    if (story->length() <= 1) continue;  // a paragraph mark alone shows nothing
    // Laid out once as one page as tall as it needs, in the text's width; the layout keeps it.
    Layout& layout = doc.layoutFor(story);
    const auto reach = layout.reachOfPage(1);
    if (!reach) continue;
    const auto [first, last] = *reach;
    const double top =
        footer ? page.pageHeight - page.footerDistance - (last - first) : page.headerDistance;
    // Only its lines in its half of the page and in what is painted: a header runs no further
    // down than the page's middle, a footer no further up.
    double from = footer ? page.pageHeight / 2 : 0;
    double to = footer ? page.pageHeight : page.pageHeight / 2;
    if (shown) {
      from = std::max(from, shown->top());
      to = std::min(to, shown->bottom());
    }
    if (from > to) continue;
    const double shift = top - first;
    const std::vector<LineBox> lines = layout.linesOfPage(1, from - shift, to - shift);
    if (lines.empty()) continue;
    p.save();
    p.translate(0, shift);
    painter.paintLines(p, *story, lines);
    p.restore();
  }
}

}  // namespace word::model
