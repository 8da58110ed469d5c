#pragma once

#include <QPushButton>
#include <memory>

#include "controls/uc_butt_h.h"
#include "platform/desktop/timer_service.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/text_box.h"
#include "shell/addin_registration.h"

namespace shell {

// The settings dialog. Opening it fills every control from the settings and the shared state and
// changes neither; the look of the input line, the way of stacking indexes and the recent-file
// count are stored as soon as the user changes them, the rest by OK. It also resets all the
// program's settings, and registers or unregisters the word processor's add-in.
class SetWx : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "SetWx";

  SetWx();

  // Frames go before the controls they hold, which go first.
  forms::Frame Frame1{this};  // 提示窗口
  forms::CheckBox Check1{&Frame1};
  forms::CheckBox Check2{&Frame1};
  forms::CheckBox Check3{&Frame1};
  forms::CheckBox Check4{&Frame1};

  forms::Frame Frame2{this};  // 滚动速度
  forms::OptionButton Option1{&Frame2};
  forms::OptionButton Option2{&Frame2};
  forms::OptionButton Option3{&Frame2};
  forms::Frame Frame5{&Frame2};
  forms::Label Label1{&Frame5};

  forms::Frame Frame3{this};  // 输入规则
  forms::CheckBox Check8{&Frame3};
  forms::CheckBox Check9{&Frame3};

  forms::Frame Frame4{this};     // 输入窗口
  forms::Frame Frame6{&Frame4};  // 输入框样式
  forms::TextBox Text1{&Frame6};
  forms::CheckBox Check11{&Frame6};
  forms::OptionButton Option4{&Frame6};
  forms::Label Label2{&Frame6};
  forms::Label Label4{&Frame6};
  forms::Label Label3{&Frame6};
  forms::Label Label5{&Frame6};
  forms::Frame Frame7{&Frame4};  // 输入框文字
  forms::CheckBox Check12{&Frame7};
  forms::ComboBox Combo1{&Frame7};
  forms::ComboBox Combo2{&Frame7};

  forms::Frame Frame8{this};  // 大小写规则
  forms::CheckBox Check19{&Frame8};

  forms::Frame Frame9{this};  // 上下标共存时的处理选择
  forms::OptionButton Option9{&Frame9};
  forms::OptionButton Option5{&Frame9};
  forms::Image Image1{&Frame9};  // Option5's sample
  forms::Label Label6{&Frame9};  // the rest of Option5's caption
  forms::OptionButton Option6{&Frame9};
  forms::Image Image2{&Frame9};  // Option6's sample
  forms::Label Label7{&Frame9};  // the rest of Option6's caption

  forms::Frame Frame10{this};  // 角标选项
  forms::CheckBox Check15{&Frame10};
  forms::CheckBox Check16{&Frame10};
  forms::CheckBox Check17{&Frame10};

  forms::Frame Frame11{this};  // 反应条件设置
  forms::CheckBox Check18{&Frame11};
  QPushButton Command3{&Frame11};

  forms::Frame Frame12{this};  // 杂项
  forms::CheckBox Check5{&Frame12};
  forms::CheckBox Check6{&Frame12};
  forms::CheckBox Check7{&Frame12};
  forms::CheckBox Check10{&Frame12};
  forms::CheckBox Check13{&Frame12};
  forms::TextBox zuTx10{&Frame12};
  forms::VScrollBar VScroll1{&Frame12};
  forms::CheckBox Check14{&Frame12};

  forms::Frame Frame13{this};  // Lumo工具
  QPushButton Command4{&Frame13};
  QPushButton Command5{&Frame13};

  controls::ucButtH Command1{this};
  controls::ucButtH Command2{this};

  // The speed preview's timer.
  desktop::Timer& Timer1() { return *timer1_; }

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void layOut();
  void connectHandlers();
  void fillControls();

  void SpeedOption_Click(int intervalMs);
  void Timer1_Timer();
  void Check11_Click();
  void Label4_MouseDown();
  void Label5_MouseDown();
  enum class LineColor { Text, Background };
  void pickLineColor(LineColor which);
  void Option4_Click();
  void IndexOption_Click(int mode);
  void VScroll1_Change();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void changeAddIn(AddInAction action);

  std::unique_ptr<desktop::Timer> timer1_;
  int label1Left_;  // twips; kept here, as pixels would round it on every step
  // True while the load fills the controls: their handlers then only show what they hold.
  bool filling_ = false;
  // What the load read, for OK where the user typed or picked nothing usable.
  int loadedFontSize_ = 0;
  int loadedInterval_ = 0;
};

// Deletes the program's settings: the section "VOK", then the program's whole store, which
// goes only when nothing else is left in it. True when the store is gone.
bool userSetHJ();

}  // namespace shell
