#pragma once

#include <QAbstractScrollArea>
#include <QPixmap>
#include <QString>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/grid_format_string.h"

namespace forms {

// The stock flexible grid: a table of text cells, each of which may also hold a picture and a
// colour of its own, whose first rows and columns are fixed headings that stay in place while
// the rest scrolls by whole rows and columns. The current cell (Row, Col) is one corner of the
// selection, whose other corner (RowSel, ColSel) the mouse or Shift with the arrow keys moves.
//
// Sizes are twips, read back as the screen's whole pixels place them. Row and column indexes
// count the fixed ones from 0. A bad index or value throws ControlError with the stock
// number.
//
// Events: SelChange whenever the selection changes, by the user or by code (setting Row, Col,
// or shrinking the table); it is not raised again while its handler runs. A left press on a
// data cell selects it, then MouseDown follows (any button; a press on a heading cell leaves
// the selection, a press on a row heading selects that row), then Click on the release. The
// second press of a double click raises DblClick in place of MouseDown and Click.
//
// The arrow, page, Home and End keys move the current cell (with Shift, the selection's other
// corner) and bring it into view. Each notch of the mouse wheel moves TopRow by three rows
// (wheelTopRow).
class FlexGrid : public Control<QAbstractScrollArea> {
  Q_OBJECT

 public:
  explicit FlexGrid(QWidget* parent = nullptr);

  // The table's size, fixed rows and columns included. Fewer rows or columns than are fixed
  // leave only fixed ones; the selection moves into what is left.
  int Rows() const { return int(cells_.size()); }
  void setRows(int rows);
  int Cols() const { return cols_; }
  void setCols(int cols);
  int FixedRows() const { return fixedRows_; }
  void setFixedRows(int rows);
  int FixedCols() const { return fixedCols_; }
  void setFixedCols(int cols);

  QString TextMatrix(int row, int col) const;
  void setTextMatrix(int row, int col, const QString& text);

  // Headings, alignments and widths in one string (see GridFormat): each column named there
  // gets its heading in row 0, the alignment of its mark and a width that just holds the
  // heading; headings after ";" fill column 0, which then just holds the longest. The table
  // grows to hold every heading and never shrinks.
  QString FormatString() const { return formatString_; }
  void setFormatString(const QString& format);
  // A GridAlignment.
  int ColAlignment(int col) const;

  // In twips; a new column is 960 twips wide at 15 twips a pixel, a new row as high as the
  // font needs.
  int ColWidth(int col) const;
  void setColWidth(int col, int twips);
  int RowHeight(int row) const;
  void setRowHeight(int row, int twips);
  // Whether a cell's text longer than its column goes on over more lines of a tall row, as far
  // as the row holds them; off, it is one line cut at the column's edge.
  bool WordWrap() const { return wordWrap_; }
  void setWordWrap(bool wrap);

  // The current cell. Setting it collapses the selection to that cell; it does not scroll.
  int Row() const { return row_; }
  void setRow(int row);
  int Col() const { return col_; }
  void setCol(int col);
  // The moving corner of the selection.
  int RowSel() const { return rowSel_; }
  int ColSel() const { return colSel_; }
  // The first data row shown below the fixed rows; the grid scrolls no further than its last
  // page, so a later row is shown as far up as that allows.
  int TopRow() const;
  void setTopRow(int row);

  // The current cell's text, picture (drawn at its own size on the cell's left) and text
  // colour (0: the grid's own colours).
  QString Text() const { return TextMatrix(row_, col_); }
  void setText(const QString& text) { setTextMatrix(row_, col_, text); }
  QPixmap CellPicture() const;
  void setCellPicture(const QPixmap& picture);
  ColorRef CellForeColor() const;
  void setCellForeColor(ColorRef color);

  // A row at the end, or before row `index`; tabs in `item` separate its cells' texts.
  void AddItem(const QString& item);
  void AddItem(const QString& item, int index);
  // Removes row `index`; the last data row cannot be removed.
  void RemoveItem(int index);
  // Empties every cell, headings included, of text, picture and colour; sizes stay.
  void Clear();

 Q_SIGNALS:
  void Click();
  void DblClick();
  void MouseDown(int button, int shift, float x, float y);
  void SelChange();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  struct Cell {
    QString text;
    QPixmap picture;
    ColorRef foreColor = 0;
  };
  struct CellPos {
    int row = -1;
    int col = -1;
  };
  // A row or column on screen: its index and its place along the axis, in pixels.
  struct Span {
    int index;
    int start;
    int size;
  };

  // Members (flex_grid.cpp).
  void checkCell(int row, int col) const;
  Cell& currentCell();
  const Cell& currentCell() const;
  void resizeTable(int rows, int cols);
  void select(int row, int col, int rowSel, int colSel);
  void layoutChanged();

  // Layout and drawing (flex_grid_view.cpp).
  int colWidthPx(int col) const;
  int rowHeightPx(int row) const;
  int headingWidthPx(const QString& text) const;
  QSize viewSize() const;
  int LeftCol() const;
  int lastTopRow() const;
  int lastLeftCol() const;
  std::vector<Span> shownRows() const;
  std::vector<Span> shownCols() const;
  CellPos cellAt(QPoint pixels) const;
  void updateScrollBars();
  void scrollTo(int row, int col);
  void paintCell(QPainter& painter, QRect box, int row, int col) const;
  bool inSelection(int row, int col) const;

  // Input (flex_grid_input.cpp).
  void moveByKey(int keyCode, int shift);

  std::vector<std::vector<Cell>> cells_;  // by row, then column
  int cols_ = 0;
  std::vector<int> colWidthsPx_;   // -1: the default width
  std::vector<int> rowHeightsPx_;  // -1: the font's height
  std::vector<int> colAlignments_;
  int fixedRows_ = 1;
  int fixedCols_ = 1;
  int row_ = 1;
  int col_ = 1;
  int rowSel_ = 1;
  int colSel_ = 1;
  QString formatString_;
  bool wordWrap_ = false;

  bool inSelChange_ = false;
  bool dragging_ = false;            // a left press on a data cell extends the selection
  bool doubleClickRelease_ = false;  // the release that ends a double click is no Click
  int wheelPending_ = 0;             // wheel distance short of a notch
};

}  // namespace forms
