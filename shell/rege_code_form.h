#pragma once

#include <memory>

#include "platform/desktop/timer_service.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"

namespace shell {

// The closing window the exit leaves on screen: it says the program is closing and ends the
// program at the second tick of its timer, once the word processor has had a moment to take
// the exit in.
class RegeCodeForm : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "RegeCodeForm";

  RegeCodeForm();

  forms::Frame Frame1{this};  // before the picture it holds, which goes first
  forms::Image Image1{&Frame1};
  forms::Label Label1{this};

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Timer1_Timer();

  std::unique_ptr<desktop::Timer> Timer1;
  int ticks_ = 0;
};

}  // namespace shell
