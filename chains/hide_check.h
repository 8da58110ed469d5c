#pragma once

#include "chains/lattice_cells.h"

namespace chains {

// Whether any lattice neighbour of the cell holds a bond pointing at it. What the cell holds
// itself does not count.
bool isLinked(const LatticeCells& cells, int cell);

// The hide check of an off-chain cell (8 to 35): hides it, which empties it, when no bond of a
// neighbour points at it; otherwise leaves it as it is. Main-chain cells have no check.
void HideIfUnlinked(LatticeCells& cells, int cell);

}  // namespace chains
