#pragma once

#include "platform/forms/check_box.h"

namespace input {

// A check box whose caption wraps onto more lines when it is wider than the box, as a narrow
// check box's caption does in the windows' design; the caption stays one text.
class WrappedCheckBox : public forms::CheckBox {
 public:
  using forms::CheckBox::CheckBox;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace input
