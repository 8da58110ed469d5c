#pragma once

#include "platform/forms/form.h"
#include "platform/forms/frame.h"

namespace shell {

// The program's main window: the always-on-top bar the tool windows are opened from. It hides
// rather than closes and lives until the program ends. Dragged by its frame, it keeps its place
// in the settings.
class Tools : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "Tools";

  Tools();

  forms::Frame Frame1{this};

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void Frame1_MouseMove(int button);
  // Where the bar was last placed, in twips.
  int left_ = 0;
  int top_ = 0;
};

}  // namespace shell
