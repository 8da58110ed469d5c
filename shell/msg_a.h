#pragma once

#include <vector>

#include "controls/uc_butt_h.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"
#include "platform/word/api/application.h"

namespace shell {

// A stand-alone repair tool for the shapes of the word processor's active document: hidden
// shapes, and shape names that clash with the names the program gives new shapes. "修正" scans
// the document, naming every shape by its position and copying the hidden ones to the
// clipboard; "确定" then deletes those hidden shapes, or renames every shape by its position
// under a prefix of its own.
class MsgA : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "MsgA";

  MsgA();

  forms::Frame Frame3{this};  // the frames before the controls they hold, which go first
  forms::Frame Frame1{&Frame3};
  forms::Label Label1{&Frame1};
  controls::ucButtH ucButtH2{&Frame1};
  controls::ucButtH ucButtH1{&Frame1};
  forms::Frame Frame2{&Frame3};
  forms::OptionButton Option1{&Frame2};
  forms::OptionButton Option2{&Frame2};
  forms::Label Label2{&Frame2};
  controls::ucButtH ucButtH3{&Frame2};
  controls::ucButtH ucButtH4{&Frame2};

 protected:
  void Form_Load() override;

 private:
  void ucButtH2_MouseDown();
  void ucButtH3_MouseDown();
  void Frame2_Click();
  void Frame_MouseMove(int button);

  // The hidden shapes the last scan found and copied: what "删除不正确的隐藏图形" deletes.
  std::vector<word::Shape> hidden_;
};

}  // namespace shell
