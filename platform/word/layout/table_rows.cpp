#include <algorithm>

#include "platform/word/layout/layout_state.h"

namespace word::model {

using namespace laid_out;

std::pair<double, double> Layout::State::textArea(const ParagraphFormat& pf) const {
  if (!pf.tableCell) return {0, frame.width};
  const CellGeometry g = cellGeometry(story->context().tables, pf.tableCell);
  return {g.textLeft + tableShift(pf.tableCell), g.textWidth};
}

double Layout::State::tableShift(std::uint32_t cell) const {
  const TableStore& tables = story->context().tables;
  const Table& t = tables.table(tables.place(cell).table);
  return tableLeft(t, frame.width) - t.indent -
         legacyIndentShift(t, story->context().compatibilityMode);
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

// The header rows are the table's first rows that say they are one, each on the page before
// the one being started; a header that itself went on over pages, or that would fill a page,
// is not drawn again.
void Layout::State::continueTable(int first, PageState& st) {
  newPage(st);
  const TableStore& tables = story->context().tables;
  const CellPlace& place = tables.place(cellOf(first));
  const Table& t = tables.table(place.table);
  if (t.rows[place.row].header || !t.rows.front().header) return;
  int top = first;
  while (top > 0 && cellOf(top - 1) && tables.place(cellOf(top - 1)).table == place.table) --top;
  int bottom = top - 1;
  while (bottom + 1 < first && t.rows[tables.place(cellOf(bottom + 1)).row].header) ++bottom;
  if (bottom < top) return;
  const RowBox& from = paras[top].rowParts.front();
  const RowBox& to = paras[bottom].rowParts.back();
  if (paras[top].rowParts.size() > 1 || paras[bottom].rowParts.size() > 1 || from.page != to.page)
    return;
  const double height = to.top + to.height - from.top;
  if (height >= frame.height) return;
  paras[first].headerCopies.push_back({st.page, st.y - from.top, top, bottom});
  st.y += height;
}

// Each cell's paragraphs stack from the row's top, and the row is as tall
// as its tallest cell, or as its row height says. A row that does not fit
// below what the page holds goes on on the next: the lines of each cell that
// fit stay, the others continue there, below the table's header rows drawn
// again. A row kept whole (cantSplit, or of an exact height) goes to the
// next page whole instead, unless it would not fit on a page either. A page
// that starts with a row takes at least a line of each of its cells, so
// that a line taller than a page still moves on.
int Layout::State::paginateRow(int first) {
  int last = first;
  while (last + 1 < int(paras.size()) && sameRow(first, last + 1)) ++last;
  const PageState oldEnd = paras[last].after;
  PageState st = first == 0 ? PageState{} : paras[first - 1].after;
  enterParagraph(first, st);
  const TableStore& tables = story->context().tables;
  // A cell's lines and their tops from the row's top, and where the cell ends.
  struct Cell {
    std::vector<Line*> lines;
    std::vector<int> paras;  // each line's
    std::vector<double> tops;
    double marginTop = 0;
    double bottom = 0;
  };
  std::vector<Cell> cells;
  double height = 0;
  double y = 0;
  for (int p = first; p <= last; ++p) {
    if (paras[p].autoNumbers > 0 && paras[p].autoNumbersBefore != st.autoNumbers) {
      paras[p].broken = false;
    }
    if (!paras[p].broken || paras[p].changed) breakParagraph(p);
    st.autoNumbers += paras[p].autoNumbers;
    paras[p].after.autoNumbers = st.autoNumbers;
    paras[p].rowParts.clear();
    paras[p].headerCopies.clear();
    const ParagraphFormat& pf = story->paragraphFormatAt(story->markPosition(p));
    const bool firstInCell = p == first || cellOf(p - 1) != pf.tableCell;
    const CellGeometry g = cellGeometry(tables, pf.tableCell);
    if (firstInCell) cells.push_back({{}, {}, {}, g.marginTop, 0});
    Cell& cell = cells.back();
    y = firstInCell
            ? g.marginTop
            : y + spaceAddedBetween(story->paragraphFormatAt(story->markPosition(p - 1)), pf);
    for (Line& l : paras[p].lines) {
      cell.lines.push_back(&l);
      cell.paras.push_back(p);
      cell.tops.push_back(y);
      y += l.height;
    }
    y += pf.spaceAfter;
    cell.bottom = y + g.marginBottom;
    height = std::max(height, cell.bottom);
  }
  const CellPlace& place = tables.place(cellOf(first));
  const TableRow& tableRow = tables.table(place.table).rows[place.row];
  const bool exact = tableRow.heightRule == RowHeightRule::Exact;
  if (exact) height = tableRow.height;
  if (tableRow.heightRule == RowHeightRule::AtLeast) height = std::max(height, tableRow.height);
  const bool whole = (exact || tableRow.cantSplit) && height <= frame.height;
  if (st.breakPending || (whole && needsNewPage(st, height))) continueTable(first, st);

  std::vector<RowBox> parts;
  double partsHeight = 0;                     // of the parts before the one being laid
  std::vector<size_t> from(cells.size(), 0);  // each cell's first line not yet placed
  std::vector<double> cut(cells.size(), 0);   // how far up its lines move on this part
  for (;;) {
    const bool fresh = st.nextLine == 1;
    const double room = whole ? frame.height + height : frame.height - st.notes - st.y;
    std::vector<size_t> until(cells.size());
    bool any = false;
    bool done = true;
    for (size_t c = 0; c < cells.size(); ++c) {
      size_t k = from[c];
      while (k < cells[c].lines.size() &&
             (cells[c].tops[k] - cut[c] + cells[c].lines[k]->height <= room + 0.01 ||
              (fresh && k == from[c]))) {
        ++k;
      }
      until[c] = k;
      any = any || k > from[c];
      done = done && k == cells[c].lines.size();
    }
    if (!any && !fresh && parts.empty()) {
      continueTable(first, st);
      continue;
    }
    double partHeight = 0;
    for (size_t c = 0; c < cells.size(); ++c) {
      Cell& cell = cells[c];
      for (size_t k = from[c]; k < until[c]; ++k) {
        Line& l = *cell.lines[k];
        l.page = st.page;
        l.lineOnPage = st.nextLine++;
        l.y = st.y + cell.tops[k] - cut[c];
        partHeight = std::max(partHeight, cell.tops[k] - cut[c] + l.height);
      }
      // A cell that ends on this part reaches down to its end.
      if (until[c] == cell.lines.size() && (from[c] < until[c] || parts.empty())) {
        partHeight = std::max(partHeight, cell.bottom - cut[c]);
      }
    }
    if (done) {
      partHeight = exact && parts.empty() ? height : std::max(partHeight, height - partsHeight);
    }
    // The footnotes of the part's lines stand below it, going on on the next page where they
    // do not fit.
    for (size_t c = 0; c < cells.size(); ++c) {
      for (size_t k = from[c]; k < until[c]; ++k) {
        placeNotes(cells[c].paras[k], *cells[c].lines[k], st.y + partHeight, st, true);
      }
    }
    parts.push_back({st.page, st.y, partHeight});
    partsHeight += partHeight;
    st.y += partHeight;
    if (done) break;
    for (size_t c = 0; c < cells.size(); ++c) {
      if (until[c] < cells[c].lines.size()) cut[c] = cells[c].tops[until[c]] - cells[c].marginTop;
      from[c] = until[c];
    }
    continueTable(first, st);
  }
  st.breakPending = false;
  for (int p = first; p <= last; ++p) {
    // Cells are laid out without the shapes of the page: no text wraps inside a table.
    paras[p].rowParts = parts;
    paras[p].wrapped = false;
    paras[p].topPage = parts.front().page;
    paras[p].topY = parts.front().top;
    paras[p].floats.clear();
  }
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

// A cell of a row that goes on over pages has a frame on each; the header rows drawn again on
// a page bring their cells too.
std::vector<CellBox> Layout::cellsOfPage(int page) {
  state_->checkSettings();
  State& s = *state_;
  std::vector<CellBox> out;
  const auto add = [&](std::uint32_t cell, const RowBox& part, double shift) {
    const CellGeometry g = cellGeometry(s.story->context().tables, cell);
    const LayoutFrame& f = s.pageFrameOf(page);
    const double left = f.left + g.left + s.tableShift(cell);
    out.push_back({QRectF(left, f.top + part.top + shift, g.width, part.height), g});
  };
  std::uint32_t drawn = 0;  // the cell drawn last: a cell's paragraphs follow one another
  for (int p = s.firstReaching(page); p < int(s.paras.size()); ++p) {
    s.paginateThrough(p);
    const ParagraphLayout& para = s.paras[p];
    if (para.rowParts.empty()) {
      if (!para.lines.empty() && para.lines.front().page > page) break;
      continue;
    }
    if (para.rowParts.front().page > page) break;
    for (const ParagraphLayout::HeaderCopy& h : para.headerCopies) {
      if (h.page != page) continue;
      for (int q = h.first; q <= h.last; ++q) {
        if (q == h.first || s.cellOf(q) != s.cellOf(q - 1))
          add(s.cellOf(q), s.paras[q].rowParts.front(), h.shift);
      }
    }
    const std::uint32_t cell = s.cellOf(p);
    if (cell == drawn) continue;
    drawn = cell;
    for (const RowBox& part : para.rowParts) {
      if (part.page == page) add(cell, part, 0);
    }
  }
  return out;
}

}  // namespace word::model
