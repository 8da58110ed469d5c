/*
 * Copies texts, bonds and used cells out of the lattice, so later edits to the cells leave the
 * result unchanged.
 */
#include "chains/chain_structure.h"

#include "chains/chain_insertion.h"
#include "chains/hxj_s.h"

namespace chains {

ChainStructure structureOf(const ChainLattice& lattice) {
  ChainStructure s;
  for (int n = 0; n <= kCells; ++n) {
    const HxjS& cell = lattice.cell(n);
    s.text[std::size_t(n)] = cell.txtS();
    s.bonds[std::size_t(n)] = cell.bonds();
  }
  s.usedCells = lattice.state().usedCells;
  return s;
}

}  // namespace chains
