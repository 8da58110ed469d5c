#pragma once

#include <memory>

#include "platform/desktop/timer_service.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"

namespace shell {

// A transient notice: one line that the caller puts into `Label1` before it sizes, places and
// shows the window. The window unloads itself about two seconds after it was loaded; showing it
// again meanwhile does not make it stay longer.
class YMPB : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "YMPB";

  YMPB();

  forms::Label Label1{this};
  std::unique_ptr<desktop::Timer> Timer1;

 protected:
  void Form_Load() override;
  void Form_Unload() override;

 private:
  void Timer1_Timer();

  int ticks_ = 0;
};

}  // namespace shell
