#pragma once

#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"

namespace chains {

// The panel the chain and ring windows share for how a structure goes in: as one embedded
// picture or as a group, and the labels' font and size.
struct InsertOptionControls {
  forms::Frame& frame;
  forms::CheckBox& embedded;
  forms::Label& fontCaption;
  forms::Label& sizeCaption;
  forms::ComboBox& fonts;
  forms::ComboBox& sizes;
};

// Lays the panel out at its place in the window, on the window's colour. The font is chosen
// from its list; the size too, unless `sizeTyped`.
void PlaceInsertOptions(const InsertOptionControls& c, forms::ColorRef back, bool sizeTyped);

}  // namespace chains
