#pragma once

#include <QString>

#include "chains/chain_state.h"
#include "chains/lattice.h"

namespace chains {

// The template entry of a bond glyph: "dxh", "lxh" or "sxh" for a single, double or triple
// bond, then 1 (north, south), 2 (north-east, south-west), 3 (east, west) or 4 (south-east,
// north-west). Empty for an order off 1 to 3.
QString bondEntry(Direction direction, int order);

// Draws the glyph of a bond of `order` toward `direction` from the label that the state's box
// variables describe: inserts the entry at the selection, moves it against the box, names it
// and reads its place back into the bond variables (north leaves bondLeft as it was). Returns
// the glyph's name; an order of 0 draws nothing, changes nothing and returns the empty text.
QString DrawBond(Direction direction, int order, ChainWindowState& state);

}  // namespace chains
