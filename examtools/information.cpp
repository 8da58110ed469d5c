/*
 * Lays out the progress window and gives commands access to a single instance of it, kept in the
 * form registry under kFormName. A command shows it, sends its texts through report, and may leave
 * it open for the next command to reuse.
 */
#include "examtools/information.h"

#include "platform/desktop/desktop.h"
#include "platform/forms/form_registry.h"
#include "shell/windows.h"

namespace examtools {
namespace {

constexpr int kGrey = 0x808080;
constexpr int kWhite = 0xFFFFFF;

}  // namespace

information::information() {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setCaption(QStringLiteral("试题处理进度"));
  Move(0, 0, 5355, 1545);
  setBackColor(kGrey);
  // Starts 90 twips above the window and is 1635 high, so its lower edge meets the window's at
  // 1545 and its top edge stays out of sight.
  Frame2.Move(0, -90, 5355, 1635);
  Frame1.Move(105, 30, 5145, 1395);
  for (forms::Frame* frame : {&Frame2, &Frame1}) frame->setBackColor(kGrey);
  // Tall enough for a report of three lines, and wide enough for the final report's count line
  // with three-digit counts, so that no line breaks inside a word.
  Label1.Move(420, 615, 3960, 780);
  Label1.setBackStyle(forms::Label::kTransparent);
  Label1.setForeColor(kWhite);
  Label1.setCaption(QStringLiteral("非标准化试题，无答案导出..."));
  shell::moveTwips(Command1, 4500, 795, 375, 345);
  Command1.setCaption(QStringLiteral("×"));
  connect(&Command1, &controls::ucButtH::Click, this, &information::Unload);
  shell::centreOnScreen(*this);
}

void information::Form_Load() { desktop::windows().setTopMost(this); }

void information::report(const QString& text) {
  Label1.setCaption(text);
  // Unlike update(), repaint() does not wait for the event loop, which a busy command may not
  // reach for a while.
  Label1.repaint();
}

information* statusWindow() {
  return forms::registry().touch<information>(QString::fromLatin1(information::kFormName));
}

information* showStatusWindow() {
  information* window = statusWindow();
  if (window) window->Show();
  return window;
}

void unloadStatusWindow() {
  // Uses find rather than touch, so that no window is loaded just to be unloaded.
  if (forms::Form* window = forms::registry().find(QString::fromLatin1(information::kFormName)))
    window->Unload();
}

}  // namespace examtools
