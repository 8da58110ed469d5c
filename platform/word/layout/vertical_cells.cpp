#include "platform/word/layout/layout_state.h"
#include "platform/word/text/cell_direction.h"

namespace word::model {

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

std::optional<double> Layout::State::textAlong(int first, int last) const {
  const std::uint32_t cell = outerCellOf(first);
  if (directionOf(story->context().tables, cell) == CellDirection::Across) return std::nullopt;
  double along = 0;
  for (int q = first; q <= last; ++q) {
    if (cellOf(q) != cell) continue;
    const double areaLeft = textArea(story->paragraphFormatAt(story->markPosition(q))).first;
    for (const Line& l : paras[q].lines) along = std::max(along, l.endX - areaLeft);
  }
  return along;
}

// The lines stack from the cell's text top as across, and are turned about it: text that runs
// down a quarter clockwise, its first line at the cell's right; text that runs up a quarter
// anticlockwise, its first line at the cell's left, reading from the row's foot.
std::optional<QTransform> Layout::State::turnOf(int p, int page, double shift) const {
  const std::uint32_t cell = cellOf(p);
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
  const double left =
      paraFrame(p).left + textArea(story->paragraphFormatAt(story->markPosition(p))).first;
  const double top = f.top + paras[first].lines.front().y + shift;
  QTransform turn;
  if (direction == CellDirection::Down) {
    turn.translate(left + g.textWidth, top).rotate(90);
  } else {
    turn.translate(left, f.top + part->top + shift + part->height - g.marginBottom).rotate(-90);
  }
  return turn.translate(-left, -top);
}

}  // namespace word::model
