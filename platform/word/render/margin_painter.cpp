#include "platform/word/render/margin_painter.h"

#include "platform/word/render/page_margins.h"
#include "platform/word/render/story_drawings.h"

namespace word::model {

void paintHeaderAndFooter(QPainter& p, Document& doc, StoryPainter& painter, int pageNumber,
                          const LayoutFrame& frame, const std::optional<QRectF>& shown) {
  const PageMargins margins = pageMargins(doc, pageNumber);
  for (const bool footer : {false, true}) {
    const std::shared_ptr<Story>& story = footer ? margins.footer : margins.header;
    if (!story || story->length() <= 1) continue;  // a paragraph mark alone shows nothing
    // Without page fields the numbers stay as they are, so that one layout serves every page.
    const PageNumbers numbers = pageFieldsIn(*story).any ? margins.numbers : PageNumbers{};
    // Laid out as one page as tall as it needs, in the text's width, for these numbers; the
    // layout keeps it while they stay.
    Layout& layout = doc.layoutFor(story);
    layout.setShownPage(numbers);
    const auto reach = layout.reachOfPage(1);
    if (!reach) continue;
    const auto [first, last] = *reach;
    const double top = footer ? frame.pageHeight - margins.setup.footerDistance - (last - first)
                              : margins.setup.headerDistance;
    const double shift = top - first;
    // Its drawings wherever they stand on the page, a watermark across the text included.
    paintStoryDrawings(p, doc, painter, layout, *story, shift, true);
    // Only its lines in its half of the page and in what is painted: a header runs no further
    // down than the page's middle, a footer no further up.
    double from = footer ? frame.pageHeight / 2 : 0;
    double to = footer ? frame.pageHeight : frame.pageHeight / 2;
    if (shown) {
      from = std::max(from, shown->top());
      to = std::min(to, shown->bottom());
    }
    if (from <= to) {
      const std::vector<LineBox> lines = layout.linesOfPage(1, from - shift, to - shift);
      p.save();
      p.translate(0, shift);
      painter.paintLines(p, *story, lines, numbers);
      p.restore();
    }
    paintStoryDrawings(p, doc, painter, layout, *story, shift, false);
  }
}

}  // namespace word::model
