#pragma once

#include "controls/uc_butt_h.h"
#include "platform/forms/check_box.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/multi_line_text_box.h"
#include "platform/forms/option_button.h"

namespace shell {

// The program's message window: a long text with one button, shown modally by whoever filled
// `Label1`; or, shown by the tool bar, the question what happens to the word processor's window
// when the bar goes to the tray, and whether to ask again. It unloads itself when its button is
// clicked, so every use starts from the window's defaults.
class MsgB : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "MsgB";

  MsgB();

  // Shows the minimize choice: the stored choice marked, the options and "ask again" box
  // visible, the window modeless.
  void showMinimizeChoice();

  forms::MultiLineTextBox Label1{this};
  controls::ucButtH Command1{this};
  forms::Frame Frame1{this};  // before the controls it holds, which go first
  forms::ControlArray<forms::OptionButton> Opt;
  forms::CheckBox Check2{&Frame1};

 protected:
  void Form_Load() override;

 private:
  void Opt_Click(int index);
  void Check2_Click();
  void Command1_Click();
};

}  // namespace shell
