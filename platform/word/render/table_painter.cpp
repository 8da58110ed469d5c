#include "platform/word/render/table_painter.h"

#include "platform/word/render/border_painter.h"
#include "platform/word/text/revision_view.h"

namespace word::model {
namespace {

// The fill the markup gives a cell whose insertion (light blue), deletion (pink) or merging
// (light yellow) is tracked; none for another.
std::optional<QColor> revisionFill(const Story& story, const CellBox& c) {
  if (!story.context().view.showRevisions || c.text.start >= story.length()) return std::nullopt;
  const std::uint32_t id = story.paragraphFormatAt(c.text.start).tableCell;
  if (!id) return std::nullopt;
  switch (cellRevisionLook(story.context().tables.cell(id)).mark) {
    case RevisionLook::Mark::Inserted:
    case RevisionLook::Mark::MovedTo:
      return QColor(204, 236, 255);
    case RevisionLook::Mark::Deleted:
    case RevisionLook::Mark::MovedFrom:
      return QColor(255, 204, 229);
    case RevisionLook::Mark::Merged:
      return QColor(255, 255, 204);
    case RevisionLook::Mark::None:
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

void paintTableCells(QPainter& p, const std::vector<CellBox>& cells, const Story* story) {
  p.save();
  for (const CellBox& c : cells) {
    const std::optional<QColor> marked = story ? revisionFill(*story, c) : std::nullopt;
    if (marked || c.frame.fill) p.fillRect(c.rect, marked ? *marked : *c.frame.fill);
  }
  for (const CellBox& c : cells) {
    const QRectF& r = c.rect;
    const double left = c.frame.leftSide.drawnWidth() / 2;
    const double right = c.frame.rightSide.drawnWidth() / 2;
    // A line across takes its room below the edge it stands on, where the layout leaves it, and
    // reaches over the lines down at its ends.
    const auto across = [&](const BorderSide& line, double y) {
      paintBorderLine(p, line, {r.left() - left, y}, {r.right() + right, y}, {r.left(), y + 1});
    };
    across(c.frame.top, r.top());
    across(c.frame.bottom, r.bottom());
    // A line down is centred on its edge.
    const auto down = [&](const BorderSide& line, double x) {
      const double outer = x - line.drawnWidth() / 2;
      paintBorderLine(p, line, {outer, r.top()}, {outer, r.bottom()}, {x, r.top()});
    };
    down(c.frame.leftSide, r.left());
    down(c.frame.rightSide, r.right());
  }
  // Lines from corner to corner stand over the sides, each centred on its diagonal: its strokes
  // reach from half its width off the diagonal on one side towards the other.
  const auto diagonal = [&](const BorderSide& line, QPointF from, QPointF to, QPointF side) {
    const QLineF along(from, to);
    if (!line.drawn() || along.length() <= 0) return;
    QPointF normal = QPointF(-along.dy(), along.dx()) / along.length();
    if (QPointF::dotProduct(normal, side - from) < 0) normal = -normal;
    const QPointF back = normal * (line.drawnWidth() / 2);
    paintBorderLine(p, line, from - back, to - back, side);
  };
  for (const CellBox& c : cells) {
    const QRectF& r = c.rect;
    diagonal(c.diagonals.down, r.topLeft(), r.bottomRight(), r.bottomLeft());
    diagonal(c.diagonals.up, r.topRight(), r.bottomLeft(), r.bottomRight());
  }
  p.restore();
}

}  // namespace word::model
