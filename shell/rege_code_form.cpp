/*
 * Builds the closing window and starts its timer in the constructor, so the countdown runs from
 * creation, not from the moment the window is shown.
 */
#include "shell/rege_code_form.h"

#include <QPainter>

#include "platform/desktop/desktop.h"
#include "shell/tool_icons.h"
#include "shell/windows.h"

namespace shell {

RegeCodeForm::RegeCodeForm() : Timer1(desktop::timers().createTimer([this] { Timer1_Timer(); })) {
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
  setCaption(QStringLiteral("Corvane"));
  Frame1.setBorderStyle(forms::Frame::kNoBorder);
  Frame1.Move(120, 120, 960, 960);
  Image1.setPicture(toolIcon(QStringLiteral("program"), 48).image);
  Image1.Move(120, 120);
  Label1.setFontSize(10);
  Label1.setAutoSize(true);
  Label1.setCaption(QStringLiteral("Corvane正在关闭中..."));
  // Placed once font and caption are set, as its height depends on them; 600 is the frame's
  // middle, 120 + 960 / 2.
  Label1.Move(1260, 600 - Label1.Height() / 2);
  Move(0, 0, Label1.Left() + Label1.Width() + 600, 1200);
  centreOnScreen(*this);
  Timer1->start(100);
}

// Without a caption bar the window needs an edge of its own to stand out from what lies behind.
void RegeCodeForm::paintEvent(QPaintEvent* event) {
  forms::Form::paintEvent(event);
  QPainter painter(this);
  painter.setPen(QColor(0x7a, 0x8c, 0xa5));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void RegeCodeForm::Timer1_Timer() {
  // The first tick raises the count to 1 and returns; the second makes it 2 and goes on.
  if (++ticks_ <= 1) return;
  Timer1->stop();
  EndProgram();
}

}  // namespace shell
