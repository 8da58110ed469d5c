/*
 * Keeps the table behind the grid: cell contents, row heights, column widths and alignments, the
 * fixed counts and the selection. Whole-table size changes go through resizeTable and single rows
 * through AddItem and RemoveItem, which keep rowHeightsPx_ as long as cells_ and each row cols_
 * cells wide. Moves of the selection go through select, which repaints and raises SelChange.
 * Setters that take an index or a size check it before they store anything, so a throw leaves the
 * grid as it was.
 */
#include "platform/forms/flex_grid.h"

#include <QScopedValueRollback>
#include <algorithm>

#include "platform/forms/control_error.h"

namespace forms {

namespace {

using namespace Qt::StringLiterals;

[[noreturn]] void throwInvalidGridValue() { throw ControlError(380); }
[[noreturn]] void throwGridSubscriptError() { throw ControlError(381, u"下标越界"_s); }

}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : Control<QAbstractScrollArea>(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // The selection members start at (1, 1), which exists in a 2 by 2 table, so sizing it here moves
  // nothing and raises no event.
  resizeTable(2, 2);
  updateScrollBars();
}

void FlexGrid::setRows(int rows) {
  if (rows < 0) throwInvalidGridValue();
  resizeTable(rows, cols_);
}

void FlexGrid::setCols(int cols) {
  if (cols < 0) throwInvalidGridValue();
  resizeTable(Rows(), cols);
}

void FlexGrid::setFixedRows(int rows) {
  if (rows < 0 || rows > Rows()) throwInvalidGridValue();
  fixedRows_ = rows;
  layoutChanged();
}

void FlexGrid::setFixedCols(int cols) {
  if (cols < 0 || cols > cols_) throwInvalidGridValue();
  fixedCols_ = cols;
  layoutChanged();
}

void FlexGrid::checkCell(int row, int col) const {
  if (row < 0 || row >= Rows() || col < 0 || col >= cols_) throwGridSubscriptError();
}

QString FlexGrid::TextMatrix(int row, int col) const {
  checkCell(row, col);
  return cells_[std::size_t(row)][std::size_t(col)].text;
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
  checkCell(row, col);
  cells_[std::size_t(row)][std::size_t(col)].text = text;
  viewport()->update();
}

void FlexGrid::setFormatString(const QString& format) {
  formatString_ = format;
  const GridFormat parsed = parseGridFormat(format);
  const int cols = std::max<int>(cols_, int(parsed.columns.size()));
  const int headingRows = parsed.columns.empty() ? 0 : 1;
  const int rows = std::max<int>({Rows(), headingRows, int(parsed.rowHeadings.size())});
  // Row headings need column 0 even in a grid without columns. The table has its final size from
  // here, which keeps the indexing below in range.
  resizeTable(rows, std::max(cols, parsed.rowHeadings.isEmpty() ? 0 : 1));
  for (std::size_t c = 0; c < parsed.columns.size(); ++c) {
    const GridFormat::Column& column = parsed.columns[c];
    cells_[0][c].text = column.heading;
    if (column.alignment) colAlignments_[c] = column.alignment;
    colWidthsPx_[c] = headingWidthPx(column.heading);
  }
  if (!parsed.rowHeadings.isEmpty()) {
    // The column's own heading still counts for the width although the first row heading replaces
    // its text: "<a|<b;x" leaves x in cell (0, 0).
    int widest = parsed.columns.empty() ? 0 : headingWidthPx(parsed.columns.front().heading);
    for (qsizetype r = 0; r < parsed.rowHeadings.size(); ++r) {
      cells_[std::size_t(r)][0].text = parsed.rowHeadings[r];
      widest = std::max(widest, headingWidthPx(parsed.rowHeadings[r]));
    }
    colWidthsPx_[0] = widest;
  }
  layoutChanged();
}

int FlexGrid::ColAlignment(int col) const {
  if (col < 0 || col >= cols_) throwGridSubscriptError();
  return colAlignments_[std::size_t(col)];
}

int FlexGrid::ColWidth(int col) const {
  if (col < 0 || col >= cols_) throwGridSubscriptError();
  return pixelsToTwipsX(colWidthPx(col));
}

void FlexGrid::setColWidth(int col, int twips) {
  if (col < 0 || col >= cols_) throwGridSubscriptError();
  // -1 in colWidthsPx_ means the default width, so a negative width is refused; 0 is kept as a
  // width of its own.
  if (twips < 0) throwInvalidGridValue();
  colWidthsPx_[std::size_t(col)] = twipsToPixelsX(twips);
  layoutChanged();
}

int FlexGrid::RowHeight(int row) const {
  if (row < 0 || row >= Rows()) throwGridSubscriptError();
  return pixelsToTwipsY(rowHeightPx(row));
}

void FlexGrid::setRowHeight(int row, int twips) {
  if (row < 0 || row >= Rows()) throwGridSubscriptError();
  if (twips < 0) throwInvalidGridValue();
  rowHeightsPx_[std::size_t(row)] = twipsToPixelsY(twips);
  layoutChanged();
}

void FlexGrid::setWordWrap(bool wrap) {
  wordWrap_ = wrap;
  viewport()->update();
}

void FlexGrid::setRow(int row) {
  if (row < 0 || row >= Rows()) throw ControlError(30009);
  select(row, col_, row, col_);
}

void FlexGrid::setCol(int col) {
  if (col < 0 || col >= cols_) throw ControlError(30010);
  select(row_, col, row_, col);
}

FlexGrid::Cell& FlexGrid::currentCell() {
  // A grid without rows still has row_ at 0, so this check is what turns an access to its current
  // cell into error 381.
  checkCell(row_, col_);
  return cells_[std::size_t(row_)][std::size_t(col_)];
}

const FlexGrid::Cell& FlexGrid::currentCell() const {
  checkCell(row_, col_);
  return cells_[std::size_t(row_)][std::size_t(col_)];
}

QPixmap FlexGrid::CellPicture() const { return currentCell().picture; }

void FlexGrid::setCellPicture(const QPixmap& picture) {
  currentCell().picture = picture;
  viewport()->update();
}

ColorRef FlexGrid::CellForeColor() const { return currentCell().foreColor; }

void FlexGrid::setCellForeColor(ColorRef color) {
  currentCell().foreColor = color;
  viewport()->update();
}

void FlexGrid::AddItem(const QString& item) { AddItem(item, Rows()); }

void FlexGrid::AddItem(const QString& item, int index) {
  if (index < 0 || index > Rows()) throwGridSubscriptError();
  std::vector<Cell> row(static_cast<std::size_t>(cols_));
  const QStringList texts = item.split(u'\t');
  for (qsizetype c = 0; c < texts.size() && c < cols_; ++c) row[std::size_t(c)].text = texts[c];
  cells_.insert(cells_.begin() + index, std::move(row));
  // Heights are held apart from the cells and must shift with them. The selection keeps its
  // indexes, so it may now cover other rows.
  rowHeightsPx_.insert(rowHeightsPx_.begin() + index, -1);
  layoutChanged();
}

void FlexGrid::RemoveItem(int index) {
  if (index < fixedRows_ || index >= Rows()) throwGridSubscriptError();
  if (Rows() - fixedRows_ == 1) throw ControlError(30015);
  cells_.erase(cells_.begin() + index);
  rowHeightsPx_.erase(rowHeightsPx_.begin() + index);
  const int last = Rows() - 1;
  // The rows below have moved up by one while the selection keeps its indexes, cut to the last
  // row: with 3 rows and row_ at 2, removing row 1 leaves last at 1 and selects row 1.
  select(std::min(row_, last), col_, std::min(rowSel_, last), colSel_);
  layoutChanged();
}

void FlexGrid::Clear() {
  for (std::vector<Cell>& row : cells_) std::fill(row.begin(), row.end(), Cell{});
  viewport()->update();
}

void FlexGrid::resizeTable(int rows, int cols) {
  cols_ = cols;
  cells_.resize(std::size_t(rows));
  for (std::vector<Cell>& row : cells_) row.resize(std::size_t(cols));
  rowHeightsPx_.resize(std::size_t(rows), -1);
  colWidthsPx_.resize(std::size_t(cols), -1);
  colAlignments_.resize(std::size_t(cols), kAlignGeneral);
  // Fixed counts are cut to the new size but not restored by later growth: setRows(0) and then
  // setRows(5) leaves no fixed row.
  fixedRows_ = std::min(fixedRows_, rows);
  fixedCols_ = std::min(fixedCols_, cols);
  const int lastRow = std::max(rows - 1, 0);
  const int lastCol = std::max(cols - 1, 0);
  // Runs once the vectors and counts have their new size, because a SelChange handler may read the
  // grid.
  select(std::min(row_, lastRow), std::min(col_, lastCol), std::min(rowSel_, lastRow),
         std::min(colSel_, lastCol));
  layoutChanged();
}

void FlexGrid::select(int row, int col, int rowSel, int colSel) {
  if (row == row_ && col == col_ && rowSel == rowSel_ && colSel == colSel_) return;
  row_ = row;
  col_ = col;
  rowSel_ = rowSel;
  colSel_ = colSel;
  viewport()->update();
  // A handler that moves the selection again gets no second event of its own doing.
  if (inSelChange_) return;
  // The rollback clears the flag even if a handler throws; left set, it would silence later
  // SelChange events.
  const QScopedValueRollback guard(inSelChange_, true);
  Q_EMIT SelChange();
}

void FlexGrid::layoutChanged() {
  updateScrollBars();
  viewport()->update();
}

}  // namespace forms
