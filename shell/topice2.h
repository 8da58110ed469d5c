#pragma once

#include <memory>

#include "platform/desktop/timer_service.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/multi_line_text_box.h"
#include "platform/forms/text_box.h"

namespace shell {

// The input-format tip: shown above the input window while a bracketed construct is typed in
// its line, it lists the input formats and the accelerator keys. It follows the input window up
// and down (not sideways) and unloads itself when that window is hidden or its picture is
// clicked.
class Topice2 : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "Topice2";

  Topice2();

  forms::MultiLineTextBox Text1{this};
  forms::TextBox Text2{this};
  forms::Image Picture1{this};
  std::unique_ptr<desktop::Timer> Timer1;

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload() override;

 private:
  void Timer1_Timer();
  void Picture1_Click();
};

}  // namespace shell
