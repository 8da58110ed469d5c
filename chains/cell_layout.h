#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "chains/chain_state.h"
#include "chains/chain_structure.h"
#include "platform/word/api/application.h"

namespace chains {

// Lays a chain structure out in the word processor, one used cell at a time, from the anchor
// "0Y01" at the caret. A cell's call draws the whole fragment it belongs to (the cells joined
// to it by bonds) unless an earlier call has drawn it: the fragment's first label at the anchor,
// then breadth first from each drawn label its bonds, north first and clockwise, and the label
// at each bond's far end from the bond just drawn. Every bond leaves from its letter's ink
// (bondPoint) and the far label stands with its letter's ink on the bond's end. A bond counts
// whichever of its two cells holds it and is drawn once; the fragment starts from its
// lowest-numbered cell (the main chain's leftmost, where it has one). So the drawing depends on the
// structure, never on the order of the presses, and a label never goes into another label's box. A
// later fragment stands off the first by its lattice offset.
class CellLayout {
 public:
  CellLayout(const ChainStructure& structure, ChainWindowState& state)
      : structure_(structure), state_(state) {}

  // Lays out the cell of that number (1 to 35) as said above; a cell with no text draws nothing.
  void LayoutCell(int cellNo);

  // The shapes drawn so far, in the order they were drawn.
  const QStringList& shapes() const { return shapes_; }

  // How far apart two neighbouring cells' labels stand, in points, for fragments placed by
  // their lattice offset.
  static constexpr double kColumnPitch = 18;
  static constexpr double kRowPitch = 18;

 private:
  int heldOrder(int cell, Direction d) const;
  int fragmentStart(int cell) const;
  void drawFragment(int start);
  void drawBondsOf(int cell, QList<int>& queue);
  word::Shape placeNewLabel(int cell);
  void readBox(int cell);
  void placeNeighbourLabel(const word::Shape& box, Direction d, const QString& text);
  void selectAnchor();
  const word::Shapes& documentShapes();

  const ChainStructure& structure_;
  ChainWindowState& state_;
  QStringList shapes_;
  // The handles fetched once per insertion: the document's shapes, the anchor, each label.
  std::optional<word::Shapes> documentShapes_;
  std::optional<word::Shape> anchor_;
  std::array<std::optional<word::Shape>, kCells + 1> labels_;
  // Bonds drawn, by cell and direction, both ends marked.
  std::array<std::array<bool, 8>, kCells + 1> bondDrawn_{};
  // The first fragment's first cell and the place of its label.
  int firstStart_ = kNoCell;
  double firstLeft_ = 0;
  double firstTop_ = 0;
};

// The chain's label box: the cell text typed into the shared label entry at the selection, the
// box's height by the chain's size table. Returns the box, still bearing the entry's name.
word::Shape putCelTxt(const QString& cellText);

// Hands the used cell of that name ("HxjS1" to "HxjS35") to the layout; any other name draws
// nothing.
void DrawCellByName(CellLayout& layout, const QString& name);

}  // namespace chains
