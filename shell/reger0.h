#pragma once

#include "controls/uc_butt_h.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"

namespace shell {

// A notice below the tool bar: a message, a link to the program's web site and a close button.
// Clicking the link opens the site in the web browser and closes the notice; a right-click on
// the close button closes it too and stores 10 under "GuangGao_xinxi", the counter the tool bar
// starts from.
class reger0 : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "reger0";

  reger0();

  forms::Label Label1{this};  // the message
  forms::Label Label2{this};  // the link
  controls::ucButtH ucButtH1{this};

 protected:
  void Form_Load() override;

 private:
  void Label2_Click();
  void ucButtH1_MouseDown(int button);
};

}  // namespace shell
