#pragma once

#include <optional>

namespace drop {

// A text box's place and size on the page, in points, as the word processor
// reports them.
struct BoxPlace {
  double top = 0;
  double left = 0;
  double width = 0;
  double height = 0;
};

// The box that newly placed boxes attach to. Until a box has been placed or
// chosen there is none: a box at the top of the page is a real reference, and
// nothing snaps to an empty rectangle at the page corner.
struct SnapReference {
  bool present = false;
  BoxPlace box;
  // Centre attaching keeps this box until another one is chosen.
  bool fixed = false;
};

enum class SnapMode {
  Default,  // each new box attaches to the one placed before it
  Centre,   // new boxes attach around one fixed box
};

// Where attaching moves a new box: the coordinates that snapped.
struct Snap {
  std::optional<double> top;
  std::optional<double> left;
};

// Attaches a box just placed at `placed` to the reference: its top to the
// reference's top, above it or below it, and its left to the reference's left,
// before it or after it, whichever comes first within `range` points. The
// placed box is taken in whole points (rounded down).
Snap attachBox(const SnapReference& reference, SnapMode mode, int range, const BoxPlace& placed);

// The reference once a box has been placed at `placed` (after attaching):
// default attaching moves on to that box; centre attaching takes it only when
// no box is fixed yet, and then fixes it.
SnapReference referenceAfter(const SnapReference& reference, SnapMode mode, const BoxPlace& placed);

}  // namespace drop
