#include <algorithm>
#include <limits>

#include "platform/word/layout/layout_state.h"
#include "platform/word/text/border_lines.h"
#include "platform/word/text/table_cells.h"

namespace word::model {

using namespace laid_out;

std::pair<double, double> Layout::State::textArea(const ParagraphFormat& pf) const {
  return textArea(pf, column.right - column.left);
}

std::pair<double, double> Layout::State::textArea(const ParagraphFormat& pf, double width) const {
  if (!pf.tableCell) return {0, width};
  const CellGeometry g =
      cellGeometry(story->context().tables, story->context().styles, pf.tableCell);
  return {g.textLeft + tableShift(pf.tableCell, width),
          runLength(pf.tableCell).value_or(g.textWidth)};
}

double Layout::State::tableShift(std::uint32_t cell, double areaWidth) const {
  const TableStore& tables = story->context().tables;
  const Table& t = tables.table(tables.place(tables.outerAt(cell, 1)).table);
  if (t.placement) return floatingLeft(t, areaWidth) - t.indent;
  return tableLeft(t, areaWidth) - t.indent -
         legacyIndentShift(t, story->context().styles, story->context().compatibilityMode);
}

std::pair<double, double> Layout::State::indented(double areaLeft, double areaWidth,
                                                  const ParagraphFormat& pf, bool firstLine) const {
  // Indents never leave a line less room than a few characters (or than its area has), nor
  // start it left of the page's edge.
  constexpr double kLeastLine = 21;
  const double least = std::min(areaWidth, kLeastLine);
  double x = areaLeft + pf.leftIndent + (firstLine ? pf.firstLineIndent : 0);
  x = std::max(std::min(x, areaLeft + areaWidth - least), -frame.left - column.left);
  const double maxX = std::max(areaLeft + areaWidth - pf.rightIndent, x + least);
  return {x, maxX};
}

bool Layout::State::sameRow(int a, int b) const {
  const std::uint32_t ca = outerCellOf(a);
  const std::uint32_t cb = outerCellOf(b);
  if (!ca || !cb) return false;
  const TableStore& tables = story->context().tables;
  return tables.place(ca).table == tables.place(cb).table &&
         tables.place(ca).row == tables.place(cb).row;
}

// The header rows are the table's first rows that say they are one, each on the page before
// the one being started; a header that itself went on over pages, or that would fill a column,
// is not drawn again. A table goes on in the next column as on the next page.
void Layout::State::continueTable(int first, PageState& st) {
  nextColumn(st);
  const TableStore& tables = story->context().tables;
  const CellPlace& place = tables.place(outerCellOf(first));
  const Table& t = tables.table(place.table);
  if (t.rows[place.row].header || !t.rows.front().header) return;
  int top = first;
  while (top > 0 && outerCellOf(top - 1) &&
         tables.place(outerCellOf(top - 1)).table == place.table) {
    --top;
  }
  int bottom = top - 1;
  while (bottom + 1 < first && t.rows[tables.place(outerCellOf(bottom + 1)).row].header) ++bottom;
  if (bottom < top) return;
  const RowBox& from = paras[top].rowParts.front();
  const RowBox& to = paras[bottom].rowParts.back();
  if (paras[top].rowParts.size() > 1 || paras[bottom].rowParts.size() > 1 || from.page != to.page)
    return;
  const double height = to.top + to.height - from.top;
  if (height >= columnFoot(st) - st.top) return;
  paras[first].headerCopies.push_back({st.page, st.y - from.top, top, bottom, st.column});
  st.y += height;
}

// A shape hung in a cell stands where its frame puts it, the column being the cell's text and the
// paragraph the one in the cell, as Word places drawings laid out in their cells; no text in the
// table wraps round it.
void Layout::State::placeCellFloats(int p) {
  ParagraphLayout& para = paras[p];
  para.floats.clear();
  if (para.lines.empty()) return;
  const ParagraphFormat& pf = story->paragraphFormatAt(story->markPosition(p));
  // From the left of the column the table stands in.
  const double areaLeft = column.left + textArea(pf).first;
  const auto first = std::partition_point(floats.begin(), floats.end(),
                                          [p](const Float& f) { return f.para < p; });
  for (auto it = first; it != floats.end() && it->para == p; ++it) {
    const FloatingShape& f = it->shape;
    const Line& line = para.lines[anchorLine(para, f.anchor)];
    const auto [x, y] = frameOrigin(f, {areaLeft, para.lines.front().y, line.y,
                                        column.left + anchorX(line, f.anchor), line.height});
    const bool byLine = f.relativeVertical == wdRelativeVerticalPositionLine;
    para.floats.push_back(
        {f.key, byLine ? line.page : para.lines.front().page, x, y, std::nullopt});
  }
}

// The rows of a table inside a cell stand one below the other among the cell's paragraphs.
double Layout::State::stackCell(int from, int to, std::uint32_t cell, double y, size_t rowCell,
                                StackedCell& out, std::vector<InnerFrame>& frames) {
  const TableStore& tables = story->context().tables;
  const int depth = tables.depth(cell);
  for (int q = from; q <= to;) {
    if (cellOf(q) == cell) {
      const ParagraphFormat& pf = story->paragraphFormatAt(story->markPosition(q));
      if (q != from) {
        y += spaceAddedBetween(story->paragraphFormatAt(story->markPosition(q - 1)), pf);
      }
      const ParagraphFormat* before = q != from && cellOf(q - 1) == cell
                                          ? &story->paragraphFormatAt(story->markPosition(q - 1))
                                          : nullptr;
      if (before) y += borderRoomBelow(*before, &pf);
      // A bordered paragraph's lines keep the room of its border's lines, in a cell as elsewhere.
      y += borderRoomAbove(pf, before);
      for (Line& l : paras[q].lines) {
        out.lines.push_back({y, q, &l});
        y += l.height;
      }
      y += pf.spaceAfter;
      if (q == to || cellOf(q + 1) != cell) y += borderRoomBelow(pf, nullptr);
      ++q;
      continue;
    }
    // The inner table's cell paragraph `r` stands in, while it is one of this row's.
    const CellPlace row = tables.place(tables.outerAt(cellOf(q), depth + 1));
    const auto innerCell = [&](int r) -> std::uint32_t {
      if (r > to) return 0;
      const std::uint32_t c = tables.outerAt(cellOf(r), depth + 1);
      const CellPlace& at = tables.place(c);
      return c && at.table == row.table && at.row == row.row ? c : 0;
    };
    const StyleSheet& styles = story->context().styles;
    const double top = y;
    const double above = lineRoom(tables, styles, row.table, row.row);
    double bottom = top;
    std::vector<size_t> own;  // this row's frames
    while (const std::uint32_t c = innerCell(q)) {
      int end = q;
      while (innerCell(end + 1) == c) ++end;
      const CellGeometry g = cellGeometry(tables, styles, c);
      own.push_back(frames.size());
      frames.push_back({q, c, rowCell, top, 0});
      bottom =
          std::max(bottom, stackCell(q, end, c, top + above + g.marginTop, rowCell, out, frames) +
                               g.marginBottom);
      q = end + 1;
    }
    const std::vector<TableRow>& rows = tables.table(row.table).rows;
    const TableRow& tableRow = rows[row.row];
    double height = bottom - top;
    if (tableRow.heightRule == RowHeightRule::Exact) height = tableRow.height;
    if (tableRow.heightRule == RowHeightRule::AtLeast) height = std::max(height, tableRow.height);
    for (const size_t k : own) frames[k].height = height;
    y = top + height;
    if (row.row + 1 == int(rows.size())) y += lineRoom(tables, styles, row.table, row.row + 1);
  }
  return y;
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
  PageState st = stateBefore(first);
  enterParagraph(first, st);
  startFloatingRow(first, st);
  const TableStore& tables = story->context().tables;
  for (int p = first; p <= last; ++p) {
    if (paras[p].autoNumbers > 0 && paras[p].autoNumbersBefore != st.autoNumbers) {
      paras[p].broken = false;
    }
    if (!paras[p].broken || paras[p].changed) breakParagraph(p);
    st.autoNumbers += paras[p].autoNumbers;
    paras[p].after.autoNumbers = st.autoNumbers;
    paras[p].rowParts.clear();
    paras[p].headerCopies.clear();
    paras[p].innerCells.clear();
  }
  std::vector<StackedCell> cells;
  std::vector<InnerFrame> frames;
  double height = 0;
  // The line above the row takes room at its top, and on every page it goes on to.
  const CellPlace& place = tables.place(outerCellOf(first));
  const StyleSheet& styles = story->context().styles;
  const double above = lineRoom(tables, styles, place.table, place.row);
  // The cells that end a vertical merge begun above: where each begins.
  std::vector<int> merges;
  for (int p = first; p <= last;) {
    const std::uint32_t cell = outerCellOf(p);
    int end = p;
    while (end < last && outerCellOf(end + 1) == cell) ++end;
    const CellGeometry g = cellGeometry(tables, styles, cell);
    StackedCell& c = cells.emplace_back();
    c.marginTop = above + g.marginTop;
    c.bottom = stackCell(p, end, cell, c.marginTop, cells.size() - 1, c, frames) + g.marginBottom;
    if (const auto along = textAlong(p, end)) c.bottom = c.marginTop + *along + g.marginBottom;
    // The lines of a table's cells side by side go on over pages in the order of their tops.
    std::stable_sort(c.lines.begin(), c.lines.end(),
                     [](const auto& a, const auto& b) { return a.top < b.top; });
    // A cell merged with the rows below sets its text down them: those rows' cells, not its
    // text, make its row as tall as it is, and the last of them makes room for what is left.
    c.spans = mergedWithBelow(tables, cell);
    paras[p].reach = c.spans ? c.bottom : 0;
    if (!c.spans) height = std::max(height, c.bottom);
    if (!c.spans && tables.cell(cell).verticalMerge == 2) {
      const CellText begun = shownCell(*story, {base(p), story->markPosition(end)});
      merges.push_back(story->paragraphIndexAt(begun.start));
    }
    p = end + 1;
  }
  const std::vector<TableRow>& rows = tables.table(place.table).rows;
  const TableRow& tableRow = rows[place.row];
  const bool exact = tableRow.heightRule == RowHeightRule::Exact;
  if (exact) height = tableRow.height;
  if (tableRow.heightRule == RowHeightRule::AtLeast) height = std::max(height, tableRow.height);
  const bool whole = (exact || tableRow.cantSplit) && height <= columnFoot(st) - st.top;
  // A row whose first paragraph begins a page begins one, as Word breaks a table before a row.
  if (paraFormat(first).pageBreakBefore && !atPageTop(st)) st.breakPending = true;
  if (st.breakPending || st.columnBreakPending || (whole && needsNewPage(st, height)))
    continueTable(first, st);
  // A merged cell's text that a page cut set down its first part only.
  for (const int begun : merges) {
    // A merge a file continues without beginning it has nothing to make room for.
    if (begun >= first || paras[begun].rowParts.size() != 1) continue;
    const RowBox& start = paras[begun].rowParts.front();
    if (start.page == st.page && start.column == st.column)
      height = std::max(height, start.top + paras[begun].reach - st.y);
  }

  // What each part shows of a cell: from `from` (its row's top on the first part), before
  // `until`, moved up by `cut`.
  struct Shown {
    double from;
    double until;
    double cut;
  };
  const double far = std::numeric_limits<double>::infinity();
  std::vector<std::vector<Shown>> shown;  // by part, then by cell
  std::vector<RowBox> parts;
  double partsHeight = 0;                     // of the parts before the one being laid
  std::vector<size_t> from(cells.size(), 0);  // each cell's first line not yet placed
  std::vector<double> cut(cells.size(), 0);   // how far up its lines move on this part
  for (;;) {
    const bool fresh = st.nextLine == 1;
    const double room = whole ? columnFoot(st) + height : columnFoot(st) - st.notes - st.y;
    std::vector<size_t> until(cells.size());
    bool any = false;
    bool done = true;
    for (size_t c = 0; c < cells.size(); ++c) {
      const auto& lines = cells[c].lines;
      size_t k = from[c];
      while (k < lines.size() && (lines[k].top - cut[c] + lines[k].line->height <= room + 0.01 ||
                                  (fresh && k == from[c]))) {
        ++k;
      }
      until[c] = k;
      any = any || k > from[c];
      done = done && k == lines.size();
    }
    if (!any && !fresh && parts.empty()) {
      continueTable(first, st);
      continue;
    }
    double partHeight = 0;
    std::vector<Shown>& part = shown.emplace_back();
    for (size_t c = 0; c < cells.size(); ++c) {
      StackedCell& cell = cells[c];
      for (size_t k = from[c]; k < until[c]; ++k) {
        const auto& [top, para, line] = cell.lines[k];
        line->page = st.page;
        line->column = st.column;
        line->lineOnPage = st.nextLine++;
        line->y = st.y + top - cut[c];
        if (!cell.spans) partHeight = std::max(partHeight, top - cut[c] + line->height);
      }
      // A cell that ends on this part reaches down to its end.
      if (!cell.spans && until[c] == cell.lines.size() && (from[c] < until[c] || parts.empty())) {
        partHeight = std::max(partHeight, cell.bottom - cut[c]);
      }
      const bool goesOn = until[c] < cell.lines.size();
      part.push_back({parts.empty()        ? -far
                      : from[c] < until[c] ? cut[c]
                                           : far,
                      goesOn ? cell.lines[until[c]].top : far, cut[c]});
    }
    if (done) {
      partHeight = exact && parts.empty() ? height : std::max(partHeight, height - partsHeight);
    }
    // The footnotes of the part's lines stand below it, going on on the next page where they
    // do not fit.
    for (size_t c = 0; c < cells.size(); ++c) {
      for (size_t k = from[c]; k < until[c]; ++k) {
        placeNotes(cells[c].lines[k].para, *cells[c].lines[k].line, st.y + partHeight, st, true);
      }
    }
    parts.push_back({st.page, st.y, partHeight, st.column});
    partsHeight += partHeight;
    st.y += partHeight;
    if (done) break;
    for (size_t c = 0; c < cells.size(); ++c) {
      if (until[c] < cells[c].lines.size()) {
        cut[c] = cells[c].lines[until[c]].top - cells[c].marginTop;
      }
      from[c] = until[c];
    }
    continueTable(first, st);
  }
  st.breakPending = false;
  // The last row's bottom lines take room below the table.
  if (place.row + 1 == int(rows.size()))
    st.y += lineRoom(tables, styles, place.table, place.row + 1);
  for (int p = first; p <= last; ++p) {
    // Cells are laid out without the shapes of the page: no text wraps inside a table.
    paras[p].rowParts = parts;
    paras[p].wrapped = false;
    paras[p].topPage = parts.front().page;
    paras[p].topY = parts.front().top;
    placeCellFloats(p);
  }
  // An inner table's cell shows on each part what of it that part shows of its row's cell.
  for (const InnerFrame& f : frames) {
    for (size_t i = 0; i < parts.size(); ++i) {
      const Shown& w = shown[i][f.rowCell];
      const double top = std::max(f.top, w.from);
      const double bottom = std::min({f.top + f.height, w.until, w.cut + parts[i].height});
      if (bottom <= top) continue;
      paras[f.para].innerCells.push_back(
          {f.cell, {parts[i].page, parts[i].top + top - w.cut, bottom - top, parts[i].column}});
    }
  }
  endFloatingTable(first, last, st);
  for (int p = first; p <= last; ++p) {
    const int autoNumbers = paras[p].after.autoNumbers;
    paras[p].after = st;
    paras[p].after.autoNumbers = autoNumbers;
  }
  int next = last + 1;
  if (keptPages && keptPages->edited >= first && keptPages->edited <= last) {
    // The rows a merged cell's text is set down may have to make room for more of it.
    const bool spans =
        std::any_of(cells.begin(), cells.end(), [](const auto& c) { return c.spans; });
    if (st == oldEnd && !spans) next = std::max(next, keptPages->until);
    keptPages.reset();
  }
  return next;
}

// A row's part stands at a page's top where it goes on from the page before, or the row above it
// stands on another page; at its foot where it goes on to the next, or the row below does.
std::pair<bool, bool> Layout::State::cutsOfRow(int p, size_t part) {
  int first = p;
  while (first > 0 && sameRow(first - 1, p)) --first;
  int last = p;
  while (last + 1 < int(paras.size()) && sameRow(p, last + 1)) ++last;
  const TableStore& tables = story->context().tables;
  const auto sameTable = [&](int q) {
    return q >= 0 && q < int(paras.size()) && outerCellOf(q) &&
           tables.place(outerCellOf(q)).table == tables.place(outerCellOf(p)).table;
  };
  const std::vector<RowBox>& parts = paras[p].rowParts;
  const int page = parts[part].page;
  bool above = part > 0;
  if (!above && sameTable(first - 1)) above = paras[first - 1].rowParts.back().page != page;
  bool below = part + 1 < parts.size();
  if (!below && sameTable(last + 1)) {
    paginateThrough(last + 1);
    below = paras[last + 1].rowParts.front().page != page;
  }
  return {above, below};
}

// A cell of a row that goes on over pages has a frame on each; the header rows drawn again on
// a page bring their cells too. A table stands across the column it is laid in, of its
// section's text area.
std::vector<CellBox> Layout::cellsOfPage(int page) {
  state_->checkSettings();
  State& s = *state_;
  std::vector<CellBox> out;
  const TableStore& tables = s.story->context().tables;
  // The text of `cell`, which paragraph `p` stands in (directly or in a table inside it). A
  // cell's paragraphs follow one another, so its first and last are searched for by halves: the
  // cell of a table round a long document holds all of it, and walking it for every page shown
  // would cost the whole document a page.
  const auto textOf = [&](int p, std::uint32_t cell) {
    const int table = tables.place(cell).table;
    const auto in = [&](int q) { return tables.cellIn(table, s.cellOf(q)) == cell; };
    int first = 0;
    for (int last = p; first < last;) {
      const int mid = first + (last - first) / 2;
      if (in(mid)) {
        last = mid;
      } else {
        first = mid + 1;
      }
    }
    int last = int(s.paras.size()) - 1;
    for (int from = p; from < last;) {
      const int mid = from + (last - from + 1) / 2;
      if (in(mid)) {
        from = mid;
      } else {
        last = mid - 1;
      }
    }
    return CellText{s.base(first), s.story->markPosition(last)};
  };
  // `index`: which of its row's parts `part` is, where a page may cut a merged cell there.
  const auto add = [&](int p, std::uint32_t cell, const RowBox& part, double shift, int column,
                       std::optional<size_t> index = std::nullopt) {
    CellGeometry g = cellGeometry(tables, s.story->context().styles, cell);
    if (index && (g.top != g.cutTop || g.bottom != g.cutBottom)) {
      const auto [above, below] = s.cutsOfRow(p, *index);
      if (above) g.top = g.cutTop;
      if (below) g.bottom = g.cutBottom;
    }
    const LayoutFrame& f = s.pageFrameOf(page);
    const Span across = s.pageColumn(p, column);
    const double left = across.left + g.left + s.tableShift(cell, across.right - across.left);
    out.push_back({QRectF(left, f.top + part.top + shift, g.width, part.height), g, textOf(p, cell),
                   cellDiagonals(tables.cell(cell))});
  };
  // Each row's cell comes before the cells of the tables inside it, which are drawn over it.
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
      // The header row as it stood on the page it was laid on, drawn again here.
      const int laidOn = s.paras[h.first].rowParts.front().page;
      for (int q = h.first; q <= h.last; ++q) {
        const ParagraphLayout& header = s.paras[q];
        if (q == h.first || s.outerCellOf(q) != s.outerCellOf(q - 1))
          add(q, s.outerCellOf(q), header.rowParts.front(), h.shift, h.column);
        for (const InnerCell& inner : header.innerCells) {
          if (inner.part.page == laidOn) add(q, inner.cell, inner.part, h.shift, h.column);
        }
      }
    }
    if (const std::uint32_t cell = s.outerCellOf(p); cell != drawn) {
      drawn = cell;
      for (size_t k = 0; k < para.rowParts.size(); ++k) {
        if (para.rowParts[k].page == page)
          add(p, cell, para.rowParts[k], 0, para.rowParts[k].column, k);
      }
    }
    for (const InnerCell& inner : para.innerCells) {
      if (inner.part.page == page) add(p, inner.cell, inner.part, 0, inner.part.column);
    }
  }
  return out;
}

}  // namespace word::model
