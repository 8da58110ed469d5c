#pragma once

#include "controls/bond_toggle.h"
#include "platform/forms/twips.h"

namespace rings {

// Sets a ring editor's bond toggle to an order: 0 none, 1 single, 2 double.
inline void SetBondOrder(controls::BondToggle& toggle, int order) {
  if (order == 0) toggle.Fr();
  if (order == 1) toggle.Fr1();
  if (order == 2) toggle.Fr2();
}

// Places a control of a ring editor at its place in twips.
template <class Widget>
void PlaceTwips(Widget& w, int left, int top, int width, int height) {
  w.setGeometry(forms::twipsToPixelsX(left), forms::twipsToPixelsY(top),
                forms::twipsToPixelsX(width), forms::twipsToPixelsY(height));
}

}  // namespace rings
