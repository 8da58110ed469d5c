#pragma once

#include "platform/forms/check_box.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"

namespace shell {

// The answer-marking dialog: the colour answers are marked in (`Label1`, picked in the colour
// dialog), three more colours also taken for answers (`Label4` to `Label6`, each taken from the
// text selected in the word processor), and whether hidden answers stay visible on screen. Each
// change is stored at once and reaches the exam commands through the shared state.
class Setwxtool : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "Setwxtool";

  Setwxtool();

  forms::Frame Frame1{this};  // "答案标记"; frames before the controls they hold
  forms::OptionButton Option1{&Frame1};
  forms::OptionButton Option2{&Frame1};
  forms::Label Label1{&Frame1};
  forms::CheckBox Check2{this};
  forms::Frame Frame2{this};  // "隐藏答案"
  forms::OptionButton Option3{&Frame2};
  forms::OptionButton Option4{&Frame2};
  forms::CheckBox Check1{this};
  forms::Frame Frame3{this};  // "提取其它试题标记颜色"
  forms::Label Label4{&Frame3};
  forms::Label Label5{&Frame3};
  forms::Label Label6{&Frame3};

 protected:
  void Form_Load() override;

 private:
  void Label1_Click();
  void Label4_Click() { takeSelectionColor(Label4, 1); }
  void Label5_Click() { takeSelectionColor(Label5, 2); }
  void Label6_Click() { takeSelectionColor(Label6, 3); }
  // Makes the colour of the word processor's selected text compatible colour `number` (1-3).
  void takeSelectionColor(forms::Label& swatch, int number);
  void Option3_Click();
  void Option4_Click();
  // Stores whether hidden answers stay visible and shows or hides hidden text in the word
  // processor accordingly.
  void showHiddenAnswers(bool shown);
};

}  // namespace shell
