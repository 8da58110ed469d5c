#pragma once

#include <QString>
#include <array>

#include "chains/lattice.h"

namespace chains {

class ChainLattice;

// What the user built, taken from the lattice when the insertion starts: each cell's text and
// bond orders (slot 0 the spare cell) and the used cells by name, in their order.
struct ChainStructure {
  std::array<QString, kCells + 1> text;
  std::array<std::array<int, 8>, kCells + 1> bonds{};
  std::array<QString, kCells + 1> usedCells;

  int order(int cell, Direction d) const { return bonds[std::size_t(cell)][d - 1]; }
  const QString& textOf(int cell) const { return text[std::size_t(cell)]; }
};

ChainStructure structureOf(const ChainLattice& lattice);

}  // namespace chains
