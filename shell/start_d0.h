#pragma once

#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"

namespace shell {

// The start window: a translucent splash while the program attaches to the word processor or
// starts it, gives it the program's caption, loads the two templates into it, and brings up the
// start dialog and the (hidden) tool bar; then it unloads itself. A second copy of the program
// only brings the running word processor to the front and ends.
class startD0 : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "startD0";

  explicit startD0(bool anotherCopyRuns);

  forms::Frame Frame1{this};  // before the picture it holds, which goes first
  forms::Image Image1{&Frame1};

 protected:
  void Form_Load() override;

 private:
  void bringRunningWordToFront();

  bool anotherCopyRuns_;
};

}  // namespace shell
