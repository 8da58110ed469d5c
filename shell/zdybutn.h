#pragma once

#include "shell/hover_panel.h"

namespace shell {

// A hover panel with a single button for the user's own resources. Nothing shows it, and its
// button opens nothing.
class Zdybutn : public HoverPanel {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "Zdybutn";

  Zdybutn();

  controls::ucButtH ucButtH1{this};
};

}  // namespace shell
