/*
 * Clears away off-chain cells that no neighbour's bond points at, reading the neighbours because
 * bonds are not mirrored between cells.
 */
#include "chains/hide_check.h"

namespace chains {

// For cell 8, a north bond held by 7, its southern neighbour, is enough.
bool isLinked(const LatticeCells& cells, int cell) {
  for (const Direction d : kDirections) {
    const int neighbour = neighbourOf(cell, d);
    if (neighbour != kNoCell && cells.bond(neighbour, opposite(d)) != 0) return true;
  }
  return false;
}

void HideIfUnlinked(LatticeCells& cells, int cell) {
  if (onMainChain(cell) || placeOf(cell).row == 0) return;
  if (!isLinked(cells, cell)) cells.hide(cell);
}

}  // namespace chains
