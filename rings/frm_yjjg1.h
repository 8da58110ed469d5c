#pragma once

#include <array>

#include "controls/uc_butt_h.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"
#include "rings/ring_editors.h"

namespace rings {

// The ring window: a borderless, always-on-top strip that shows one of the four ring editors
// (chosen by ring kind and orientation), loads common skeletons into it, and writes its ring into
// the document as one group or one embedded picture.
class frmYJjg1 : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "frmYJjg1";

  frmYJjg1();
  ~frmYJjg1() override;

  forms::Frame Yjjg{this};
  forms::OptionButton Option1{&Yjjg};
  forms::OptionButton Option2{&Yjjg};
  forms::CheckBox Check1{&Yjjg};
  forms::Frame Frame3{&Yjjg};
  forms::Frame Frame1{&Yjjg};  // help
  forms::Image Image2{&Frame1};
  forms::Image Image3{&Frame1};
  controls::ucButtH ucButtons_H13{this};
  controls::ucButtH ucWord_YJjg{this};
  controls::ucButtH ucButtons_H5{this};
  controls::ucButtH ucButtons_H2{this};
  controls::ucButtH ucButtHqweq{this};
  controls::ucButtH ucButtH1{this};
  controls::ucButtH ucButtons_H1{this};
  forms::Frame Frame2{this};
  forms::CheckBox Check2{&Frame2};
  forms::Label Label3{&Frame2};
  forms::ComboBox Combo2{&Frame2};
  forms::Label Label4{&Frame2};
  forms::ComboBox Combo1{&Frame2};

  // The preset buttons 0-10.
  controls::ucButtH& ucButtH2(int index) { return *presets_[std::size_t(index)]; }
  // The editors UCtr01 to UCtr04; an empty slot for one not built yet.
  const RingEditorSlot& UCtr(int number) const { return editors_[std::size_t(number - 1)]; }
  // The editor the option buttons and "横放" choose, which is the one shown.
  int chosenEditor() const;

  // Handlers, named for their controls.
  void Option_Click();
  void ucButtH2_MouseDown(int index);
  void ucButtons_H5_MouseDown();
  void ucWord_YJjg_MouseDown();
  void ucButtons_H13_Click();
  void ucButtH1_MouseDown();
  void Frame1_Click();
  void Yjjg_DblClick();
  void ucButtons_H1_MouseDown();
  void ucButtons_H2_MouseDown();
  void ucButtHqweq_MouseDown();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void placeChoices();
  void placePresets();
  void placeButtons();
  void placeOptions();
  void dragOnLeftButton(int button);
  static void showRulers();

  std::array<RingEditorSlot, 4> editors_;
  std::array<controls::ucButtH*, 11> presets_{};
};

}  // namespace rings
