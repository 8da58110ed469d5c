#include "platform/word/render/margin_painter.h"

namespace word::model {

int headerFooterKind(const PageSetup& page, int pageNumber) {
  if (page.differentFirstPageHeaderFooter && pageNumber == 1) return 2;
  if (page.oddAndEvenPagesHeaderFooter && pageNumber % 2 == 0) return 3;
  return 1;
}

void paintHeaderAndFooter(QPainter& p, Document& doc, StoryPainter& painter, int pageNumber) {
  const PageSetup& page = doc.pageSetup;
  const int kind = headerFooterKind(page, pageNumber);
  for (const bool footer : {false, true}) {
    const std::shared_ptr<Story>& story = footer ? doc.footer(kind) : doc.header(kind);
    if (story->length() <= 1) continue;  // a paragraph mark alone shows nothing
    // Laid out as one page as tall as it needs, in the text's width.
    const std::vector<LineBox> lines = doc.layoutFor(story).linesOfPage(1);
    if (lines.empty()) continue;
    const double first = lines.front().top;
    const double height = lines.back().top + lines.back().height - first;
    const double top =
        footer ? page.pageHeight - page.footerDistance - height : page.headerDistance;
    p.save();
    p.translate(0, top - first);
    painter.paintLines(p, *story, lines);
    p.restore();
  }
}

}  // namespace word::model
