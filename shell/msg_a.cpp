/*
 * Builds a small borderless window that finds and repairs shapes in the active document in two
 * steps. The scan fills `hidden_` and brings up the second page, Frame2, where Option1 or Option2
 * decides what the confirm button does. The scan passes over automation errors, while the repair
 * stops at the first one and puts the outcome in Label2. `hidden_` is the only link between the
 * two handlers, so a deletion needs a scan before it.
 */
#include "shell/msg_a.h"

#include "engine/repair_shapes.h"
#include "engine/shared_state.h"
#include "engine/word_step.h"
#include "platform/desktop/desktop.h"
#include "shell/windows.h"

namespace shell {
namespace {

constexpr int kRepairWidth = 4800;
constexpr int kRepairHeight = 2160;
constexpr int kRepairInnerLeft = 60;
constexpr int kRepairInnerWidth = kRepairWidth - 2 * kRepairInnerLeft;
constexpr int kRepairInnerHeight = kRepairHeight - 2 * kRepairInnerLeft;
constexpr int kRepairButtonTop = 1560;
constexpr int kRepairButtonWidth = 1080;
constexpr int kRepairButtonHeight = 390;
// Both buttons are placed back from the frame's right edge with 120 twips between and after them:
// 4680 - 2160 - 240 puts the first at 2280, ending at 3360, and the second runs from 3480 to 4560.
constexpr int kRepairFirstButtonLeft = kRepairInnerWidth - 2 * kRepairButtonWidth - 240;
constexpr int kRepairSecondButtonLeft = kRepairInnerWidth - kRepairButtonWidth - 120;
const QString kRepairCloseCaption = QStringLiteral("关闭    ");

void setUpRepairButton(controls::ucButtH& button, int left, const QString& caption) {
  moveTwips(button, left, kRepairButtonTop, kRepairButtonWidth, kRepairButtonHeight);
  button.setCaption(caption);
}

}  // namespace

MsgA::MsgA() {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  setCaption(QStringLiteral("图形修正"));
  Move(0, 0, kRepairWidth, kRepairHeight);
  Frame3.Move(0, 0, kRepairWidth, kRepairHeight);
  // The two frames take the same place; the second covers the first while it is shown.
  for (forms::Frame* frame : {&Frame1, &Frame2}) {
    frame->Move(kRepairInnerLeft, kRepairInnerLeft, kRepairInnerWidth, kRepairInnerHeight);
    frame->setBorderStyle(forms::Frame::kNoBorder);
    // The window has no title bar, so a drag on either frame has to move it.
    connect(frame, &forms::Frame::MouseMove, this, [this](int button) { Frame_MouseMove(button); });
  }

  Label1.Move(120, 120, kRepairInnerWidth - 240, 1320);
  Label1.setBackStyle(forms::Label::kTransparent);
  Label1.setCaption(
      QStringLiteral("当前文档中有隐藏的图形或图形的名称冲突时，插入和编辑图形会出错。\r\n"
                     "点击“修正”检查当前文档中的图形。"));
  setUpRepairButton(ucButtH2, kRepairFirstButtonLeft, QStringLiteral("修正"));
  setUpRepairButton(ucButtH1, kRepairSecondButtonLeft, QStringLiteral("关闭"));

  Frame2.setToolTipText(QStringLiteral("点击关闭此提示"));
  Frame2.hide();
  Option1.Move(120, 120, kRepairInnerWidth - 240, 300);
  Option1.setCaption(QStringLiteral("删除不正确的隐藏图形"));
  Option2.Move(120, 480, kRepairInnerWidth - 240, 300);
  Option2.setCaption(QStringLiteral("修正图形的命名冲突"));
  Label2.Move(120, 900, kRepairInnerWidth - 240, 600);
  Label2.setBackStyle(forms::Label::kTransparent);
  setUpRepairButton(ucButtH3, kRepairFirstButtonLeft, QStringLiteral("确定"));
  setUpRepairButton(ucButtH4, kRepairSecondButtonLeft, QStringLiteral("取消"));

  connect(&ucButtH1, &controls::ucButtH::MouseDown, this, &MsgA::Unload);
  connect(&ucButtH2, &controls::ucButtH::MouseDown, this, &MsgA::ucButtH2_MouseDown);
  connect(&ucButtH3, &controls::ucButtH::MouseDown, this, &MsgA::ucButtH3_MouseDown);
  connect(&ucButtH4, &controls::ucButtH::MouseDown, this, &MsgA::Unload);
  connect(&Frame2, &forms::Frame::Click, this, &MsgA::Frame2_Click);
  centreOnScreen(*this);
}

void MsgA::Form_Load() {
  desktop::windows().setTranslucent(this, 200);
  desktop::windows().setTopMost(this);
}

// Every failing step is skipped: the count covers the shapes that could be examined.
void MsgA::ucButtH2_MouseDown() {
  const word::Application& app = engine::shared().WordApp;
  using engine::ignoreError;
  // Stays default-constructed when the active document can't be fetched, and the scan then runs on
  // that.
  word::Document doc;
  engine::step(ignoreError, [&] { doc = app.activeDocument(); });
  // Replaces the whole list, so shapes from an earlier scan are not carried into the next
  // deletion.
  hidden_ = engine::NameShapesAndFindHidden(doc, ignoreError);
  Label1.hide();
  Frame2.show();
  if (!hidden_.empty()) {
    engine::CopyHiddenShapes(app, hidden_, ignoreError);
    Option1.setEnabled(true);
    Option1.setValue(true);
    Label2.setCaption(QStringLiteral("共有") + QString::number(hidden_.size()) +
                      QStringLiteral("个隐藏图形，已复制到剪切板！"));
  } else {
    Frame1.hide();
    // With nothing to delete, only the renaming is left to choose, so it is marked in advance.
    Option1.setEnabled(false);
    Option2.setValue(true);
    Label2.setCaption(QStringLiteral("存在图形命名冲突，见意进行修正！"));
  }
}

// The first failure ends the repair and is reported; the window stays open. The deletion takes
// the shapes the scan recorded as hidden, wherever the selection has gone since.
void MsgA::ucButtH3_MouseDown() {
  // Rethrowing carries a failed step out of the whole try block, so the success text appears only
  // when no step failed.
  const engine::ErrorPolicy stop = [](const word::AutomationError& e) { throw e; };
  try {
    if (Option1.Value()) {
      while (!hidden_.empty()) {
        engine::step(stop, [&] { hidden_.back().remove(); });
        // An entry goes only after its shape was removed. With two entries the second goes first;
        // if the other then fails, it alone stays listed for the next press.
        hidden_.pop_back();
      }
    } else if (Option2.Value()) {
      word::Document doc;
      // Fetched anew, so the renaming works on the document active now, even if another one was
      // scanned.
      engine::step(stop, [&] { doc = engine::shared().WordApp.activeDocument(); });
      engine::RenumberShapes(doc, QStringLiteral("MY_"), stop);
    }
    Label2.setCaption(QStringLiteral("成功处理！见意保存后重新启动该文档再进行编辑。"));
  } catch (const word::AutomationError&) {
    Label2.setCaption(QStringLiteral("处理失败！"));
  }
  ucButtH4.setCaption(kRepairCloseCaption);
}

// Back to the first page, whichever the scan left showing.
void MsgA::Frame2_Click() {
  Frame2.hide();
  Frame1.show();
  Label1.show();
}

void MsgA::Frame_MouseMove(int button) {
  // Button 1 is the left one. The callback is empty because this window's position is not stored.
  if (button == 1) desktop::windows().dragWindow(this, [] {});
}

}  // namespace shell
