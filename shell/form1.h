#pragma once

#include "shell/palette_frame.h"

namespace shell {

// The exam-paper palette: picture i runs exam command i + 1. Its load also reads the answer
// marking the exam commands use into the shared state.
class Form1 : public PaletteFrame {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "Form1";

  Form1();

  forms::ControlArray<forms::Image> tTPic;

 protected:
  void Form_Load() override;

 private:
  void tTPic_Click(int index);
};

}  // namespace shell
