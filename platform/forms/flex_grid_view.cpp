/*
 * Lays out, scrolls and paints the grid. Sizes in pixels come from the per-row and per-column
 * tables, and from them shownRows and shownCols build the list of spans in view that both
 * paintEvent and cellAt walk, so what is drawn and what a point hits agree. The scroll bars
 * themselves hold the scroll position, counted in rows and columns rather than pixels.
 * updateScrollBars must therefore run after a change of size or layout, since the bars clamp each
 * new value to the range it sets.
 */
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "platform/forms/control_error.h"
#include "platform/forms/flex_grid.h"

namespace forms {

namespace {

using namespace Qt::StringLiterals;

constexpr int kGridDefaultColWidthPx = 64;
constexpr int kGridRowPaddingPx = 4;  // above and below the font's line, together
constexpr int kGridTextMarginPx = 3;  // between a cell's sides and its text
constexpr int kGridLinePx = 1;        // along the right and bottom of every cell

constexpr ColorRef kGridBackColorBkg = 0x808080;  // where the table ends
constexpr ColorRef kGridLineColor = 0xC0C0C0;
constexpr ColorRef kGridBackColorSel = 0x8000000D;
constexpr ColorRef kGridForeColorSel = 0x8000000E;
constexpr ColorRef kGridFixedShadow = 0x80000010;
constexpr ColorRef kGridFixedLight = 0x80000014;

// The conversion uses the C locale and takes no group separators: "12.5" and " 1e3 " count as
// numbers, while "1,234" and an empty text do not.
bool gridTextIsNumeric(const QString& text) {
  bool ok = false;
  text.trimmed().toDouble(&ok);
  return ok;
}

// Gives the horizontal half only; paintCell adds the vertical centring.
Qt::Alignment gridTextAlignment(int alignment, const QString& text) {
  switch (alignment) {
    case kAlignCenterCenter:
      return Qt::AlignHCenter;
    case kAlignRightCenter:
      return Qt::AlignRight;
    case kAlignGeneral:
      return gridTextIsNumeric(text) ? Qt::AlignRight : Qt::AlignLeft;
    default:
      return Qt::AlignLeft;
  }
}

}  // namespace

// A negative stored width means the column has none of its own. Zero is a real width: the column
// takes no room and paintEvent skips it.
int FlexGrid::colWidthPx(int col) const {
  const int width = colWidthsPx_[std::size_t(col)];
  return width >= 0 ? width : kGridDefaultColWidthPx;
}

// With no height of its own (negative), a row follows the current font, which is why changeEvent
// lays the grid out again when the font changes.
int FlexGrid::rowHeightPx(int row) const {
  const int height = rowHeightsPx_[std::size_t(row)];
  return height >= 0 ? height : fontMetrics().height() + kGridRowPaddingPx;
}

// Adds exactly what paintCell takes off again: a 50 px text needs 50 + 2 * 3 + 1 = 57.
int FlexGrid::headingWidthPx(const QString& text) const {
  return fontMetrics().horizontalAdvance(text) + 2 * kGridTextMarginPx + kGridLinePx;
}

// Until the grid is first shown its view is not laid out; the size it will have follows from
// the grid's own, so that code placing the grid and then scrolling it before it shows sees the
// rows it will show.
QSize FlexGrid::viewSize() const {
  return testAttribute(Qt::WA_PendingResizeEvent) ? maximumViewportSize() : viewport()->size();
}

int FlexGrid::TopRow() const { return verticalScrollBar()->value(); }

void FlexGrid::setTopRow(int row) {
  if (row < 0 || row >= Rows()) throw ControlError(30009);
  // The range may be out of date, and setValue clamps to it. A fixed row thus ends up as the first
  // data row, and a row past lastTopRow() as that one.
  updateScrollBars();
  verticalScrollBar()->setValue(row);
}

int FlexGrid::LeftCol() const { return horizontalScrollBar()->value(); }

// The top row that shows the last row at the bottom of the view, or as near it as a taller
// last row allows.
int FlexGrid::lastTopRow() const {
  // Walks up from the last row while whole rows still fit. With a view of 100, one fixed row and
  // ten rows of 20 each, 80 remain; rows 9, 8, 7 and 6 use them up, so the result is 6.
  int room = viewSize().height();
  for (int r = 0; r < fixedRows_; ++r) room -= rowHeightPx(r);
  int top = Rows() - 1;
  // With no data rows, the range shrinks to the single value fixedRows_.
  if (top < fixedRows_) return fixedRows_;
  room -= rowHeightPx(top);
  while (top > fixedRows_ && rowHeightPx(top - 1) <= room) room -= rowHeightPx(--top);
  return top;
}

int FlexGrid::lastLeftCol() const {
  int room = viewSize().width();
  for (int c = 0; c < fixedCols_; ++c) room -= colWidthPx(c);
  int left = cols_ - 1;
  if (left < fixedCols_) return fixedCols_;
  room -= colWidthPx(left);
  while (left > fixedCols_ && colWidthPx(left - 1) <= room) room -= colWidthPx(--left);
  return left;
}

void FlexGrid::updateScrollBars() {
  // The bars count rows and columns, so their values are TopRow and LeftCol.
  verticalScrollBar()->setRange(fixedRows_, lastTopRow());
  // Counted after setRange, which can move the value that shownRows starts from. The fixed rows
  // and one more, as the last may be cut off, stay out of the step: 6 shown with 1 fixed give 4.
  verticalScrollBar()->setPageStep(std::max(1, int(shownRows().size()) - fixedRows_ - 1));
  horizontalScrollBar()->setRange(fixedCols_, lastLeftCol());
  horizontalScrollBar()->setPageStep(std::max(1, int(shownCols().size()) - fixedCols_ - 1));
}

// Fixed rows come first, then the rows from TopRow on. The last span may reach past the bottom,
// and rows of height zero are listed with size 0. The bar's minimum of fixedRows_ keeps a fixed
// row from being listed twice.
std::vector<FlexGrid::Span> FlexGrid::shownRows() const {
  std::vector<Span> spans;
  int y = 0;
  const int bottom = viewSize().height();
  const auto add = [&](int r) {
    spans.push_back({r, y, rowHeightPx(r)});
    y += rowHeightPx(r);
  };
  for (int r = 0; r < fixedRows_ && y < bottom; ++r) add(r);
  for (int r = TopRow(); r < Rows() && y < bottom; ++r) add(r);
  return spans;
}

std::vector<FlexGrid::Span> FlexGrid::shownCols() const {
  std::vector<Span> spans;
  int x = 0;
  const int right = viewSize().width();
  const auto add = [&](int c) {
    spans.push_back({c, x, colWidthPx(c)});
    x += colWidthPx(c);
  };
  for (int c = 0; c < fixedCols_ && x < right; ++c) add(c);
  for (int c = LeftCol(); c < cols_ && x < right; ++c) add(c);
  return spans;
}

FlexGrid::CellPos FlexGrid::cellAt(QPoint pixels) const {
  CellPos pos;
  for (const Span& s : shownRows())
    if (pixels.y() >= s.start && pixels.y() < s.start + s.size) pos.row = s.index;
  for (const Span& s : shownCols())
    if (pixels.x() >= s.start && pixels.x() < s.start + s.size) pos.col = s.index;
  // A point beside or below the table may still match a row or a column alone; it then counts as
  // no cell.
  return pos.row < 0 || pos.col < 0 ? CellPos{} : pos;
}

// Scrolls the least that shows the data cell whole, or its top-left part when it is larger
// than the view.
void FlexGrid::scrollTo(int row, int col) {
  // Fixed rows are in view at any scroll position, so they ask for no scrolling.
  if (row >= fixedRows_) {
    // A row above the view becomes the top. For one below, rows drop off the top until it fits:
    // with room for 80, rows of 20, top 1 and row 6, used falls from 120 to 80 and top becomes 3.
    int top = std::min(TopRow(), row);
    int room = viewSize().height();
    for (int r = 0; r < fixedRows_; ++r) room -= rowHeightPx(r);
    int used = 0;
    for (int r = top; r <= row; ++r) used += rowHeightPx(r);
    while (top < row && used > room) used -= rowHeightPx(top++);
    verticalScrollBar()->setValue(top);
  }
  if (col >= fixedCols_) {
    int left = std::min(LeftCol(), col);
    int room = viewSize().width();
    for (int c = 0; c < fixedCols_; ++c) room -= colWidthPx(c);
    int used = 0;
    for (int c = left; c <= col; ++c) used += colWidthPx(c);
    while (left < col && used > room) used -= colWidthPx(left++);
    horizontalScrollBar()->setValue(left);
  }
}

// The selection may run either way from the current cell: row_ 5 with rowSel_ 2 covers rows 2 to
// 5, both ends included.
bool FlexGrid::inSelection(int row, int col) const {
  return row >= std::min(row_, rowSel_) && row <= std::max(row_, rowSel_) &&
         col >= std::min(col_, colSel_) && col <= std::max(col_, colSel_);
}

void FlexGrid::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), desktop::toQColor(kGridBackColorBkg));
  const std::vector<Span> cols = shownCols();
  for (const Span& r : shownRows())
    for (const Span& c : cols)
      if (r.size > 0 && c.size > 0)
        paintCell(painter, QRect(c.start, r.start, c.size, r.size), r.index, c.index);
}

