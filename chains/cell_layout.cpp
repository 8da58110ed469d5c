/*
 * Turns cell texts and bond orders into label boxes and bond glyphs. LayoutCell finds the
 * fragment's start, drawFragment places its first label, and drawBondsOf works through a queue
 * that grows with each newly labelled neighbour. Positions travel through the shared window state,
 * so readBox must run before a cell's bonds are drawn, and placeNeighbourLabel must run before the
 * next bond. A name in cellShapes marks a cell as drawn, so those names must be emptied before a
 * new insertion.
 */
#include "chains/cell_layout.h"

#include <algorithm>

#include "chains/bond_drawers.h"
#include "chains/label_ink.h"
#include "engine/drawing_helpers.h"
#include "engine/label_box.h"
#include "engine/shape_names.h"
#include "engine/shared_state.h"

namespace chains {
namespace cell_layout {

// The font the labels are typed in.
LabelFont labelFont() {
  const engine::SharedState& s = engine::shared();
  return {s.ChemFontName, s.ChemFontSize == 0 ? 10.0 : double(s.ChemFontSize)};
}

}  // namespace cell_layout

int CellLayout::heldOrder(int cell, Direction d) const {
  if (structure_.textOf(cell).isEmpty()) return 0;
  // The cell's own order wins when both ends hold one; the neighbour's opposite side is asked only
  // when this is 0. With cell 2 bonded W to cell 1, asking cell 1 for E gives cell 2's order.
  if (const int own = structure_.order(cell, d)) return own;
  const int other = neighbourOf(cell, d);
  if (other == kNoCell || structure_.textOf(other).isEmpty()) return 0;
  return structure_.order(other, opposite(d));
}

int CellLayout::fragmentStart(int cell) const {
  std::array<bool, kCells + 1> seen{};
  QList<int> queue{cell};
  seen[std::size_t(cell)] = true;
  int start = cell;
  while (!queue.isEmpty()) {
    const int c = queue.takeFirst();
    start = std::min(start, c);
    for (const Direction d : kDirections) {
      const int n = neighbourOf(c, d);
      if (n == kNoCell || seen[std::size_t(n)] || structure_.textOf(n).isEmpty()) continue;
      // Having text is not enough: adjacent cells without a bond stay in separate fragments.
      if (heldOrder(c, d) == 0) continue;
      seen[std::size_t(n)] = true;
      queue << n;
    }
  }
  return start;
}

void CellLayout::LayoutCell(int cellNo) {
  if (structure_.textOf(cellNo).isEmpty()) return;
  if (!state_.cellShapes[std::size_t(cellNo)].isEmpty()) return;
  drawFragment(fragmentStart(cellNo));
}

const word::Shapes& CellLayout::documentShapes() {
  if (!documentShapes_) documentShapes_ = engine::shared().WordApp.activeDocument().shapes();
  return *documentShapes_;
}

void CellLayout::selectAnchor() {
  if (!anchor_) anchor_ = documentShapes().item(engine::kAnchorShapeName);
  anchor_->select();
  engine::shared().WordApp.selection().collapse();
}

word::Shape CellLayout::placeNewLabel(int cell) {
  selectAnchor();
  const word::Shape box = putCelTxt(structure_.textOf(cell));
  const QString name = engine::UniqueShapeName();
  // The box arrives bearing the entry's name, so it needs its own before it can be recorded and
  // looked up.
  box.setName(name);
  state_.cellShapes[std::size_t(cell)] = name;
  shapes_ << name;
  labels_[std::size_t(cell)] = box;
  return box;
}

void CellLayout::readBox(int cell) {
  const word::Shape& box = *labels_[std::size_t(cell)];
  state_.boxLeft = box.left();
  state_.boxTop = box.top();
  state_.boxWidth = box.width();
  state_.boxHeight = box.height();
}

void CellLayout::drawFragment(int start) {
  const word::Shape box = placeNewLabel(start);
  if (firstStart_ == kNoCell) {
    firstStart_ = start;
    firstLeft_ = box.left();
    firstTop_ = box.top();
  } else {
    // Offsets count from the first fragment drawn, whichever cell that was: a start four columns
    // to its left in the same row moves by -4 * 18 = -72 points.
    const Place from = placeOf(firstStart_), to = placeOf(start);
    box.setLeft(float(firstLeft_ + (to.column - from.column) * kColumnPitch));
    box.setTop(float(firstTop_ + (to.row - from.row) * kRowPitch));
  }
  QList<int> queue{start};
  while (!queue.isEmpty()) drawBondsOf(queue.takeFirst(), queue);
}

void CellLayout::drawBondsOf(int cell, QList<int>& queue) {
  readBox(cell);
  for (const Direction d : kDirections) {
    if (bondDrawn_[std::size_t(cell)][d - 1]) continue;
    const int order = heldOrder(cell, d);
    if (order == 0) continue;
    const int n = neighbourOf(cell, d);
    // Marking both ends keeps the neighbour's turn in the queue from drawing this bond again.
    bondDrawn_[std::size_t(cell)][d - 1] = true;
    if (n != kNoCell) bondDrawn_[std::size_t(n)][opposite(d) - 1] = true;
    selectAnchor();
    shapes_ << DrawBond(d, order, bondPoint(structure_.textOf(cell), d, cell_layout::labelFont()),
                        state_);
    const QString& text = structure_.textOf(n);
    // In a ring the far label may already stand; the closing bond is drawn, but that label is
    // neither moved nor queued twice.
    if (n == kNoCell || text.isEmpty() || !state_.cellShapes[std::size_t(n)].isEmpty()) continue;
    placeNeighbourLabel(placeNewLabel(n), d, text);
    queue << n;
  }
}

void CellLayout::placeNeighbourLabel(const word::Shape& box, Direction d, const QString& text) {
  // The ink point is measured from the box's corner, so subtracting it puts the ink on the bond's
  // end: end 50 and offset 3 give left 47.
  const QPointF at = bondPoint(text, opposite(d), cell_layout::labelFont());
  box.setLeft(float(state_.bondLeft - at.x()));
  box.setTop(float(state_.bondTop - at.y()));
}

word::Shape putCelTxt(const QString& cellText) {
  return engine::WriteLabelBox(cellText, engine::ChainLabelHeight);
}

void DrawCellByName(CellLayout& layout, const QString& name) {
  for (int k = 1; k <= kCells; ++k) {
    if (name == QLatin1String(cellName(k))) {
      layout.LayoutCell(k);
      return;
    }
  }
}

}  // namespace chains
