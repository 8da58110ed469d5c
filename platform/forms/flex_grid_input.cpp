#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

#include "platform/desktop/key_translation.h"
#include "platform/forms/flex_grid.h"
#include "platform/forms/grid_wheel.h"

namespace forms {

namespace {

constexpr int kGridWheelNotch = 120;

enum GridNavigationKey {
  kGridKeyPageUp = 0x21,
  kGridKeyPageDown = 0x22,
  kGridKeyEnd = 0x23,
  kGridKeyHome = 0x24,
  kGridKeyLeft = 0x25,
  kGridKeyUp = 0x26,
  kGridKeyRight = 0x27,
  kGridKeyDown = 0x28,
};

}  // namespace

void FlexGrid::mousePressEvent(QMouseEvent* event) {
  // The handlers see the place on the whole control, frame included.
  MouseArgs args = mouseArgsOf(*event);
  args.x += float(pixelsToTwipsX(viewport()->x()));
  args.y += float(pixelsToTwipsY(viewport()->y()));
  if (event->button() == Qt::LeftButton) {
    const CellPos hit = cellAt(event->position().toPoint());
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    if (hit.row >= fixedRows_ && hit.col >= fixedCols_) {
      if (extend)
        select(row_, col_, hit.row, hit.col);
      else
        select(hit.row, hit.col, hit.row, hit.col);
      scrollTo(hit.row, hit.col);
      dragging_ = true;
    } else if (hit.row >= fixedRows_ && hit.col >= 0 && fixedCols_ < cols_) {
      select(hit.row, fixedCols_, hit.row, cols_ - 1);  // a row heading takes its whole row
    }
  }
  Q_EMIT MouseDown(args.button, args.shift, args.x, args.y);
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return;
  const CellPos hit = cellAt(event->position().toPoint());
  if (hit.row >= fixedRows_ && hit.col >= fixedCols_) select(row_, col_, hit.row, hit.col);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = false;
  if (doubleClickRelease_) {
    doubleClickRelease_ = false;
    return;
  }
  Q_EMIT Click();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  doubleClickRelease_ = true;
  Q_EMIT DblClick();
}

void FlexGrid::keyPressEvent(QKeyEvent* event) {
  const int keyCode = desktop::virtualKeyOf(*event);
  if (keyCode < kGridKeyPageUp || keyCode > kGridKeyDown) {
    event->ignore();
    return;
  }
  moveByKey(keyCode, desktop::shiftMaskOf(event->modifiers()));
}

// The arrow keys step from the current cell, or with Shift move the selection's other corner;
// Page Up and Down step by the rows of a page; Home and End go to the first and last data
// column, with Ctrl to the first and last data cell.
void FlexGrid::moveByKey(int keyCode, int shift) {
  if (Rows() <= fixedRows_ || cols_ <= fixedCols_) return;
  const bool extend = shift & desktop::kShiftMask;
  const bool ctrl = shift & desktop::kCtrlMask;
  int row = extend ? rowSel_ : row_;
  int col = extend ? colSel_ : col_;
  const int page = verticalScrollBar()->pageStep();
  switch (keyCode) {
    case kGridKeyUp:
      --row;
      break;
    case kGridKeyDown:
      ++row;
      break;
    case kGridKeyLeft:
      --col;
      break;
    case kGridKeyRight:
      ++col;
      break;
    case kGridKeyPageUp:
      row -= page;
      break;
    case kGridKeyPageDown:
      row += page;
      break;
    case kGridKeyHome:
      col = fixedCols_;
      if (ctrl) row = fixedRows_;
      break;
    case kGridKeyEnd:
      col = cols_ - 1;
      if (ctrl) row = Rows() - 1;
      break;
  }
  row = std::clamp(row, fixedRows_, Rows() - 1);
  col = std::clamp(col, fixedCols_, cols_ - 1);
  if (extend)
    select(row_, col_, row, col);
  else
    select(row, col, row, col);
  scrollTo(row, col);
}

void FlexGrid::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  if (delta == 0) {
    event->ignore();  // a sideways wheel
    return;
  }
  // Fine-grained wheels report parts of a notch; they move the rows once a notch is full.
  if ((wheelPending_ < 0) != (delta < 0)) wheelPending_ = 0;
  wheelPending_ += delta;
  if (std::abs(wheelPending_) < kGridWheelNotch) return;
  const int notch = wheelPending_;
  wheelPending_ = 0;
  if (Rows() > fixedRows_)
    setTopRow(std::clamp(wheelTopRow(TopRow(), Rows(), notch), 0, Rows() - 1));
}

}  // namespace forms
