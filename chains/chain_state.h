#pragma once

#include <QString>
#include <array>

#include "chains/lattice.h"

namespace chains {

// The chain window's own variables. They belong to the program rather than to one load of the
// window: unloading the window discards its controls but keeps these until they are next
// emptied.
struct ChainWindowState {
  // The cells to write, by name, in the order of their first bond press; slot 0 is never used,
  // an empty slot holds the empty text, and the filled slots run unbroken from slot 1.
  std::array<QString, kCells + 1> usedCells;
  // The label box drawn for each cell number during the current insertion.
  std::array<QString, kCells + 1> cellShapes;
  // The current cell's label box, and the last bond drawn: where its middle line ends (bondLeft,
  // bondTop) and its glyph's size, in points.
  double boxLeft = 0;
  double boxTop = 0;
  double boxWidth = 0;
  double boxHeight = 0;
  double bondLeft = 0;
  double bondTop = 0;
  double bondWidth = 0;
  double bondHeight = 0;
};

ChainWindowState& chainWindowState();

// Records a cell in usedCells unless it is there already.
void recordUsedCell(ChainWindowState& state, const QString& name);
// Empties slots 1 to 35.
void clearUsedCells(ChainWindowState& state);

}  // namespace chains
