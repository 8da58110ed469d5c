#include "chains/hide_check.h"

#include <gtest/gtest.h>

#include <random>

#include "chains/lattice_model.h"

namespace chains {
namespace {

// Each off-chain cell with its neighbour in each direction, N to NW (0: none), written out
// by hand from the lattice's numbering rather than computed.
struct Guarded {
  int cell;
  std::array<int, 8> neighbours;
};
constexpr Guarded kChecks[] = {
    {8, {15, 0, 0, 0, 7, 6, 9, 16}},     {9, {16, 15, 8, 7, 6, 5, 10, 17}},
    {10, {17, 16, 9, 6, 5, 4, 11, 18}},  {11, {18, 17, 10, 5, 4, 3, 12, 19}},
    {12, {19, 18, 11, 4, 3, 2, 13, 20}}, {13, {20, 19, 12, 3, 2, 1, 14, 21}},
    {14, {21, 20, 13, 2, 1, 0, 0, 0}},   {15, {0, 0, 0, 0, 8, 9, 16, 0}},
    {16, {0, 0, 15, 8, 9, 10, 17, 0}},   {17, {0, 0, 16, 9, 10, 11, 18, 0}},
    {18, {0, 0, 17, 10, 11, 12, 19, 0}}, {19, {0, 0, 18, 11, 12, 13, 20, 0}},
    {20, {0, 0, 19, 12, 13, 14, 21, 0}}, {21, {0, 0, 20, 13, 14, 0, 0, 0}},
    {22, {7, 0, 0, 0, 29, 30, 23, 6}},   {23, {6, 7, 22, 29, 30, 31, 24, 5}},
    {24, {5, 6, 23, 30, 31, 32, 25, 4}}, {25, {4, 5, 24, 31, 32, 33, 26, 3}},
    {26, {3, 4, 25, 32, 33, 34, 27, 2}}, {27, {2, 3, 26, 33, 34, 35, 28, 1}},
    {28, {1, 2, 27, 34, 35, 0, 0, 0}},   {29, {22, 0, 0, 0, 0, 0, 30, 23}},
    {30, {23, 22, 29, 0, 0, 0, 31, 24}}, {31, {24, 23, 30, 0, 0, 0, 32, 25}},
    {32, {25, 24, 31, 0, 0, 0, 33, 26}}, {33, {26, 25, 32, 0, 0, 0, 34, 27}},
    {34, {27, 26, 33, 0, 0, 0, 35, 28}}, {35, {28, 27, 34, 0, 0, 0, 0, 0}},
};
// The member of the neighbour in column N, NE, ... that points back: aa5, aa6, aa7, aa8, aa1,
// aa2, aa3, aa4.
constexpr Direction kPointingBack[] = {S, SW, W, NW, N, NE, E, SE};

// The reference answer: any neighbour's member pointing back is set.
bool linkedByTable(const LatticeModel& m, const Guarded& g) {
  for (int k = 0; k < 8; ++k)
    if (g.neighbours[std::size_t(k)] && m.bond(g.neighbours[std::size_t(k)], kPointingBack[k]))
      return true;
  return false;
}

// For every guarded cell: alone it is hidden and emptied; each neighbour's bond pointing back,
// of any order, keeps it; every other bond of the neighbours, and its own bonds, do not.
TEST(HideCheckTest, EachCheckReadsExactlyTheBondsPointingAtItsCell) {
  for (const Guarded& g : kChecks) {
    SCOPED_TRACE(g.cell);
    {
      LatticeModel m;
      m.show(g.cell);
      m.setBond(g.cell, E, 2);  // its own bond does not keep it
      m.text[std::size_t(g.cell)] = QStringLiteral("OH");
      HideIfUnlinked(m, g.cell);
      EXPECT_FALSE(m.isShown(g.cell));
      EXPECT_EQ(m.bond(g.cell, E), 0);
      EXPECT_TRUE(m.text[std::size_t(g.cell)].isEmpty());
    }
    for (int k = 0; k < 8; ++k) {
      const int neighbour = g.neighbours[std::size_t(k)];
      if (!neighbour) continue;
      for (const int order : {1, 2, 3}) {
        LatticeModel m;
        m.show(g.cell);
        m.setBond(neighbour, kPointingBack[k], order);
        HideIfUnlinked(m, g.cell);
        EXPECT_TRUE(m.isShown(g.cell)) << "kept by " << neighbour << " order " << order;
      }
      LatticeModel m;
      m.show(g.cell);
      for (const Direction d : kDirections)
        if (d != kPointingBack[k]) m.setBond(neighbour, d, 1);
      HideIfUnlinked(m, g.cell);
      EXPECT_FALSE(m.isShown(g.cell)) << "bonds of " << neighbour << " pointing elsewhere";
    }
  }
}

TEST(HideCheckTest, MainChainCellsHaveNoCheckAndHiddenCellsStayAsTheyAre) {
  for (int cell = 1; cell <= 7; ++cell) {
    LatticeModel m;
    HideIfUnlinked(m, cell);
    EXPECT_TRUE(m.isShown(cell)) << cell;
  }
  LatticeModel m;
  m.setBond(1, N);  // HxjS14 is hidden although HxjS1 points at it
  HideIfUnlinked(m, 14);
  EXPECT_FALSE(m.isShown(14));
  EXPECT_EQ(m.bond(1, N), 1);
}

// Random lattices: the check hides its cell exactly when the reference finds no bond pointing
// at it, and touches no other cell.
TEST(HideCheckTest, AgreesWithTheTableOnRandomLattices) {
  std::mt19937 random(20261213);
  std::uniform_int_distribution<int> order(0, 3);
  std::bernoulli_distribution sparse(0.12);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kChecks) - 1);
  for (int round = 0; round < 3000; ++round) {
    LatticeModel m;
    for (int n = 1; n <= kCells; ++n) {
      m.shown[std::size_t(n)] = onMainChain(n) || sparse(random) || sparse(random);
      for (const Direction d : kDirections)
        if (sparse(random)) m.setBond(n, d, order(random));
    }
    const Guarded& g = kChecks[pick(random)];
    const LatticeModel before = m;
    const bool wasShown = m.isShown(g.cell);
    HideIfUnlinked(m, g.cell);
    ASSERT_EQ(m.isShown(g.cell), wasShown && linkedByTable(before, g)) << "round " << round;
    for (int n = 1; n <= kCells; ++n) {
      if (n == g.cell) continue;
      ASSERT_EQ(m.shown[std::size_t(n)], before.shown[std::size_t(n)]) << n;
      ASSERT_EQ(m.bonds[std::size_t(n)], before.bonds[std::size_t(n)]) << n;
    }
  }
}

}  // namespace
}  // namespace chains
