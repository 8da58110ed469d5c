#pragma once

#include "shell/palette_frame.h"

namespace shell {

// The math-formula palette: picture i runs formula command i + 1.
class Form2 : public PaletteFrame {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "Form2";

  Form2();

  forms::ControlArray<forms::Image> btPic;

 private:
  void btPic_Click(int index);
};

}  // namespace shell
