/*
 * Builds a small frameless notice whose timer, started in the constructor, counts ticks until the
 * window unloads itself.
 */
#include "shell/ympb.h"

#include "platform/desktop/desktop.h"

namespace shell {
namespace {

constexpr int kNoticeTickMs = 100;
// The window goes at the tick after this many.
constexpr int kNoticeTicksShown = 20;

}  // namespace

YMPB::YMPB() : Timer1(desktop::timers().createTimer([this] { Timer1_Timer(); })) {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  setCaption(QStringLiteral("提示"));
  Move(0, 0, 2070, 450);
  Label1.Move(0, 0, 2070, 450);
  Label1.setForeColor(0xFFFFFF);
  Label1.setBackColor(forms::kSysWindowText);
  Label1.setAlignment(forms::Label::kCenter);
  Timer1->start(kNoticeTickMs);
}

void YMPB::Form_Load() { desktop::windows().setTopMost(this); }

void YMPB::Form_Unload() { Timer1->stop(); }

void YMPB::Timer1_Timer() {
  // The count rises before the test, so ticks 1 to 20 pass and tick 21 unloads, about 2.1 seconds
  // after the start.
  if (++ticks_ > kNoticeTicksShown) Unload();
}

}  // namespace shell
