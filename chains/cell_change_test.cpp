/*
 * Checks which neighbours a press on a lattice cell shows, focuses or hides, and what it leaves in
 * usedCells. Each test sets bonds in a LatticeModel, calls CellChanged() on it and compares the
 * outcome with values written out by hand. The first test bonds every direction, so the focus
 * moves reveal the order of the walk. The scenarios add bonds held before the press and bonds it
 * removes, where that order can decide which cells stay. The last test looks only at the record of
 * pressed cells.
 */
#include "chains/cell_change.h"

#include <gtest/gtest.h>

#include "chains/lattice_model.h"
#include "engine/qstring_printer.h"

using namespace Qt::StringLiterals;

namespace chains {
namespace {

// The walk of every cell, written out: directions in order, each with its neighbour.
struct Walk {
  int cell;
  std::vector<std::pair<Direction, int>> steps;
};
// Written out instead of taken from walkedDirections(), so that a wrong pattern cannot confirm
// itself. The row of 8 lacks S and SW because they lead to 7 and 6 on the main chain, and NE, E
// and SE because they leave the lattice. Cells 4 and 5 both have all eight neighbours but differ
// in order: NW comes second for 4 and last for 5.
const Walk kWalks[] = {
    {1, {{N, 14}, {NE, 13}, {E, 2}, {SE, 27}, {S, 28}}},
    {2, {{N, 13}, {NW, 14}, {NE, 12}, {E, 3}, {W, 1}, {SE, 26}, {S, 27}, {SW, 28}}},
    {3, {{N, 12}, {NW, 13}, {NE, 11}, {E, 4}, {W, 2}, {SE, 25}, {S, 26}, {SW, 27}}},
    {4, {{N, 11}, {NW, 12}, {NE, 10}, {E, 5}, {W, 3}, {SE, 24}, {S, 25}, {SW, 26}}},
    {5, {{N, 10}, {NE, 9}, {E, 6}, {W, 4}, {SE, 23}, {S, 24}, {SW, 25}, {NW, 11}}},
    {6, {{N, 9}, {NE, 8}, {E, 7}, {W, 5}, {SE, 22}, {S, 23}, {SW, 24}, {NW, 10}}},
    {7, {{N, 8}, {W, 6}, {S, 22}, {SW, 23}, {NW, 9}}},
    {8, {{N, 15}, {W, 9}, {NW, 16}}},
    {9, {{N, 16}, {NE, 15}, {E, 8}, {W, 10}, {NW, 17}}},
    {10, {{N, 17}, {NE, 16}, {E, 9}, {W, 11}, {NW, 18}}},
    {11, {{N, 18}, {NE, 17}, {E, 10}, {W, 12}, {NW, 19}}},
    {12, {{N, 19}, {NE, 18}, {E, 11}, {W, 13}, {NW, 20}}},
    {13, {{N, 20}, {NE, 19}, {E, 12}, {W, 14}, {NW, 21}}},
    {14, {{N, 21}, {NE, 20}, {E, 13}}},
    {15, {{S, 8}, {SW, 9}, {W, 16}}},
    {16, {{E, 15}, {SE, 8}, {S, 9}, {SW, 10}, {W, 17}}},
    {17, {{E, 16}, {SE, 9}, {S, 10}, {SW, 11}, {W, 18}}},
    {18, {{E, 17}, {SE, 10}, {S, 11}, {SW, 12}, {W, 19}}},
    {19, {{E, 18}, {SE, 11}, {S, 12}, {SW, 13}, {W, 20}}},
    {20, {{E, 19}, {SE, 12}, {S, 13}, {SW, 14}, {W, 21}}},
    {21, {{E, 20}, {SE, 13}, {S, 14}}},
    {22, {{S, 29}, {SW, 30}, {W, 23}}},
    {23, {{E, 22}, {SE, 29}, {S, 30}, {SW, 31}, {W, 24}}},
    {24, {{E, 23}, {SE, 30}, {S, 31}, {SW, 32}, {W, 25}}},
    {25, {{E, 24}, {SE, 31}, {S, 32}, {SW, 33}, {W, 26}}},
    {26, {{E, 25}, {SE, 32}, {S, 33}, {SW, 34}, {W, 27}}},
    {27, {{E, 26}, {SE, 33}, {S, 34}, {SW, 35}, {W, 28}}},
    {28, {{E, 27}, {SE, 34}, {S, 35}}},
    {29, {{N, 22}, {W, 30}, {NW, 23}}},
    {30, {{N, 23}, {NE, 22}, {E, 29}, {W, 31}, {NW, 24}}},
    {31, {{N, 24}, {NE, 23}, {E, 30}, {W, 32}, {NW, 25}}},
    {32, {{N, 25}, {NE, 24}, {E, 31}, {W, 33}, {NW, 26}}},
    {33, {{N, 26}, {NE, 25}, {E, 32}, {W, 34}, {NW, 27}}},
    {34, {{N, 27}, {NE, 26}, {E, 33}, {W, 35}, {NW, 28}}},
    {35, {{N, 28}, {NE, 27}, {E, 34}}},
};

// With every bond of a cell set, the focus visits exactly its walk's neighbours in the walk's
// order (HxjS21 shows them without the focus), and only off-chain neighbours come up.
TEST(CellChangeTest, EveryCellWalksItsDirectionsInItsOwnOrder) {
  for (const Walk& walk : kWalks) {
    SCOPED_TRACE(walk.cell);
    LatticeModel m;
    m.show(walk.cell);
    // All eight directions are bonded, even those the walk must skip. If an off-chain cell walked
    // toward the main chain, the neighbour there would turn up as an extra focus move.
    for (const Direction d : kDirections) m.setBond(walk.cell, d, 1);
    ChainWindowState state;
    CellChanged(m, state, walk.cell);
    QList<int> order, branches;
    for (const auto& [direction, neighbour] : walk.steps) {
      EXPECT_EQ(neighbourOf(walk.cell, direction), neighbour);
      order << neighbour;
      if (!onMainChain(neighbour)) branches << neighbour;
    }
    // The neighbours of 21 are 20, 13 and 14, all off the main chain, so it moves the focus
    // nowhere.
    EXPECT_EQ(m.focused, walk.cell == 21 ? QList<int>{} : order);
    // An off-chain cell was shown by the test itself, so it belongs among the shown ones too. The
    // expected list is sorted because it was gathered in walk order, while the model's list is
    // compared in rising order.
    if (!onMainChain(walk.cell)) branches << walk.cell;
    std::sort(branches.begin(), branches.end());
    EXPECT_EQ(m.shownBranches(), branches);
  }
}

// A bond as seen from `cell`. The same link seen from its other end is a different entry: {1, N}
// and {14, S} join the same two cells.
struct Bond {
  int cell;
  Direction direction;
  int order = 1;
};

struct Scenario {
  const char* name;
  std::vector<Bond> before;      // bonds held before the press
  std::vector<int> shownBefore;  // off-chain cells shown before the press
  int pressed;
  std::vector<Bond> press;      // what the press leaves on the pressed cell (order 0: removed)
  std::vector<int> shownAfter;  // off-chain cells shown afterwards
  QList<int> focused;           // focus moves, in order
};

// Only bonds that lead to a branch keep it; its own do not. In "the order of the walk decides", 1
// drops its bond to 14 and checks 14 first: 13 still bonds west to it, so it stays. Then 13 is
// checked, nothing leads there, and it is hidden. In "chained removal" the bond runs from 14 to 13
// instead: 14 goes first and loses its bonds, so 13 goes too. In "no sweep" 21 stays although 14
// is gone, because 21 is no neighbour of 1.
const Scenario kScenarios[] = {
    {"north and east: the focus ends east", {}, {}, 1, {{1, N}, {1, E}}, {14}, {14, 2}},
    {"north and south-west: the last bonded keeps the focus",
     {},
     {},
     2,
     {{2, N}, {2, SW}},
     {13, 28},
     {13, 28}},
    {"the top corner shows without the focus", {}, {21}, 21, {{21, E}}, {20, 21}, {}},
    {"a branch's bond toward the main chain is not looked at",
     {{1, N}},
     {14},
     14,
     {{14, S}},
     {14},
     {}},
    {"the right end bonded west focuses its neighbour", {}, {}, 7, {{7, W}}, {}, {6}},
    {"bonds off the lattice change nothing", {}, {}, 7, {{7, NE}, {7, E}, {7, SE}}, {}, {}},
    {"off the top edge", {}, {15}, 15, {{15, N}, {15, NE}, {15, E}}, {15}, {}},
    {"removing the only bond hides and empties the branch",
     {{1, N}, {14, NE, 2}},
     {14, 20},
     1,
     {{1, N, 0}},
     {20},
     {}},
    {"another bond keeps the branch",
     {{1, N}, {13, W}, {2, N}},
     {13, 14},
     1,
     {{1, N, 0}},
     {13, 14},
     {}},
    {"the order of the walk decides: the branch kept, then its keeper hidden",
     {{1, N}, {13, W}},
     {13, 14},
     1,
     {{1, N, 0}},
     {14},
     {}},
    {"a diagonal from the main chain keeps its branch",
     {{7, S}, {6, SE}},
     {22},
     7,
     {{7, S, 0}},
     {22},
     {}},
    {"chained removal within the pass", {{1, N}, {14, E}}, {13, 14}, 1, {{1, N, 0}}, {}, {}},
    {"no sweep beyond the pass", {{1, N}, {14, N}}, {14, 21}, 1, {{1, N, 0}}, {21}, {}},
    {"a double and a triple bond show as a single does",
     {},
     {},
     4,
     {{4, N, 2}, {4, S, 3}},
     {11, 25},
     {11, 25}},
};

TEST(CellChangeTest, Scenarios) {
  for (const Scenario& s : kScenarios) {
    SCOPED_TRACE(s.name);
    LatticeModel m;
    for (const Bond& b : s.before) m.setBond(b.cell, b.direction, b.order);
    for (const int n : s.shownBefore) m.show(n);
    // These come after the held bonds so that an order of 0 overwrites one: {1, N, 0} removes the
    // {1, N} set above.
    for (const Bond& b : s.press) m.setBond(b.cell, b.direction, b.order);
    ChainWindowState state;
    CellChanged(m, state, s.pressed);
    // The model's list is compared element by element, so shownAfter must be written in rising
    // order.
    std::vector<int> shown(s.shownAfter);
    EXPECT_EQ(m.shownBranches(), QList<int>(shown.begin(), shown.end()));
    EXPECT_EQ(m.focused, s.focused);
    // The main chain stays shown whatever is pressed, since the hide check is run for off-chain
    // neighbours only.
    for (int n = 1; n <= 7; ++n) EXPECT_TRUE(m.isShown(n)) << n;
    for (int n = 8; n <= kCells; ++n)
      if (!m.isShown(n)) {
        // A hidden cell must hold no bonds, or it would go on keeping its neighbours. In "removing
        // the only bond" the double bond of 14 toward 20 has to be gone with 14.
        EXPECT_EQ(m.bonds[std::size_t(n)], (std::array<int, 8>{})) << n;
      }
    // The state is new for each scenario, so the pressed cell's name lands in the first slot used,
    // which is 1.
    EXPECT_EQ(state.usedCells[std::size_t(1)], QString::fromLatin1(cellName(s.pressed)));
  }
}

// Each cell's name once, in the order of its first press, whatever the press did; slot 0 and
// the slots after the last name stay empty.
TEST(CellChangeTest, UsedCellsHoldEachCellOnceInOrderOfFirstPress) {
  LatticeModel m;
  ChainWindowState state;
  CellChanged(m, state, 1);
  // This bond leads to the main chain and is not walked, yet the press of 14 must still be
  // recorded.
  m.setBond(14, S);
  CellChanged(m, state, 14);
  CellChanged(m, state, 1);
  EXPECT_EQ(state.usedCells[1], u"HxjS1"_s);
  EXPECT_EQ(state.usedCells[2], u"HxjS14"_s);
  EXPECT_TRUE(state.usedCells[3].isEmpty());

  ChainWindowState all;
  // The downward round fills the slots, and the upward round must add nothing. With 35 cells, slot
  // 1 holds cell 35 and slot 35 holds cell 1, which is kCells + 1 - slot.
  for (int n = kCells; n >= 1; --n) CellChanged(m, all, n);
  for (int n = 1; n <= kCells; ++n) CellChanged(m, all, n);
  EXPECT_TRUE(all.usedCells[0].isEmpty());
  for (int slot = 1; slot <= kCells; ++slot)
    EXPECT_EQ(all.usedCells[std::size_t(slot)], QString::fromLatin1(cellName(kCells + 1 - slot)));

  // Slot 2 held HxjS34 until now, so finding it empty shows that the old names are cleared and not
  // merely written over from slot 1 on.
  clearUsedCells(all);
  CellChanged(m, all, 9);
  EXPECT_EQ(all.usedCells[1], u"HxjS9"_s);
  EXPECT_TRUE(all.usedCells[2].isEmpty());
}

}  // namespace
}  // namespace chains