void FlexGrid::paintCell(QPainter& painter, QRect box, int row, int col) const {
  const Cell& cell = cells_[std::size_t(row)][std::size_t(col)];
  const bool fixed = row < fixedRows_ || col < fixedCols_;
  const bool current = row == row_ && col == col_;
  // The current cell shows by its focus frame, the rest of the selection in the highlight.
  const bool highlighted = !fixed && !current && inSelection(row, col);
  const ColorRef back = fixed ? kSysButtonFace : highlighted ? kGridBackColorSel : BackColor();
  ColorRef fore = fixed ? kSysButtonText : ForeColor();
  // The order sets the precedence: a cell's own colour beats the default, even in fixed cells, and
  // the highlight beats both. A cell colour of 0 counts as none.
  if (cell.foreColor) fore = cell.foreColor;
  if (highlighted) fore = kGridForeColorSel;

  // Leaves the last pixel column and row of the box to the grid lines: a box 64 wide at x 0 has
  // its inside at 0 to 62 and its line at 63.
  const QRect inside = box.adjusted(0, 0, -kGridLinePx, -kGridLinePx);
  painter.fillRect(box, desktop::toQColor(back));
  if (fixed) {
    painter.setPen(desktop::toQColor(kGridFixedLight));
    painter.drawLine(inside.topLeft(), inside.topRight());
    painter.drawLine(inside.topLeft(), inside.bottomLeft());
  }
  painter.setPen(desktop::toQColor(fixed ? kGridFixedShadow : kGridLineColor));
  painter.drawLine(box.topRight(), box.bottomRight());
  painter.drawLine(box.bottomLeft(), box.bottomRight());

  // The clip keeps long text and large pictures off the lines and the neighbouring cells;
  // restore() lifts it before the next cell is painted.
  painter.save();
  painter.setClipRect(inside);
  if (!cell.picture.isNull()) {
    // In logical pixels, so a 32 px picture with a device pixel ratio of 2 takes up 16.
    const QSize size = cell.picture.deviceIndependentSize().toSize();
    painter.drawPixmap(
        QRect(QPoint(inside.left(), inside.center().y() - size.height() / 2 + 1), size),
        cell.picture);
  }
  if (!cell.text.isEmpty()) {
    painter.setPen(desktop::toQColor(fore));
    const Qt::Alignment align =
        gridTextAlignment(colAlignments_[std::size_t(col)], cell.text) | Qt::AlignVCenter;
    painter.drawText(
        inside.adjusted(kGridTextMarginPx, 0, -kGridTextMarginPx, 0),
        int(align | (wordWrap_ ? Qt::TextWordWrap | Qt::TextWrapAnywhere : Qt::TextSingleLine)),
        cell.text);
  }
  if (current && !fixed && hasFocus()) {
    QPen pen(desktop::toQColor(fore), 1, Qt::DotLine);
    painter.setPen(pen);
    // An outline drawn with a 1 px pen covers one pixel more than its rectangle each way, so
    // without the -1 the clip would cut off its right and bottom sides.
    painter.drawRect(inside.adjusted(0, 0, -1, -1));
  }
  painter.restore();
}

void FlexGrid::resizeEvent(QResizeEvent*) { updateScrollBars(); }

void FlexGrid::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) layoutChanged();
  Control<QAbstractScrollArea>::changeEvent(event);
}

// The deltas count rows and columns, not pixels, and the fixed cells stay in place, so the view is
// repainted rather than shifted.
void FlexGrid::scrollContentsBy(int, int) { viewport()->update(); }

// The current cell's frame depends on hasFocus(), so both gaining and losing the focus need a
// repaint.
void FlexGrid::focusInEvent(QFocusEvent* event) {
  viewport()->update();
  Control<QAbstractScrollArea>::focusInEvent(event);
}

void FlexGrid::focusOutEvent(QFocusEvent* event) {
  viewport()->update();
  Control<QAbstractScrollArea>::focusOutEvent(event);
}

}  // namespace forms
