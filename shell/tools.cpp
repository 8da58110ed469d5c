#include "shell/tools.h"

#include <cmath>

#include "engine/program_settings.h"
#include "engine/shared_state.h"
#include "platform/desktop/desktop.h"

namespace shell {
namespace {

constexpr forms::ColorRef kAppWorkspace = 0x8000000C;

}  // namespace

Tools::Tools() {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  setCaption(QStringLiteral("Corvane"));
  Move(0, 0, 600, 6600);
  Frame1.Move(0, 0, 600, 6600);
  Frame1.setToolTipText(QStringLiteral("按下鼠标左键可拖动"));
  connect(&Frame1, &forms::Frame::MouseMove, this,
          [this](int button, int, float, float) { Frame1_MouseMove(button); });
}

void Tools::Form_Load() {
  engine::SharedState& s = engine::shared();
  s.DropOffsetX = 0;
  s.DropOffsetY = 0;
  Frame1.setBorderStyle(forms::Frame::kFixedSingle);
  Frame1.setBackColor(kAppWorkspace);
  int top = engine::vokInt(QStringLiteral("ToolsTop"), top_);
  int left = engine::vokInt(QStringLiteral("ToolsLeft"), left_);
  const desktop::ScreenMetrics& screen = desktop::screen();
  if (top >= screen.screenHeightTwips() || left >= screen.screenWidthTwips() || left < 1 ||
      top < 1) {
    top = int(std::lround((screen.screenHeightTwips() - Height()) / 1.88));
    left = screen.screenWidthTwips() - Width() - 600;
  }
  top_ = top;
  left_ = left;
  Move(left, top);
  desktop::windows().setTopMost(this);
}

void Tools::Form_Activate() {
  if (engine::shared().TransparentWindows) desktop::windows().setTranslucent(this, 100);
}

void Tools::Frame1_MouseMove(int button) {
  if (button != 1) return;
  desktop::windows().dragWindow(this, [this] {
    left_ = Left();
    top_ = Top();
    engine::saveVok(QStringLiteral("ToolsLeft"), left_);
    engine::saveVok(QStringLiteral("ToolsTop"), top_);
  });
}

}  // namespace shell
