#include "platform/word/layout/layout_state.h"
#include "platform/word/text/cell_direction.h"

namespace word::model {

using namespace laid_out;

namespace {

CellDirection directionOf(const TableStore& tables, std::uint32_t cell) {
  return cell ? cellDirection(tables.cell(cell)) : CellDirection::Across;
}

}  // namespace

// Text that runs down or up a cell is broken into lines as long as the row is tall where the
// row's height is set exactly; else its lines run on, and the row grows to hold the longest.
std::optional<double> Layout::State::runLength(std::uint32_t cell) const {
  const TableStore& tables = story->context().tables;
  if (directionOf(tables, cell) == CellDirection::Across) return std::nullopt;
  const CellGeometry g = cellGeometry(tables, story->context().styles, cell);
  const CellPlace& place = tables.place(cell);
  const TableRow& row = tables.table(place.table).rows[size_t(place.row)];
  const double height = row.heightRule == RowHeightRule::Exact ? row.height : frame.height;
  return std::max(1.0, height - g.marginTop - g.marginBottom);
}

// A line's text reaches as far along as it would standing at its start: a centred or right-aligned
// line, moved along the run it was broken for, makes the row no longer.
std::optional<double> Layout::State::textAlong(int first, int last) const {
  const std::uint32_t cell = outerCellOf(first);
  if (directionOf(story->context().tables, cell) == CellDirection::Across) return std::nullopt;
  double along = 0;
  for (int q = first; q <= last; ++q) {
    if (cellOf(q) != cell) continue;
    const ParagraphFormat& pf = paraFormat(q);
    const auto [areaLeft, areaWidth] = textArea(pf);
    for (const Line& l : paras[q].lines) {
      const double start = indented(areaLeft, areaWidth, pf, l.start == 0).first;
      const double moved =
          l.numberX || l.units.empty() ? 0 : std::max(0.0, l.units.front().x - start);
      along = std::max(along, l.endX - moved - areaLeft);
    }
  }
  return along;
}

bool Layout::State::runsDown(int pos) const {
  const std::uint32_t cell = story->paragraphFormatAt(pos).tableCell;
  if (cell) return directionOf(story->context().tables, cell) == CellDirection::Down;
  return frame.vertical;
}

// A section whose text runs down lays its lines across a frame as wide as its text area is tall,
// one below the other from the frame's top, and turns them a quarter clockwise onto the page:
// the first line stands at the text area's right, the next left of it.
std::optional<QTransform> Layout::State::sectionTurn(int p, int page) const {
  if (!paraFrame(p).vertical) return std::nullopt;
  const LayoutFrame& f = pageFrameOf(page);
  QTransform turn;
  turn.translate(f.left + f.width, f.top).rotate(90);
  return turn.translate(-f.left, -f.top);
}

double Layout::State::alignedAlong(int p, const RowBox& part) const {
  const std::uint32_t cell = cellOf(p);
  const TableStore& tables = story->context().tables;
  const ParagraphFormat& pf = paraFormat(p);
  if (pf.alignment != 1 && pf.alignment != 2) return 0;
  const CellGeometry g = cellGeometry(tables, story->context().styles, cell);
  const double length = std::max(1.0, part.height - g.marginTop - g.marginBottom);
  return (length - *runLength(cell)) * (pf.alignment == 1 ? 0.5 : 1.0);
}

// The lines stack from the cell's text top as across, and are turned about it: text that runs
// down a quarter clockwise, its first line at the cell's right; text that runs up a quarter
// anticlockwise, its first line at the cell's left, reading from the row's foot. A centred or
// right-aligned line stands as it would, aligned along the row as tall as it came to be.
std::optional<QTransform> Layout::State::turnOf(int p, int page, double shift) const {
  const std::uint32_t cell = cellOf(p);
  if (!cell) return sectionTurn(p, page);
  const TableStore& tables = story->context().tables;
  const CellDirection direction = directionOf(tables, cell);
  if (direction == CellDirection::Across || outerCellOf(p) != cell) return std::nullopt;
  int first = p;
  while (first > 0 && cellOf(first - 1) == cell) --first;
  const auto part = std::find_if(paras[p].rowParts.begin(), paras[p].rowParts.end(),
                                 [&](const RowBox& r) { return r.page == page; });
  if (paras[first].lines.empty() || part == paras[p].rowParts.end()) return std::nullopt;
  const LayoutFrame& f = pageFrameOf(page);
  const CellGeometry g = cellGeometry(tables, story->context().styles, cell);
  const double left = paraFrame(p).left + textArea(paraFormat(p)).first;
  const double top = f.top + paras[first].lines.front().y + shift;
  QTransform turn;
  if (direction == CellDirection::Down) {
    turn.translate(left + g.textWidth, top).rotate(90);
  } else {
    turn.translate(left, f.top + part->top + shift + part->height - g.marginBottom).rotate(-90);
  }
  return turn.translate(-left + alignedAlong(p, *part), -top);
}

}  // namespace word::model
