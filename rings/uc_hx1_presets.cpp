// The upright carbon ring's common skeletons and its bond reset.
#include "engine/shared_state.h"
#include "rings/carbon_skeletons.h"
#include "rings/editor_controls.h"
#include "rings/uc_hx1.h"

namespace rings {
// An index outside the table changes nothing. Otherwise all eight orders are set, zeros included,
// so no bond of the previous skeleton remains.
void ucHx1::ucYX_(int i) {
  if (i < 0 || i >= int(kCarbonSkeletons.size())) return;
  const Skeleton& k = kCarbonSkeletons[std::size_t(i)];
  for (int n = 1; n <= 6; ++n) SetBondOrder(ucLabelH(n), k.orders[n - 1]);
  SetBondOrder(ucLabelHXJ3(31), k.orders[6]);
  SetBondOrder(ucLabelHXJ3(32), k.orders[7]);
  // circleRequested compares with exactly -1.
  engine::shared().CircleFlagHx1 = k.circle ? -1 : 0;
  ucYX1.setVisible(k.circle);
}

void ucHx1::Cletxt() {
  for (int k = 1; k <= 14; ++k) ucLabelHX(k).Fr();
  ucLabelHXJ3(31).Fr();
  ucLabelHXJ3(32).Fr();
  // Fr1 leaves a toggle at order 1, where Fr leaves it at 0.
  for (int n = 1; n <= 6; ++n) ucLabelH(n).Fr1();
  ucYX1.setVisible(false);
  engine::shared().CircleFlagHx1 = 0;
}

}  // namespace rings
