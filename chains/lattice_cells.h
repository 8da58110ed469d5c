#pragma once

#include "chains/lattice.h"

namespace chains {

// The lattice's cells as the show and hide rules see them: the chain window's atom cells, or a
// model of them in tests. Cells are numbered 1 to 35.
class LatticeCells {
 public:
  virtual ~LatticeCells() = default;
  // The cell's bond order toward that direction, 0 to 3.
  virtual int bond(int cell, Direction direction) const = 0;
  virtual bool isShown(int cell) const = 0;
  virtual void show(int cell) = 0;
  // Hiding a shown cell empties it: text and all eight bonds.
  virtual void hide(int cell) = 0;
  // Puts the keyboard focus into the cell's text.
  virtual void focus(int cell) = 0;
};

}  // namespace chains
