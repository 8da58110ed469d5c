/*
 * Converts between cell numbers and places through one constant table: cellAt indexes it, placeOf
 * searches it. A neighbour is found by turning the number into a place, adding the direction's
 * step and turning the result back into a number.
 */
#include "chains/lattice.h"

namespace chains {
namespace {

// The numbering: row 3 runs 1 to 7 from the left; the others run from the right, rows 2 and 1
// up from 8, rows 4 and 5 down from 22.
constexpr int kNumbers[kRows][kColumns] = {
    {21, 20, 19, 18, 17, 16, 15}, {14, 13, 12, 11, 10, 9, 8},   {1, 2, 3, 4, 5, 6, 7},
    {28, 27, 26, 25, 24, 23, 22}, {35, 34, 33, 32, 31, 30, 29},
};

// Both step tables are indexed by Direction, which starts at 1, so entry 0 is filler. NE (2) gives
// row -1, column +1.
constexpr int kRowStep[] = {0, -1, -1, 0, 1, 1, 1, 0, -1};
constexpr int kColumnStep[] = {0, 0, 1, 1, 1, 0, -1, -1, -1};

constexpr const char* kNames[] = {
    "HxjS0",  "HxjS1",  "HxjS2",  "HxjS3",  "HxjS4",  "HxjS5",  "HxjS6",  "HxjS7",  "HxjS8",
    "HxjS9",  "HxjS10", "HxjS11", "HxjS12", "HxjS13", "HxjS14", "HxjS15", "HxjS16", "HxjS17",
    "HxjS18", "HxjS19", "HxjS20", "HxjS21", "HxjS22", "HxjS23", "HxjS24", "HxjS25", "HxjS26",
    "HxjS27", "HxjS28", "HxjS29", "HxjS30", "HxjS31", "HxjS32", "HxjS33", "HxjS34", "HxjS35",
};

}  // namespace

Place placeOf(int cell) {
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c)
      if (kNumbers[r][c] == cell) return {r + 1, c + 1};
  return {};
}

int cellAt(int row, int column) {
  if (row < 1 || row > kRows || column < 1 || column > kColumns) return kNoCell;
  return kNumbers[row - 1][column - 1];
}

int neighbourOf(int cell, Direction direction) {
  const Place p = placeOf(cell);
  // Without this check, {0, 0} stepped SE would land on {1, 1} and return cell 21.
  if (p.row == 0) return kNoCell;
  return cellAt(p.row + kRowStep[direction], p.column + kColumnStep[direction]);
}

// A half turn within 1 to 8: N (1) gives 4 % 8 + 1 = 5, S; NW (8) gives 11 % 8 + 1 = 4, SE.
Direction opposite(Direction direction) { return Direction((int(direction) + 3) % 8 + 1); }

bool onMainChain(int cell) { return placeOf(cell).row == kMainChainRow; }

const char* cellName(int cell) { return cell >= 0 && cell <= kCells ? kNames[cell] : ""; }

}  // namespace chains
