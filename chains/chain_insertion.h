#pragma once

#include <functional>

#include "chains/chain_state.h"
#include "chains/lattice.h"

namespace chains {

class HxjS;
class frmYJjg;

// What the writer of a chain structure reads of the chain window: its cells by number (0 the
// spare cell that stands for a neighbour off the lattice), their neighbours, and the window's
// own variables.
class ChainLattice {
 public:
  virtual ~ChainLattice() = default;
  virtual const HxjS& cell(int number) const = 0;
  int neighbour(int number, Direction direction) const { return neighbourOf(number, direction); }
  const ChainWindowState& state() const { return chainWindowState(); }
};

// Writes the chain window's structure into the word processor; run by the window's insert
// button. Until one is set the button is greyed.
using ChainInsertion = std::function<void(frmYJjg&)>;
ChainInsertion& chainInsertion();

}  // namespace chains
