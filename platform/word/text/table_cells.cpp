#include "platform/word/text/table_cells.h"

#include <vector>

namespace word::model {

namespace {

std::uint32_t cellOfParagraph(const Story& story, int p) {
  return story.paragraphFormatAt(story.markPosition(p)).tableCell;
}

}  // namespace

// A table's cells are its paragraphs in a row, a cell's one after the other, with those of the
// tables inside it: the cells are found by walking the table's paragraphs from the one holding
// `pos`, in the table of the innermost cell holding it.
std::optional<CellText> neighbourCell(const Story& story, int pos, int step) {
  const int here = story.paragraphIndexAt(pos);
  const std::uint32_t cell = cellOfParagraph(story, here);
  if (!cell) return std::nullopt;
  const TableStore& tables = story.context().tables;
  const int table = tables.place(cell).table;
  // The cell of the table paragraph `p` stands in; 0 outside it.
  const auto cellOf = [&](int p) -> std::uint32_t {
    if (p < 0 || p >= story.paragraphCount()) return 0;
    return tables.cellIn(table, cellOfParagraph(story, p));
  };
  // Walks `count` cells away in `direction` (1 or -1); the paragraph it reaches, or -1.
  int p = here;
  const int direction = step < 0 ? -1 : 1;
  for (int count = step < 0 ? -step : step; count > 0; --count) {
    const std::uint32_t from = cellOf(p);
    while (cellOf(p) == from) p += direction;
    if (!cellOf(p)) return std::nullopt;
  }
  int first = p;
  int last = p;
  const std::uint32_t target = cellOf(p);
  while (cellOf(first - 1) == target) --first;
  while (cellOf(last + 1) == target) ++last;
  return CellText{story.paragraphStartByIndex(first), story.markPosition(last)};
}

// The merge begins in the nearest cell above of the same column that does not itself continue
// one; the cells between are the table's paragraphs before the cell's.
CellText shownCell(const Story& story, const CellText& cell) {
  int p = story.paragraphIndexAt(cell.start);
  const std::uint32_t id = cellOfParagraph(story, p);
  const TableStore& tables = story.context().tables;
  const TableCell& merged = tables.cell(id);
  if (merged.verticalMerge != 2) return cell;
  const CellPlace& place = tables.place(id);
  for (--p; p >= 0; --p) {
    const std::uint32_t above = cellOfParagraph(story, p);
    if (!above) break;
    const CellPlace& at = tables.place(above);
    const TableCell& c = tables.cell(above);
    if (at.table == place.table && at.row < place.row && c.gridColumn == merged.gridColumn &&
        c.verticalMerge != 2) {
      return *neighbourCell(story, story.markPosition(p), 0);
    }
  }
  return cell;
}

}  // namespace word::model
