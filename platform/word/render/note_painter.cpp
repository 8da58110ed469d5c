#include "platform/word/render/note_painter.h"

namespace word::model {

void paintFootnotes(QPainter& p, Document& doc, StoryPainter& painter,
                    const std::vector<LineBox>& mainLines, const LayoutFrame& frame) {
  if (doc.footnotes.empty()) return;
  const Story& main = *doc.mainStory();
  std::vector<std::shared_ptr<Story>> notes;
  for (const LineBox& line : mainLines) {
    for (int pos = line.start; pos < line.end && pos < main.length(); ++pos) {
      if (std::shared_ptr<Story> note = doc.footnoteAt(main, pos)) notes.push_back(std::move(note));
    }
  }
  if (notes.empty()) return;
  std::vector<std::vector<LineBox>> laid;
  double height = 0;
  for (const auto& note : notes) {
    laid.push_back(doc.layoutFor(note).linesOfPage(1));
    for (const LineBox& line : laid.back()) height += line.height;
  }
  // The layout kept this room at the foot of the text area: the notes end at its bottom.
  double top = frame.top + frame.height - height;
  p.save();
  p.setPen(QPen(Qt::black, 0.5));
  const double rule = top - kNoteSeparatorRoom / 2;
  p.drawLine(QPointF(frame.left, rule), QPointF(frame.left + frame.width / 4, rule));
  p.restore();
  for (std::size_t i = 0; i < notes.size(); ++i) {
    if (laid[i].empty()) continue;
    const double first = laid[i].front().top;
    p.save();
    p.translate(0, top - first);
    painter.paintLines(p, *notes[i], laid[i]);
    p.restore();
    for (const LineBox& line : laid[i]) top += line.height;
  }
}

}  // namespace word::model
