#pragma once

#include <QPointF>
#include <QString>

#include "chains/chain_state.h"
#include "chains/lattice.h"

namespace chains {

// The template entry of a bond glyph: "dxh", "lxh" or "sxh" for a single, double or triple
// bond, then 1 (north, south), 2 (north-east, south-west), 3 (east, west) or 4 (south-east,
// north-west). Empty for an order off 1 to 3.
QString bondEntry(Direction direction, int order);

// How far a glyph's box stands round its bond's middle line on every side: the line runs
// across the box shrunk by this much, corner to corner on the diagonals, down or across its
// middle on the others. The shipped entries are drawn so.
constexpr double kGlyphMargin = 3;

// Draws the glyph of a bond of `order` toward `direction` from the label that the state's box
// variables describe: inserts the entry at the selection, moves it so that its middle line
// starts at `from` (a point of the label's ink, relative to the box's top-left corner), names
// it, and reads back into the bond variables where the line ends (bondLeft, bondTop) and the
// glyph's size. Returns the glyph's name; an order of 0 draws nothing, changes nothing and
// returns the empty text.
QString DrawBond(Direction direction, int order, QPointF from, ChainWindowState& state);

}  // namespace chains
