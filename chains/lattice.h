#pragma once

#include <array>

namespace chains {

// The chain window's lattice: 5 rows of 7 cells, the main chain along row 3. Cells are known by
// the number in their name (HxjS1 to HxjS35); 0 is the spare cell HxjS0, which stands for a
// neighbour off the lattice.
constexpr int kRows = 5;
constexpr int kColumns = 7;
constexpr int kCells = kRows * kColumns;
constexpr int kMainChainRow = 3;
constexpr int kNoCell = 0;

// The eight bond directions, numbered as a cell's bond orders aa1 to aa8.
enum Direction { N = 1, NE, E, SE, S, SW, W, NW };
constexpr std::array<Direction, 8> kDirections = {N, NE, E, SE, S, SW, W, NW};

struct Place {
  int row = 0;     // 1 to 5, top to bottom
  int column = 0;  // 1 to 7, left to right
};

// Where a cell lies; {0, 0} for a number off the lattice.
Place placeOf(int cell);
// The cell at a place; kNoCell off the lattice.
int cellAt(int row, int column);
// The cell next to `cell` in that direction; kNoCell at the lattice's edge.
int neighbourOf(int cell, Direction direction);
// The direction that points back.
Direction opposite(Direction direction);
bool onMainChain(int cell);
// "HxjS<n>", the cell's own name.
const char* cellName(int cell);

}  // namespace chains
