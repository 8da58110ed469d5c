/*
 * Draws a page's footnotes and the document's endnotes where the layout has placed them. Each note
 * is a story laid out by itself as page 1, so its lines are picked from there and the painter is
 * shifted to bring them into place.
 */
#include "platform/word/render/note_painter.h"

#include <algorithm>

#include "platform/word/layout/endnotes.h"

namespace word::model {

void paintFootnotes(QPainter& p, Document& doc, StoryPainter& painter, int page) {
  if (doc.footnotes.empty()) return;
  const PageNotes notes = doc.layoutFor(doc.mainStory()).notesOfPage(page);
  if (notes.parts.empty()) return;
  p.save();
  p.setPen(QPen(Qt::black, 0.5));
  for (const QLineF& rule : notes.rules) p.drawLine(rule);
  p.restore();
  for (const NotePart& part : notes.parts) {
    // A part names its note by the story's address, so the match is by identity, not by text.
    const auto note = std::find_if(doc.footnotes.begin(), doc.footnotes.end(),
                                   [&](const auto& n) { return n.second.get() == part.key; });
    if (note == doc.footnotes.end()) continue;
    Layout& layout = doc.layoutFor(note->second);
    const std::vector<LineBox> all = layout.linesOfPage(1);
    const int first = std::min<int>(part.first, all.size());
    const int end = std::min<int>(part.first + part.count, all.size());
    if (first == end) continue;
    const std::vector<LineBox> lines(all.begin() + first, all.begin() + end);
    p.save();
    p.translate(part.left - layout.pageFrame(1).left, part.top - lines.front().top);
    painter.paintLines(p, *note->second, lines);
    p.restore();
  }
}

void paintEndnotes(QPainter& p, Document& doc, StoryPainter& painter, int page,
                   const LayoutFrame& frame) {
  Layout& text = doc.layoutFor(doc.mainStory());
  // Endnotes follow the text's end, so only its last page goes on.
  if (page != text.pageCount()) return;
  const std::vector<std::shared_ptr<Story>> notes = doc.citedEndnotes();
  if (notes.empty()) return;
  std::vector<std::vector<LineBox>> lines;
  for (const auto& note : notes) lines.push_back(doc.layoutFor(note).linesOfPage(1));
  const EndNotesPlace place = placeEndnotes(text, lines);
  p.save();
  p.setPen(QPen(Qt::black, 0.5));
  p.drawLine(QPointF(frame.left, place.rule), QPointF(frame.left + frame.width / 4, place.rule));
  p.restore();
  // `lines` and `place.tops` run parallel to `notes`; an empty note is skipped before front() is
  // taken.
  for (size_t k = 0; k < notes.size(); ++k) {
    if (lines[k].empty()) continue;
    p.save();
    p.translate(0, place.tops[k] - lines[k].front().top);
    painter.paintLines(p, *notes[k], lines[k]);
    p.restore();
  }
}

}  // namespace word::model
