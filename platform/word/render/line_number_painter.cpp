#include "platform/word/render/line_number_painter.h"

#include "platform/word/text/border_lines.h"
#include "platform/word/text/line_numbering.h"
#include "platform/word/text/paragraph_frame.h"

namespace word::model {
namespace {

// Whether a paragraph hides its lines' numbers: as it states, else as the nearest of its styles
// that states it.
bool suppressed(const Story& story, const ParagraphFormat& f) {
  if (const KeptXml* own = keptChild(f.kept, KeptKind::SuppressLineNumbers)) return isOn(own);
  const StyleSheet& sheet = story.context().styles;
  const Style* style = f.style.isEmpty() ? sheet.defaultStyle(StyleType::Paragraph)
                                         : sheet.find(f.style, StyleType::Paragraph);
  // However a file chains its styles, even in a loop, a chain is followed so far only.
  for (int depth = 0; style && depth < kDeepestChain; ++depth) {
    if (const KeptXml* e = keptChild(style->paragraph.values.kept, KeptKind::SuppressLineNumbers))
      return isOn(e);
    style = sheet.find(style->basedOn, StyleType::Paragraph);
  }
  return false;
}

bool numbered(const Story& story, const LineBox& line) {
  const ParagraphFormat& f = story.paragraphFormatAt(line.start);
  return f.tableCell == 0 && !suppressed(story, f) && !paragraphFrame(f.frame).isDropCap();
}

// The sections of the main text as its lines meet them, in order.
class SectionWalk {
 public:
  explicit SectionWalk(Document& doc) : doc_(doc), story_(*doc.mainStory()) {}

  // The section of the line starting at `pos` (at or after the last one asked for): its index,
  // counted from the story's start, and its line numbering.
  std::pair<int, LineNumbering> at(int pos) {
    const int paragraph = story_.paragraphIndexAt(pos);
    const int last = story_.paragraphCount() - 1;
    while (paragraph > end_) {
      // The next section runs up to the paragraph that ends it; the last one to the story's end.
      int q = end_ + 1;
      while (q < last && !doc_.sectionEnd(q)) ++q;
      ++index_;
      end_ = q < last ? q : last;
      numbering_ = lineNumbering(q < last ? doc_.sectionEnd(q)->section->lineNumbers
                                          : doc_.pageSetup.lineNumbers);
    }
    return {index_, numbering_};
  }

 private:
  Document& doc_;
  const Story& story_;
  int end_ = -1;    // the paragraph the section found last ends with
  int index_ = -1;  // that section's
  LineNumbering numbering_;
};

}  // namespace

void paintLineNumbers(QPainter& p, Document& doc, StoryPainter& painter, int page) {
  Layout& layout = doc.layoutFor(doc.mainStory());
  const Story& story = *doc.mainStory();
  const LayoutFrame frame = layout.pageFrame(page);
  // Each numbered line counts on from the line numbered before it, but where its section restarts
  // its numbers: on each of its pages, at its start, or (going on through the document) never.
  // Pages before this one count only where its first numbered line does not start afresh.
  const std::vector<LineBox> lines = layout.linesOfPage(page);
  if (lines.empty()) return;
  // None shows where the page's section numbers no lines and no other section starts on it.
  if (!lineNumbering(frame.lineNumbers).on()) {
    const int last = story.paragraphIndexAt(lines.back().start);
    int q = story.paragraphIndexAt(lines.front().start);
    while (q < last && !doc.sectionEnd(q)) ++q;
    if (q >= last) return;
  }
  int from = page;
  {
    SectionWalk walk(doc);
    for (const LineBox& line : lines) {
      if (!numbered(story, line)) continue;
      const LineNumbering first = walk.at(line.start).second;
      if (first.on() && first.restart != LineNumbering::Restart::NewPage) from = 1;
      break;
    }
  }
  const StyleSheet& sheet = story.context().styles;
  const CharFormat format = sheet.paragraphBase(QString(), story.context().tables, 0).run;
  SectionWalk walk(doc);
  int section = -1;  // that of the line numbered last
  int onPage = 0;    // the page it stands on
  int n = 0;         // its number
  for (int q = from; q <= page; ++q) {
    for (const LineBox& line : q == page ? lines : layout.linesOfPage(q)) {
      if (!numbered(story, line)) continue;
      const auto [index, numbering] = walk.at(line.start);
      if (!numbering.on()) continue;
      const bool afresh =
          section < 0 ||
          (index != section ? numbering.restart != LineNumbering::Restart::Continuous
                            : numbering.restart == LineNumbering::Restart::NewPage && q != onPage);
      n = afresh ? numbering.first : n + 1;
      section = index;
      onPage = q;
      if (q != page || n % numbering.countBy != 0) continue;
      const QString text = QString::number(n);
      const double width = painter.measurer()->width(text, format);
      // Each column's numbers stand left of it.
      painter.paintTextAt(p, QPointF(line.column.left - numbering.distance - width, line.baseline),
                          text, format);
    }
  }
}

}  // namespace word::model
