#pragma once

#include <QString>
#include <array>

#include "rings/uc_hx1.h"

namespace rings {

// What one stub writer reads: its bond order, the orders of the six ring sides and their boxes
// from the current write, and its cell's text.
struct StubInput {
  int order = 0;
  std::array<int, 6> sideOrders{};
  std::array<SideBox, 6> sideBoxes{};
  QString text;
};

// The names the stub writers leave behind: the first stroke and the label of the stub written
// last (empty when it had none).
struct StubNames {
  QString bondName;
  QString labelName;
};

// The two ring sides (1-6) that meet at stub k's vertex, in the order the writer tries them.
std::array<int, 2> stubSides(int k);
// The stroke entry of stub k.
QString stubEntry(int k);

// Writes stub k (1-14) of the upright carbon ring at the selection: its order's strokes placed
// from the box of the first side at its vertex that has a bond, else of the second, each named
// at once; then, with text, the label beside the stub, after which the selection is collapsed at
// the first stroke. A stub of no order, or with neither side set, draws nothing. Returns the
// number of shapes drawn; a failure of the word processor goes on to the caller, and leaves no
// shape under an entry's name.
int WriteCarbonStub(int k, const StubInput& in, StubNames& names);

}  // namespace rings
