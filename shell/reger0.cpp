#include "shell/reger0.h"

#include <algorithm>

#include "engine/messages.h"
#include "engine/program_settings.h"
#include "engine/shared_state.h"
#include "platform/desktop/desktop.h"
#include "shell/tools.h"
#include "shell/windows.h"

namespace shell {
namespace {

constexpr int kNoticeWidth = 3600;
constexpr int kNoticeHeight = 1200;
constexpr forms::ColorRef kNoticeBackColor = 0x80000018;  // the tooltip background
constexpr forms::ColorRef kNoticeLinkColor = 0xCC6600;    // the hot-tracked item's blue
// What a right-click on the close button stores under "GuangGao_xinxi" for the tool bar.
constexpr int kNoticesDeclined = 10;

}  // namespace

reger0::reger0() {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  setCaption(QStringLiteral("Corvane"));
  setBackColor(kNoticeBackColor);
  Move(0, 0, kNoticeWidth, kNoticeHeight);
  Label1.Move(120, 120, kNoticeWidth - 240, 600);
  Label1.setBackStyle(forms::Label::kTransparent);
  Label2.Move(120, 780, kNoticeWidth - 1440, 300);
  Label2.setBackStyle(forms::Label::kTransparent);
  Label2.setForeColor(kNoticeLinkColor);
  QFont link = Label2.font();
  link.setUnderline(true);
  Label2.setFont(link);
  Label2.setCursor(Qt::PointingHandCursor);
  moveTwips(ucButtH1, kNoticeWidth - 1200, 750, 1080, 360);
  ucButtH1.setCaption(QStringLiteral("关闭"));
  connect(&Label2, &forms::Label::Click, this, &reger0::Label2_Click);
  connect(&ucButtH1, &controls::ucButtH::MouseDown, this,
          [this](int button) { ucButtH1_MouseDown(button); });
}

void reger0::Form_Load() {
  const engine::SharedState& s = engine::shared();
  desktop::windows().setTopMost(this);
  Label1.setCaption(s.NoticeMessage);
  Label2.setCaption(s.NoticeLinkText);
  // Below the tool bar, reaching to its left, and on the screen; in the middle of the screen
  // when the bar is not loaded.
  const Tools* bar = shell::find<Tools>();
  if (!bar) {
    centreOnScreen(*this);
    return;
  }
  const desktop::ScreenMetrics& screen = desktop::screen();
  const int left = std::max(0, bar->Left() + bar->Width() - Width());
  const int top = std::min(bar->Top() + bar->Height(), screen.screenHeightTwips() - Height());
  Move(left, top);
}

void reger0::Label2_Click() {
  desktop::system().openInBrowser(engine::downloadAddress());
  Unload();
}

void reger0::ucButtH1_MouseDown(int button) {
  if (button == 2) engine::saveVok(QStringLiteral("GuangGao_xinxi"), kNoticesDeclined);
  Unload();
}

}  // namespace shell
