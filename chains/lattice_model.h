#pragma once

#include <QList>
#include <QString>
#include <array>

#include "chains/lattice_cells.h"

namespace chains {

// The lattice's cells as plain data: the main chain shown, the rest hidden, no bonds. Hiding a
// cell empties it, as the real cells do; every focus move is kept in order.
struct LatticeModel : LatticeCells {
  LatticeModel() {
    for (int n = 1; n <= kCells; ++n) shown[std::size_t(n)] = onMainChain(n);
  }

  int bond(int cell, Direction d) const override { return bonds[std::size_t(cell)][d - 1]; }
  bool isShown(int cell) const override { return shown[std::size_t(cell)]; }
  void show(int cell) override { shown[std::size_t(cell)] = true; }
  void hide(int cell) override {
    shown[std::size_t(cell)] = false;
    bonds[std::size_t(cell)].fill(0);
    text[std::size_t(cell)].clear();
  }
  void focus(int cell) override { focused << cell; }

  void setBond(int cell, Direction d, int order = 1) { bonds[std::size_t(cell)][d - 1] = order; }
  QList<int> shownBranches() const {
    QList<int> numbers;
    for (int n = 8; n <= kCells; ++n)
      if (shown[std::size_t(n)]) numbers << n;
    return numbers;
  }

  std::array<std::array<int, 8>, kCells + 1> bonds{};
  std::array<bool, kCells + 1> shown{};
  std::array<QString, kCells + 1> text;
  QList<int> focused;
};

}  // namespace chains
