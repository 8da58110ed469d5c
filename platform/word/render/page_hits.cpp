#include "platform/word/render/page_hits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace word::model {

namespace {

constexpr double kFar = std::numeric_limits<double>::infinity();

// Rectangles that touch share their edge: it belongs to the one right of it or below it.
bool holds(const QRectF& r, QPointF point) {
  return point.x() >= r.left() && point.x() < r.right() && point.y() >= r.top() &&
         point.y() < r.bottom();
}

// How far `x` stands outside [from, to]: 0 inside.
double outside(double x, double from, double to) { return std::max({from - x, x - to, 0.0}); }

}  // namespace

// A cell inside another's box (a table in a cell) is the smaller of the two.
const CellBox* cellAt(std::span<const CellBox> cells, QPointF point) {
  const auto area = [](const CellBox& c) { return c.rect.width() * c.rect.height(); };
  const CellBox* hit = nullptr;
  for (const CellBox& c : cells) {
    if (holds(c.rect, point) && (!hit || area(c) < area(*hit))) hit = &c;
  }
  if (hit) return hit;
  double nearest = kFar;
  for (const CellBox& c : cells) {
    if (point.y() < c.rect.top() || point.y() >= c.rect.bottom()) continue;
    const double away = outside(point.x(), c.rect.left(), c.rect.right());
    if (away < nearest) {
      nearest = away;
      hit = &c;
    }
  }
  return hit;
}

// Columns side by side hold their lines one below the other each: only the lines of the column
// the point is in, or nearest, are looked at. Sections stack their columns down the page.
const LineBox& lineAt(std::span<const LineBox> all, QPointF point) {
  double nearest = kFar;
  for (const LineBox& l : all) {
    nearest = std::min(nearest, outside(point.x(), l.column.left, l.column.right));
  }
  std::vector<const LineBox*> lines;
  for (const LineBox& l : all) {
    if (outside(point.x(), l.column.left, l.column.right) <= nearest + 0.01) lines.push_back(&l);
  }
  size_t first = lines.size() - 1;
  for (size_t k = 0; k < lines.size(); ++k) {
    if (point.y() < lines[k]->top + lines[k]->height) {
      first = k;
      break;
    }
  }
  // The lines of the row, which share their top; a taller one may have been found first.
  const double top = lines[first]->top;
  while (first > 0 && lines[first - 1]->top == top) --first;
  size_t last = first;
  while (last + 1 < lines.size() && lines[last + 1]->top == top) ++last;
  // Of lines side by side round a drawing, the one the point is in or right of.
  const LineBox* line = lines[first];
  for (size_t k = first + 1; k <= last; ++k) {
    if (point.x() >= lines[k]->units.front().x) line = lines[k];
  }
  return *line;
}

int positionOnLine(const Story& story, const LineBox& line, double x) {
  for (size_t k = 0; k < line.units.size(); ++k) {
    const double next = k + 1 < line.units.size() ? line.units[k + 1].x : line.units[k].x;
    if (x < (line.units[k].x + next) / 2) return line.units[k].pos;
  }
  const int last = line.units.back().pos;
  return story.charAt(last) == kParagraphMark ? last : line.end;
}

// The cell's lines are those of its own paragraphs, which a table inside it does not share. A
// row that goes on over pages may leave a cell's box on a page without a line of its text.
int positionInCell(const Story& story, Layout& layout, const CellText& cell, int page,
                   QPointF point) {
  const std::uint32_t id = story.paragraphFormatAt(cell.start).tableCell;
  const auto linesOfCell = [&](int on) {
    std::vector<LineBox> lines = layout.linesOfPage(on);
    std::erase_if(
        lines, [&](const LineBox& l) { return story.paragraphFormatAt(l.start).tableCell != id; });
    return lines;
  };
  std::vector<LineBox> lines = linesOfCell(page);
  if (lines.empty()) {
    const bool below = layout.place(cell.start).page < page;
    lines = linesOfCell(layout.place(below ? cell.end : cell.start).page);
    point.setY(below ? kFar : -kFar);
  }
  if (lines.empty()) return cell.start;
  return positionOnLine(story, lineAt(lines, point), point.x());
}

}  // namespace word::model
