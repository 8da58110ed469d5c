#include "platform/word/render/margin_painter.h"

#include "platform/word/render/story_drawings.h"
#include "platform/word/text/fields.h"

namespace word::model {

int headerFooterKind(const PageSetup& page, int pageNumber) {
  if (page.differentFirstPageHeaderFooter && pageNumber == 1) return 2;
  if (page.oddAndEvenPagesHeaderFooter && pageNumber % 2 == 0) return 3;
  return 1;
}

namespace {

// Which page fields a header or footer shows: any at all, and one counting the pages, for
// which the whole document is laid out.
struct PageFieldsShown {
  bool any = false;
  bool count = false;
};

PageFieldsShown pageFieldsIn(const Story& story) {
  PageFieldsShown shown;
  for (int i = 0; i < story.length(); ++i) {
    if (story.charAt(i) != kFieldBegin) continue;
    const QString keyword = fieldKeyword(story, fieldAt(story, i));
    shown.any = shown.any || pageFieldText(keyword, {}).has_value();
    shown.count = shown.count || countsPages(keyword);
  }
  return shown;
}

}  // namespace

void paintHeaderAndFooter(QPainter& p, Document& doc, StoryPainter& painter, int pageNumber,
                          const LayoutFrame& frame, const std::optional<QRectF>& shown) {
  const PageSetup& page = doc.pageSetup;
  const int kind = headerFooterKind(page, pageNumber);
  for (const bool footer : {false, true}) {
    const std::shared_ptr<Story>& story = footer ? doc.footer(kind) : doc.header(kind);
    if (story->length() <= 1) continue;  // a paragraph mark alone shows nothing
    // The document is one section: its pages are the section's. Without page fields the
    // numbers stay as they are, so that one layout serves every page.
    const PageFieldsShown fields = pageFieldsIn(*story);
    PageNumbers numbers;
    if (fields.any) numbers = {pageNumber, pageNumber, pageNumber};
    if (fields.count) {
      numbers.pages = numbers.sectionPages = doc.layoutFor(doc.mainStory()).pageCount();
    }
    // Laid out as one page as tall as it needs, in the text's width, for these numbers; the
    // layout keeps it while they stay.
    Layout& layout = doc.layoutFor(story);
    layout.setShownPage(numbers);
    const auto reach = layout.reachOfPage(1);
    if (!reach) continue;
    const auto [first, last] = *reach;
    const double top =
        footer ? frame.pageHeight - page.footerDistance - (last - first) : page.headerDistance;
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
