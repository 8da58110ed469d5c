#pragma once

#include "shell/hover_panel.h"

namespace shell {

// The hover panel beside the tool bar's chain-structure button: the ring and building-block
// input windows.
class YjButn : public HoverPanel {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "YjButn";

  YjButn();

  controls::ucButtH ucButtH1{this};
  controls::ucButtH ucButtH2{this};
};

}  // namespace shell
