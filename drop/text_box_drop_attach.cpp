/*
 * Finds where a placed box snaps to a reference box, and which box is the reference next. Top and
 * left are matched independently, and on each axis the first candidate in range wins. The place
 * after snapping goes to referenceAfter, whose result serves the next attachBox.
 */
#include "drop/text_box_drop_attach.h"

#include <cmath>

namespace drop {

namespace {

bool within(double a, double b, int range) { return b - range <= a && a <= b + range; }

}  // namespace

Snap attachBox(const SnapReference& reference, SnapMode mode, int range, const BoxPlace& placed) {
  Snap snap;
  if (!reference.present) return snap;
  const BoxPlace& ref = reference.box;
  // Whole points serve the comparisons and the new box's size; the reference's exact place goes
  // into the result.
  const double t = std::floor(placed.top);
  const double l = std::floor(placed.left);
  const double h = std::floor(placed.height);
  const double w = std::floor(placed.width);

  if (within(t, std::floor(ref.top), range)) {
    snap.top = ref.top;
  } else if (within(t, std::floor(ref.top) - h, range)) {
    // With reference top 100 and new height 20, 80 less the gap gives 79.65.
    snap.top = ref.top - h - 0.35;
  } else if (within(t, std::floor(ref.top + ref.height), range)) {
    snap.top = ref.top + ref.height;
  }

  if (within(l, std::floor(ref.left), range)) {
    snap.left = ref.left;
  } else if (within(l, std::floor(ref.left) - w, range)) {
    // The two modes leave a slightly different gap before the reference.
    snap.left = ref.left - w - (mode == SnapMode::Centre ? 0.25 : 0.3);
  } else if (within(l, std::floor(ref.left + ref.width), range)) {
    snap.left = ref.left + ref.width;
  }
  return snap;
}

SnapReference referenceAfter(const SnapReference& reference, SnapMode mode,
                             const BoxPlace& placed) {
  if (mode == SnapMode::Centre && reference.fixed) return reference;
  // The copy carries `fixed` over unchanged under default attaching.
  SnapReference next = reference;
  next.present = true;
  next.box = placed;
  if (mode == SnapMode::Centre) next.fixed = true;
  return next;
}

}  // namespace drop
