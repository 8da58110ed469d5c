#pragma once

#include "drop/drop_hooks.h"

namespace palettes {

// The building-block palette's group cell as the group drop window reads it at each click: the
// cell of the palette loaded at that moment, empty with no bonds while none is.
class PaletteGroupCell : public drop::AtomCell {
 public:
  QString text() const override;
  std::array<int, 8> bonds() const override;
};

}  // namespace palettes
