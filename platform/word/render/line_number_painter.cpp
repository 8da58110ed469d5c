#include "platform/word/render/line_number_painter.h"

#include "platform/word/text/border_lines.h"
#include "platform/word/text/line_numbering.h"
#include "platform/word/text/paragraph_frame.h"

namespace word::model {
namespace {

bool numbered(const Story& story, const LineBox& line) {
  const ParagraphFormat& f = story.paragraphFormatAt(line.start);
  return f.tableCell == 0 && !isOn(keptChild(f.kept, u"suppressLineNumbers")) &&
         !paragraphFrame(f.frame).isDropCap();
}

int numberedLines(Layout& layout, const Story& story, int page) {
  int n = 0;
  for (const LineBox& line : layout.linesOfPage(page)) n += numbered(story, line);
  return n;
}

}  // namespace

void paintLineNumbers(QPainter& p, Document& doc, StoryPainter& painter, int page) {
  Layout& layout = doc.layoutFor(doc.mainStory());
  const LayoutFrame frame = layout.pageFrame(page);
  const LineNumbering numbering = lineNumbering(frame.lineNumbers);
  if (!numbering.on()) return;
  const Story& story = *doc.mainStory();
  // The lines numbered before this page that count on to it: none where numbering starts on
  // each page; else those of the pages before it that number their lines alike.
  int before = 0;
  if (numbering.restart != LineNumbering::Restart::NewPage) {
    for (int q = page - 1; q >= 1 && layout.pageFrame(q).lineNumbers == frame.lineNumbers; --q)
      before += numberedLines(layout, story, q);
  }
  const StyleSheet& sheet = story.context().styles;
  const CharFormat format = sheet.paragraphBase(QString(), story.context().tables, 0).run;
  int n = numbering.first + before;
  for (const LineBox& line : layout.linesOfPage(page)) {
    if (!numbered(story, line)) continue;
    const int number = n++;
    if (number % numbering.countBy != 0) continue;
    const QString text = QString::number(number);
    const double width = painter.measurer()->width(text, format);
    // Each column's numbers stand left of it.
    painter.paintTextAt(p, QPointF(line.column.left - numbering.distance - width, line.baseline),
                        text, format);
  }
}

}  // namespace word::model
