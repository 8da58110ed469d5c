#pragma once

#include "controls/uc_butt_h.h"
#include "platform/forms/check_box.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"
#include "platform/forms/text_box.h"
#include "platform/word/api/application.h"

namespace examtools {

// The add-in's options, held in memory while it runs (1 = on).
struct AddinOptions {
  int StartWithWord = 0;          // "Load_hx"
  int LoadTemplatesWithWord = 0;  // "Load_mb"
  int AddDatedHeader = 0;         // "Load_ym"
};
AddinOptions& addinOptions();

// The text of the dated header before its date, unless the user stored another as "ym_c".
QString defaultHeaderText();

// The add-in's answer-marking and options dialog. The marking choices are kept and stored the
// moment they are made; the three options and the header text only by OK. A refused or failed
// colour choice shows the hint panel in place of the main one.
class Setwx : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "Setwx";

  explicit Setwx(std::function<word::Application()> word);

  forms::TextBox Text1{this};
  forms::Frame Frame4{this};  // the main panel
  forms::Frame Frame6{&Frame4};
  forms::CheckBox Check1{&Frame6};
  forms::CheckBox Check4{&Frame6};
  forms::CheckBox Check5{&Frame6};
  controls::ucButtH Command3{&Frame6};
  controls::ucButtH Command4{&Frame6};
  forms::Frame Frame1{&Frame4};
  forms::OptionButton Option1{&Frame1};
  forms::OptionButton Option2{&Frame1};
  forms::Label Label9{&Frame1};
  forms::Label Label1{&Frame1};
  controls::ucButtH Command1{&Frame1};
  forms::Label Label2{&Frame1};
  forms::Label Label3{&Frame1};
  forms::Label Label10{&Frame1};
  forms::Label Label11{&Frame1};
  forms::Frame Frame2{&Frame4};
  forms::CheckBox Check2{&Frame2};
  forms::OptionButton Option3{&Frame2};
  forms::OptionButton Option4{&Frame2};
  forms::CheckBox Check3{&Frame2};
  forms::Frame Frame3{&Frame2};
  forms::Label Label7{&Frame3};
  forms::Label Label4{&Frame3};
  forms::Label Label5{&Frame3};
  forms::Label Label6{&Frame3};
  forms::Frame Frame5{this};  // the hint panel
  forms::Label Tishi{&Frame5};
  controls::ucButtH Command2{&Frame5};

  void Label1_Click();
  void Label4_Click() { takeCompatible(Label4, 1); }
  void Label5_Click() { takeCompatible(Label5, 2); }
  void Label6_Click() { takeCompatible(Label6, 3); }
  void Command1_Click();
  void Option3_Click() { showHiddenAnswers(); }
  void Option4_Click() { showHiddenAnswers(); }
  void Command2_Click();
  void Command3_Click();
  void Command4_Click() { Unload(); }
  // Public: the add-in, which has no window registry, loads its own dialog.
  void Form_Load() override;

 private:
  void showHint(const QString& text);
  void takeCompatible(forms::Label& swatch, int number);
  void showHiddenAnswers();

  std::function<word::Application()> word_;
};

}  // namespace examtools
