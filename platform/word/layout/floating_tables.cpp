#include <algorithm>

#include "platform/word/base/constants.h"
#include "platform/word/layout/layout_state.h"

namespace word::model {

using namespace laid_out;

const TablePlacement* Layout::State::floatingPlacement(int p) const {
  const std::uint32_t cell = outerCellOf(p);
  if (!cell) return nullptr;
  const TableStore& tables = story->context().tables;
  const Table& t = tables.table(tables.place(cell).table);
  return t.placement ? &*t.placement : nullptr;
}

std::pair<int, int> Layout::State::tableParagraphs(int p) const {
  const TableStore& tables = story->context().tables;
  const int table = tables.place(outerCellOf(p)).table;
  const auto in = [&](int q) {
    const std::uint32_t cell = outerCellOf(q);
    return cell && tables.place(cell).table == table;
  };
  int first = p;
  while (first > 0 && in(first - 1)) --first;
  int last = p;
  while (last + 1 < int(paras.size()) && in(last + 1)) ++last;
  return {first, last};
}

// Across, the table's left edge stands where its place puts it in what it counts from, a table
// at a distance keeping the room its cells' text keeps from the edge where that is how the
// document lays tables out at their indent; aligned, its frame stands at the left, in the middle
// or, with the room it keeps from text, at the right.
double Layout::State::floatingLeft(const Table& t, double areaWidth) const {
  const TablePlacement& place = *t.placement;
  double from = 0;
  double width = areaWidth;
  if (place.horizontalFrom == TableAnchor::Page) {
    from = -frame.left;
    width = frame.pageWidth;
  } else if (place.horizontalFrom == TableAnchor::Margin) {
    width = frame.width;
  }
  double tableWidth = 0;
  for (const double w : t.columns) tableWidth += w;
  switch (place.xAlign) {
    case 1:
      return from + place.distanceLeft;
    case 2:
      return from + (width - tableWidth) / 2;
    case 3:
      return from + width - tableWidth - place.distanceRight;
    default:
      return from + place.x -
             legacyIndentShift(t, story->context().styles, story->context().compatibilityMode);
  }
}

// Down, the table's top stands where its place puts it from the page, the margin or the top of
// the paragraph after it, which starts where the table would have in the flow of the text.
void Layout::State::startFloatingRow(int first, PageState& st) {
  paras[first].flow.reset();
  const TablePlacement* place = floatingPlacement(first);
  if (!place || story->context().tables.place(outerCellOf(first)).row != 0) return;
  paras[first].flow = st;
  if (place->verticalFrom == TableAnchor::Page) {
    st.y = place->y - frame.top;
  } else if (place->verticalFrom == TableAnchor::Margin) {
    st.y = place->y;
  } else {
    st.y += place->y;
  }
}

// The table's rows take no room in the flow of the text: what follows it goes on from where the
// table began, round the room the table keeps from text on its page. A table aligned down what it
// counts from moves there once its height is known; one that may not overlap another floating
// table moves below those it would.
void Layout::State::endFloatingTable(int rowFirst, int rowLast, PageState& st) {
  for (int q = rowFirst; q <= rowLast; ++q) paras[q].tableArea.reset();
  const TablePlacement* place = floatingPlacement(rowLast);
  if (!place) return;
  const TableStore& tables = story->context().tables;
  const CellPlace& row = tables.place(outerCellOf(rowLast));
  const Table& t = tables.table(row.table);
  if (row.row + 1 != int(t.rows.size())) return;
  const int first = tableParagraphs(rowLast).first;
  const int last = rowLast;
  const RowBox& top = paras[first].rowParts.front();
  const RowBox& bottom = paras[last].rowParts.back();
  if (top.page != bottom.page) return;
  double width = 0;
  for (const double w : t.columns) width += w;
  const double left =
      column.left + t.indent + tableShift(outerCellOf(first), column.right - column.left);
  WrapArea area{left - place->distanceLeft,
                top.top - place->distanceTop,
                left + width + place->distanceRight,
                bottom.top + bottom.height + place->distanceBottom,
                false,
                wdWrapBoth};
  double down = 0;
  if (place->yAlign != 0 && place->verticalFrom != TableAnchor::Text) {
    const bool page = place->verticalFrom == TableAnchor::Page;
    const double from = page ? -frame.top : 0;
    const double room = page ? frame.pageHeight : frame.height;
    const double height = bottom.top + bottom.height - top.top;
    const double at = place->yAlign == 1   ? from
                      : place->yAlign == 2 ? from + (room - height) / 2
                                           : from + room - height;
    down = at - top.top;
  }
  if (!place->overlap) {
    for (int q = first - 1; q >= 0 && paras[q].topPage == top.page; --q) {
      const std::optional<WrapArea>& other = paras[q].tableArea;
      if (other && other->left < area.right && other->right > area.left &&
          other->top < area.bottom + down && other->bottom > area.top + down) {
        down = std::max(down, other->bottom - area.top);
      }
    }
  }
  if (down != 0) {
    area.top += down;
    area.bottom += down;
    for (int q = first; q <= last; ++q) {
      for (RowBox& part : paras[q].rowParts) part.top += down;
      for (InnerCell& inner : paras[q].innerCells) inner.part.top += down;
      for (Line& l : paras[q].lines) l.y += down;
      paras[q].topY += down;
    }
  }
  paras[last].tableArea = area;
  if (paras[first].flow) st = *paras[first].flow;
}

}  // namespace word::model
