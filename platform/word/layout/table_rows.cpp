#include <algorithm>

#include "platform/word/layout/layout_state.h"

namespace word::model {

using namespace laid_out;

std::pair<double, double> Layout::State::textArea(const ParagraphFormat& pf) const {
  if (!pf.tableCell) return {0, frame.width};
  const CellGeometry g = cellGeometry(story->context().tables, pf.tableCell);
  return {g.textLeft, g.textWidth};
}

std::pair<double, double> Layout::State::indented(double areaLeft, double areaWidth,
                                                  const ParagraphFormat& pf, bool firstLine) const {
  // Indents never leave a line less room than a few characters (or than its area has), nor
  // start it left of the page's edge.
  constexpr double kLeastLine = 21;
  const double least = std::min(areaWidth, kLeastLine);
  double x = areaLeft + pf.leftIndent + (firstLine ? pf.firstLineIndent : 0);
  x = std::max(std::min(x, areaLeft + areaWidth - least), -frame.left);
  const double maxX = std::max(areaLeft + areaWidth - pf.rightIndent, x + least);
  return {x, maxX};
}

bool Layout::State::sameRow(int a, int b) const {
  const std::uint32_t ca = cellOf(a);
  const std::uint32_t cb = cellOf(b);
  if (!ca || !cb) return false;
  const TableStore& tables = story->context().tables;
  return tables.place(ca).table == tables.place(cb).table &&
         tables.place(ca).row == tables.place(cb).row;
}

// Each cell's paragraphs stack from the row's top, and the row is as tall
// as its tallest cell, or as its row height says. A row goes to the next
// page whole when it does not fit on this one.
int Layout::State::paginateRow(int first) {
  int last = first;
  while (last + 1 < int(paras.size()) && sameRow(first, last + 1)) ++last;
  const PageState oldEnd = paras[last].after;
  PageState st = first == 0 ? PageState{} : paras[first - 1].after;
  const TableStore& tables = story->context().tables;
  std::vector<double> tops;  // of each paragraph, from the row's top
  double height = 0;
  double y = 0;
  CellGeometry cell;  // of the cell the paragraph stands in
  for (int p = first; p <= last; ++p) {
    if (paras[p].autoNumbers > 0 && paras[p].autoNumbersBefore != st.autoNumbers) {
      paras[p].broken = false;
    }
    if (!paras[p].broken || paras[p].changed) breakParagraph(p);
    st.autoNumbers += paras[p].autoNumbers;
    paras[p].after.autoNumbers = st.autoNumbers;
    const ParagraphFormat& pf = story->paragraphFormatAt(story->markPosition(p));
    const bool firstInCell = p == first || cellOf(p - 1) != pf.tableCell;
    if (firstInCell) cell = cellGeometry(tables, pf.tableCell);
    y = firstInCell ? cell.marginTop : y + pf.spaceBefore;
    tops.push_back(y);
    for (const Line& l : paras[p].lines) y += l.height;
    y += pf.spaceAfter;
    const bool lastInCell = p == last || cellOf(p + 1) != pf.tableCell;
    height = std::max(height, y + (lastInCell ? cell.marginBottom : 0));
  }
  const CellPlace& place = tables.place(cellOf(first));
  const TableRow& tableRow = tables.table(place.table).rows[place.row];
  if (tableRow.heightRule == RowHeightRule::Exact) height = tableRow.height;
  if (tableRow.heightRule == RowHeightRule::AtLeast) height = std::max(height, tableRow.height);
  if (needsNewPage(st, height)) newPage(st);
  st.breakPending = false;
  const RowBox row{st.page, st.y, height};
  for (int p = first; p <= last; ++p) {
    // Cells are laid out without the shapes of the page: no text wraps inside a table.
    paras[p].row = row;
    paras[p].wrapped = false;
    paras[p].topPage = row.page;
    paras[p].topY = row.top;
    paras[p].floats.clear();
    double lineTop = row.top + tops[p - first];
    for (Line& l : paras[p].lines) {
      l.page = st.page;
      l.lineOnPage = st.nextLine++;
      l.y = lineTop;
      lineTop += l.height;
    }
  }
  st.y += height;
  for (int p = first; p <= last; ++p) {
    const int autoNumbers = paras[p].after.autoNumbers;
    paras[p].after = st;
    paras[p].after.autoNumbers = autoNumbers;
  }
  int next = last + 1;
  if (keptPages && keptPages->edited >= first && keptPages->edited <= last) {
    if (st == oldEnd) next = std::max(next, keptPages->until);
    keptPages.reset();
  }
  return next;
}

std::vector<CellBox> Layout::cellsOfPage(int page) {
  state_->checkSettings();
  State& s = *state_;
  std::vector<CellBox> out;
  std::uint32_t drawn = 0;  // the cell drawn last: a cell's paragraphs follow one another
  for (int p = s.firstReaching(page); p < int(s.paras.size()); ++p) {
    s.paginateThrough(p);
    const auto& lines = s.paras[p].lines;
    if (!lines.empty() && lines.front().page > page) break;
    const auto& row = s.paras[p].row;
    const std::uint32_t cell = s.cellOf(p);
    if (!row || row->page != page || cell == drawn) continue;
    drawn = cell;
    const CellGeometry g = cellGeometry(s.story->context().tables, cell);
    out.push_back({QRectF(s.frame.left + g.left, s.frame.top + row->top, g.width, row->height), g});
  }
  return out;
}

}  // namespace word::model
