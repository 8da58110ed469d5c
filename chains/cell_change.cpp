#include "chains/cell_change.h"

#include "chains/hide_check.h"

namespace chains {
namespace {

// The four walk patterns. The off-chain cells and HxjS1 walk their bonds in the order of the
// bond orders; the rest of the main chain goes up first.
constexpr std::array<Direction, 8> kBondOrder = {N, NE, E, SE, S, SW, W, NW};
constexpr std::array<Direction, 8> kLeftMiddle = {N, NW, NE, E, W, SE, S, SW};
constexpr std::array<Direction, 8> kRightMiddle = {N, NE, E, W, SE, S, SW, NW};
constexpr std::array<Direction, 5> kRightEnd = {N, W, S, SW, NW};

// The one cell whose bonds show their neighbours without taking the focus there.
constexpr int kCellKeepingFocus = 21;

template <std::size_t Size>
QList<Direction> onLattice(int cell, const std::array<Direction, Size>& pattern) {
  QList<Direction> walked;
  for (const Direction d : pattern) {
    const int neighbour = neighbourOf(cell, d);
    if (neighbour == kNoCell) continue;
    if (!onMainChain(cell) && onMainChain(neighbour)) continue;
    walked << d;
  }
  return walked;
}

}  // namespace

QList<Direction> walkedDirections(int cell) {
  switch (cell) {
    case 2:
    case 3:
    case 4:
      return onLattice(cell, kLeftMiddle);
    case 5:
    case 6:
      return onLattice(cell, kRightMiddle);
    case 7:
      return onLattice(cell, kRightEnd);
    default:
      return onLattice(cell, kBondOrder);
  }
}

void CellChanged(LatticeCells& cells, ChainWindowState& state, int cell) {
  recordUsedCell(state, QString::fromLatin1(cellName(cell)));
  for (const Direction d : walkedDirections(cell)) {
    const int neighbour = neighbourOf(cell, d);
    const bool bonded = cells.bond(cell, d) != 0;
    if (onMainChain(neighbour)) {
      if (bonded) cells.focus(neighbour);
    } else if (bonded) {
      cells.show(neighbour);
      if (cell != kCellKeepingFocus) cells.focus(neighbour);
    } else {
      HideIfUnlinked(cells, neighbour);
    }
  }
}

}  // namespace chains
