#pragma once

#include "shell/hover_panel.h"

namespace shell {

// The hover panel beside the tool bar's resource-library button: the exam-paper and the
// math-formula palettes.
class TkButn : public HoverPanel {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "TkButn";

  TkButn();

  controls::ucButtH ucButtH1{this};
  controls::ucButtH ucButtH2{this};
};

}  // namespace shell
