/*
 * Keeps the single window state and maintains its ordered list of used cells.
 */
#include "chains/chain_state.h"

namespace chains {

ChainWindowState& chainWindowState() {
  static ChainWindowState state;
  return state;
}

void recordUsedCell(ChainWindowState& state, const QString& name) {
  for (int slot = 1; slot <= kCells; ++slot) {
    QString& held = state.usedCells[std::size_t(slot)];
    if (held == name) return;
    // Filled slots have no gaps, so the first empty one proves the name is absent.
    if (held.isEmpty()) {
      held = name;
      return;
    }
  }
}

void clearUsedCells(ChainWindowState& state) {
  for (int slot = 1; slot <= kCells; ++slot) state.usedCells[std::size_t(slot)].clear();
}

}  // namespace chains
