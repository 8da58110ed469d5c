#pragma once

#include <QList>

#include "chains/chain_state.h"
#include "chains/lattice_cells.h"

namespace chains {

// The directions a cell's change handler looks at, in the order it walks them: the lattice
// neighbours in the cell's walk pattern, without an off-chain cell's bonds toward the main
// chain.
QList<Direction> walkedDirections(int cell);

// A cell's answer to its CellChanged (cells 1 to 35): records the cell in usedCells, then walks
// its directions once. A bond toward an off-chain cell shows that cell and gives it the focus;
// no bond runs that cell's hide check; a bond toward a main-chain neighbour only gives it the
// focus. HxjS21 shows without giving the focus. A cell hidden earlier in the pass is empty by
// the time the later steps look at it.
void CellChanged(LatticeCells& cells, ChainWindowState& state, int cell);

}  // namespace chains
