#include "platform/word/render/margin_painter.h"

#include "platform/word/text/fields.h"

namespace word::model {

int headerFooterKind(const PageSetup& page, int pageNumber) {
  if (page.differentFirstPageHeaderFooter && pageNumber == 1) return 2;
  if (page.oddAndEvenPagesHeaderFooter && pageNumber % 2 == 0) return 3;
  return 1;
}

namespace {

// Whether a header or footer shows a count of pages, for which the whole document is laid out.
bool showsPageCount(const Story& story) {
  for (int i = 0; i < story.length(); ++i) {
    if (story.charAt(i) == kFieldBegin && countsPages(fieldKeyword(story, fieldAt(story, i))))
      return true;
  }
  return false;
}

}  // namespace

void paintHeaderAndFooter(QPainter& p, Document& doc, StoryPainter& painter, int pageNumber) {
  const PageSetup& page = doc.pageSetup;
  const int kind = headerFooterKind(page, pageNumber);
  for (const bool footer : {false, true}) {
    const std::shared_ptr<Story>& story = footer ? doc.footer(kind) : doc.header(kind);
    if (story->length() <= 1) continue;  // a paragraph mark alone shows nothing
    // The document is one section: its pages are the section's.
    PageNumbers numbers{pageNumber, pageNumber, pageNumber};
    if (showsPageCount(*story)) {
      numbers.pages = numbers.sectionPages = doc.layoutFor(doc.mainStory()).pageCount();
    }
    // Laid out as one page as tall as it needs, in the text's width, for this page's numbers.
    Layout& layout = doc.layoutFor(story);
    layout.setShownPage(numbers);
    const std::vector<LineBox> lines = layout.linesOfPage(1);
    if (lines.empty()) continue;
    const double first = lines.front().top;
    const double height = lines.back().top + lines.back().height - first;
    const double top =
        footer ? page.pageHeight - page.footerDistance - height : page.headerDistance;
    p.save();
    p.translate(0, top - first);
    painter.paintLines(p, *story, lines, numbers);
    p.restore();
  }
}

}  // namespace word::model
