#pragma once

#include "drop/text_box_drop_hooks.h"

namespace palettes {

// The block-diagram tool's attach and size options as the placement cursor reaches them; each
// call loads the tool when it is not loaded.
class KttOptions : public drop::BlockDiagramOptions {
 public:
  bool noAttaching() override;
  void enableSameSize() override;
  void chooseDefaultAttaching() override;
  void chooseCentreAttaching() override;
};

}  // namespace palettes
