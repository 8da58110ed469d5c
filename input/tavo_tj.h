#pragma once

#include "controls/uc_butt_h.h"
#include "engine/condition_sign.h"
#include "input/line_box.h"
#include "input/wrapped_check_box.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"
#include "platform/forms/text_box.h"

namespace input {

// The reaction-condition window: the user types or picks a condition to stand above a sign and
// one to stand below it, and chooses the sign (equals, reversible or arrow). "W" writes the
// sign with its texts into the document at the caret; the button beside it puts the condition
// into the input line in its bracket notation instead. A preview shows the texts over a picture
// of the sign, and a check box chooses whether signs are set in as pictures or as drawings, for
// this window and the input line alike. The window stays open until the user closes it.
class tavoTJ : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "tavoTJ";

  tavoTJ();

  forms::Frame Fytj{this};
  forms::TextBox Text1{&Fytj};
  forms::OptionButton optH1{&Fytj};
  forms::OptionButton optH2{&Fytj};
  forms::OptionButton optH3{&Fytj};
  forms::TextBox Text2{&Fytj};
  forms::ComboBox Combo1{&Fytj};
  forms::ComboBox Combo2{&Fytj};
  WrappedCheckBox Check1{&Fytj};
  controls::ucButtH ucButtH2{&Fytj};
  controls::ucButtH ucButtH1{&Fytj};
  controls::ucButtH Command2{&Fytj};
  controls::ucButtH Command1{&Fytj};
  forms::Frame Frame2{&Fytj};
  forms::Image imgD{&Frame2};
  forms::Image imgN{&Frame2};
  forms::Image imgY{&Frame2};
  forms::Label Label1{&Frame2};
  forms::Label Label2{&Frame2};

  // The sign the options choose.
  engine::ConditionSignKind signKind() const;

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void Check1_Click();
  void Combo1_Click();
  void Combo2_Click();
  void Text_KeyPress(LineBox& box, int& keyAscii);
  void Text1_Change();
  void Text2_Change();
  void updatePreview(const forms::TextBox& changed);
  void showSignPicture(const forms::OptionButton& option);
  void ucButtH2_MouseDown();
  void Fytj_MouseMove(int button);
  void Command2_MouseDown();
  void Command1_Click();

  LineBox upperBox_{Text1};
  LineBox lowerBox_{Text2};
};

}  // namespace input
