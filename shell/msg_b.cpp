/*
 * Runs one window in two modes: a plain text with an OK button, and a choice of three actions with
 * a box to remember it. Loading copies the stored choice into the shared state, the option and box
 * handlers change it there, and the button applies it, saves it and unloads the window.
 * `showMinimizeChoice` has to follow the load, which sets the caption back to OK.
 */
#include "shell/msg_b.h"

#include "engine/program_settings.h"
#include "engine/shared_state.h"
#include "engine/word_step.h"
#include "platform/desktop/desktop.h"
#include "shell/windows.h"

namespace shell {
namespace {

// The position in this list is the action number that is stored and compared elsewhere, so the
// order must stay.
const char* const kChoices[] = {"同时最小化Word窗口", "同时最大化Word窗口", "最小化Corvane窗口"};

}  // namespace

MsgB::MsgB()
    : Opt(&Frame1, [this](forms::OptionButton& option) {
        // Runs for each option as it is loaded; the index is captured by value for later clicks.
        connect(&option, &forms::OptionButton::Click, this,
                [this, index = option.Index()] { Opt_Click(index); });
      }) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setCaption(QStringLiteral("Corvane"));
  Move(0, 0, 5400, 3420);
  Label1.Move(120, 120, 5160, 2100);
  Label1.setLocked(true);
  Label1.setScrollBars(2);
  Frame1.Move(120, 2280, 3600, 1080);
  Frame1.setBorderStyle(forms::Frame::kNoBorder);
  for (int i = 0; i < 3; ++i) {
    forms::OptionButton& option = Opt.Load(i);
    option.Move(0, 270 * i, 3600, 270);
    option.setCaption(QString::fromUtf8(kChoices[i]));
    option.hide();
  }
  // Sits right under the three options: 3 * 270 = 810, and 810 + 270 fills the frame's 1080.
  Check2.Move(0, 810, 3600, 270);
  Check2.setCaption(QStringLiteral("以后都这样执行"));
  Check2.setToolTipText(
      QStringLiteral("选择该项后,以后不再显示该窗口,但可通过功能设置窗口进行设置."));
  Check2.hide();
  moveTwips(Command1, 3960, 2820, 1320, 420);
  centreOnScreen(*this);
  connect(&Check2, &forms::CheckBox::Click, this, &MsgB::Check2_Click);
  connect(&Command1, &controls::ucButtH::Click, this, &MsgB::Command1_Click);
}

void MsgB::Form_Load() {
  engine::SharedState& s = engine::shared();
  Command1.setCaption(QStringLiteral("OK"));
  desktop::windows().setTopMost(this);
  s.RememberMinimizeAction = engine::vokBool(QStringLiteral("WordMsgon"));
  s.MinimizeAction = engine::vokInt(QStringLiteral("WordMsg"));
  // A stored number outside 0 to 2 has no option to mark. A 7 stays in the shared state and is
  // saved again as 7 unless an option is clicked.
  if (s.MinimizeAction >= 0 && s.MinimizeAction <= 2) Opt(s.MinimizeAction).setValue(true);
}

void MsgB::showMinimizeChoice() {
  const int action = engine::shared().MinimizeAction;
  if (action >= 0 && action <= 2) Opt(action).setValue(true);
  Opt.forEach([](forms::OptionButton& option) { option.show(); });
  Check2.show();
  // The question is in Chinese, its answer too.
  Command1.setCaption(QStringLiteral("确定"));
  if (Label1.Text().isEmpty()) {
    // The question needs no text of its own: the choices come up without an empty box above.
    Label1.hide();
    Frame1.setTop(120);
    // Lines up the button's foot with the frame's: 120 + 1080 - 420 = 780, and both end at 1200.
    setTopTwips(Command1, 120 + Frame1.Height() - 420);
    setHeight(Frame1.Height() + 240);
  }
  Show(vbModeless);
}

void MsgB::Opt_Click(int index) { engine::shared().MinimizeAction = index; }

void MsgB::Check2_Click() { engine::shared().RememberMinimizeAction = Check2.Value() == 1; }

void MsgB::Command1_Click() {
  engine::SharedState& s = engine::shared();
  // The word processor may have gone while the window was open: that must not end the program.
  if (!Check2.isHidden() && (s.MinimizeAction == 0 || s.MinimizeAction == 1)) {
    const int state =
        s.MinimizeAction == 0 ? word::wdWindowStateMinimize : word::wdWindowStateMaximize;
    engine::step(engine::ignoreError, [&] { s.WordApp.setWindowState(state); });
  }
  engine::saveVok(QStringLiteral("WordMsgon"), s.RememberMinimizeAction);
  engine::saveVok(QStringLiteral("WordMsg"), s.MinimizeAction);
  Unload();
}

}  // namespace shell
