#include "platform/word/render/note_painter.h"

#include <algorithm>

namespace word::model {

void paintFootnotes(QPainter& p, Document& doc, StoryPainter& painter, int page,
                    const LayoutFrame& frame) {
  if (doc.footnotes.empty()) return;
  const PageNotes notes = doc.layoutFor(doc.mainStory()).notesOfPage(page);
  if (notes.parts.empty()) return;
  p.save();
  p.setPen(QPen(Qt::black, 0.5));
  // A note going on from the page before is parted by a line across the text area.
  const double rule = notes.continued ? frame.width : frame.width / 4;
  p.drawLine(QPointF(frame.left, notes.rule), QPointF(frame.left + rule, notes.rule));
  p.restore();
  for (const NotePart& part : notes.parts) {
    const auto note = std::find_if(doc.footnotes.begin(), doc.footnotes.end(),
                                   [&](const auto& n) { return n.second.get() == part.key; });
    if (note == doc.footnotes.end()) continue;
    const std::vector<LineBox> all = doc.layoutFor(note->second).linesOfPage(1);
    const int first = std::min<int>(part.first, all.size());
    const int end = std::min<int>(part.first + part.count, all.size());
    if (first == end) continue;
    const std::vector<LineBox> lines(all.begin() + first, all.begin() + end);
    p.save();
    p.translate(0, part.top - lines.front().top);
    painter.paintLines(p, *note->second, lines);
    p.restore();
  }
}

}  // namespace word::model
