#include "shell/tools.h"

#include <cmath>

#include "engine/program_settings.h"
#include "engine/shared_state.h"
#include "engine/word_caption.h"
#include "engine/word_step.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/keyboard_return.h"
#include "platform/forms/form_registry.h"
#include "shell/msg_b.h"
#include "shell/tk_butn.h"
#include "shell/tool_button.h"
#include "shell/tool_icons.h"
#include "shell/tray_wnd_proc.h"
#include "shell/windows.h"
#include "shell/word_exit.h"
#include "shell/yj_butn.h"

namespace shell {
namespace {

constexpr forms::ColorRef kBarBackColor = 0x8000000C;

// The bar's layout in twips: one column of buttons under the program's picture, in three groups
// (the writing tools, the resources and drawings, the bar's own buttons) with a wider gap between
// groups. The hover panels' offsets put each panel's first button level with the button that
// shows it.
constexpr int kBarWidth = 510;
constexpr int kBarHeight = 7620;
constexpr int kBarButtonLeft = (kBarWidth - kToolButtonTwips) / 2;
constexpr int kBarPictureTwips = 360;  // the program's picture and the two exit pictures
constexpr int kBarPictureLeft = (kBarWidth - kBarPictureTwips) / 2;
constexpr int kBarFirstRowTop = 450;
constexpr int kBarRowPitch = 420;
constexpr int kBarGroupGap = 210;

int barRowTop(int row, int groupsAbove) {
  return kBarFirstRowTop + row * kBarRowPitch + groupsAbove * kBarGroupGap;
}

// Hover panels: their left relative to the bar's, and their top below the bar's top.
constexpr int kPanelLeftOfBar = -660;
constexpr int kPanelRightOfBar = 510;
constexpr int kYjButnBelowTop = 810;
constexpr int kTkButnBelowTop = 3540;

}  // namespace

Tools::Tools() {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  // The tooltips are the buttons' only text; the bar is seldom the active window.
  setAttribute(Qt::WA_AlwaysShowToolTips);
  // A click on it opens a window; the keyboard goes back past it, to the document.
  desktop::markAsLauncher(*this);
  setCaption(QStringLiteral("Corvane"));
  Move(0, 0, kBarWidth, kBarHeight);
  Frame1.Move(0, 0, kBarWidth, kBarHeight);
  Frame1.setToolTipText(QStringLiteral("按下鼠标左键可拖动"));
  connect(&Frame1, &forms::Frame::MouseMove, this,
          [this](int button, int, float, float) { Frame1_MouseMove(button); });

  Image1.setPicture(
      toolIcon(QStringLiteral("program"), forms::twipsToPixelsX(kBarPictureTwips)).image);
  Image1.Move(kBarPictureLeft, (kBarFirstRowTop - kBarPictureTwips) / 2);
  Image1.setToolTipText(QStringLiteral("最小化"));

  struct Button {
    controls::ucButtH& button;
    int row;
    int groupsAbove;
    const char* tip;
    const char* icon;
    const char* window;  // the window it shows; none for the minimize button
    // The windows of the hover panel the button opens, if any.
    QStringList panelWindows = {};
  };
  const Button buttons[] = {
      {ucButtH1, 0, 0, "化学用语", "formula", "TAVO"},
      {ucButtH2,
       1,
       0,
       "「链状结构」输入窗",
       "chain",
       "frmYJjg",
       {QStringLiteral("frmYJjg1"), QStringLiteral("frmYJjg2")}},
      {ucButtH3, 2, 0, "电子式", "electron-dot", "DzsiYJ"},
      {ucButtH5, 3, 0, "原子结构", "atom", "tavoYZ"},
      {ucButtH4, 4, 0, "复杂反应条件", "condition", "tavoTJ"},
      {ucButtH12, 5, 0, "电化学", "electrochemistry", "Dhuaxue"},
      {ucButtH6, 6, 0, "化学仪器", "apparatus", "frmYQW"},
      {ucButtH17,
       7,
       1,
       "自定义资源库",
       "library",
       "frmYQWo",
       {QStringLiteral("Form1"), QStringLiteral("Form2")}},
      {ucButtH13, 8, 1, "框图题工具与标注", "block-diagram", "Ktt"},
      {ucButtH14, 9, 1, "晶体结构、比例模型、球棒模型", "crystal", "C60"},
      {ucButtH10, 10, 1, "座标系", "axes", "shapeDrLLL"},
      {ucButtH9, 11, 1, "实用化学资料查询", "reference", "DTny"},
      {ucButtH16, 12, 2, "常用设置", "settings", "SetWx"},
      {ucButtH8, 13, 2, "最小化", "minimize", nullptr},
  };
  for (const Button& b : buttons) {
    const QString window = QString::fromLatin1(b.window);
    // A button of a window not built yet stays on the bar, greyed, with its tooltip; one that
    // also opens a hover panel stays live while a window of its panel is built, or the panel
    // could not be reached (a greyed button gets no mouse moves).
    bool offered = !b.window || forms::registry().isBuilt(window);
    for (const QString& panelWindow : b.panelWindows)
      offered = offered || forms::registry().isBuilt(panelWindow);
    setUpToolButton(b.button, kBarButtonLeft, barRowTop(b.row, b.groupsAbove),
                    QString::fromUtf8(b.tip), QString::fromLatin1(b.icon), offered);
    if (b.window && &b.button != &ucButtH2 && &b.button != &ucButtH17) {
      connect(&b.button, &controls::ucButtH::MouseDown, this, [window] { showWindow(window); });
    }
  }
  connect(&ucButtH2, &controls::ucButtH::MouseDown, this, &Tools::ucButtH2_MouseDown);
  connect(&ucButtH2, &controls::ucButtH::MouseMove, this, &Tools::ucButtH2_MouseMove);
  connect(&ucButtH17, &controls::ucButtH::MouseDown, this, &Tools::ucButtH17_MouseDown);
  connect(&ucButtH17, &controls::ucButtH::MouseMove, this, &Tools::ucButtH17_MouseMove);
  connect(&ucButtH8, &controls::ucButtH::MouseDown, this, &Tools::ucButtH8_MouseDown);

  const int pictureInRow = (kToolButtonTwips - kBarPictureTwips) / 2;
  const int exitPicture = forms::twipsToPixelsX(kBarPictureTwips);
  ucButtH15.setPicture(toolIcon(QStringLiteral("close"), exitPicture).image);
  ucButtH15.Move(kBarPictureLeft, barRowTop(14, 2) + pictureInRow);
  ucButtH15.setToolTipText(QStringLiteral("仅关闭《Corvane》"));
  connect(&ucButtH15, &forms::Image::MouseDown, this, &Tools::ucButtH15_MouseDown);
  ucButtH7.setPicture(toolIcon(QStringLiteral("close-all"), exitPicture).image);
  ucButtH7.Move(kBarPictureLeft, barRowTop(15, 2) + pictureInRow);
  ucButtH7.setToolTipText(QStringLiteral("关闭《Corvane》和《Word》并保存文档"));
  connect(&ucButtH7, &forms::Image::MouseDown, this, &Tools::ucButtH7_MouseDown);
}

Tools::WndProc Tools::SetWindowProc(WndProc proc) {
  const WndProc replaced = wndProc_;
  wndProc_ = proc;
  return replaced;
}

int Tools::OwnWndProc(Tools&, int, int, int) { return 0; }

void Tools::Form_Load() {
  engine::SharedState& s = engine::shared();
  s.DropOffsetX = 0;
  s.DropOffsetY = 0;
  Frame1.setBorderStyle(forms::Frame::kFixedSingle);
  Frame1.setBackColor(kBarBackColor);
  int top = engine::vokPlace(QStringLiteral("ToolsTop"), top_);
  int left = engine::vokPlace(QStringLiteral("ToolsLeft"), left_);
  const desktop::ScreenMetrics& screen = desktop::screen();
  if (top >= screen.screenHeightTwips() || left >= screen.screenWidthTwips() || left < 1 ||
      top < 1) {
    top = int(std::nearbyint((screen.screenHeightTwips() - Height()) / 1.88));
    left = screen.screenWidthTwips() - Width() - 600;
  }
  top_ = top;
  left_ = left;
  Move(left, top);
  AddTrayIcon(*this);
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

void Tools::ucButtH2_MouseDown() {
  if (!showWindow(QStringLiteral("frmYJjg"))) return;
  // The chain-structure window draws into the document; rulers and paragraph marks only get in
  // the way. They are a nicety: an unreachable word processor must not stop the window.
  engine::SharedState& s = engine::shared();
  engine::step(engine::ignoreError, [&] { s.WordApp.activeWindow().setDisplayRulers(false); });
  engine::step(engine::ignoreError,
               [&] { s.WordApp.activeWindow().view().setShowParagraphs(false); });
}

void Tools::ucButtH2_MouseMove() {
  if (YjButn* panel = touch<YjButn>()) placePanel(*panel, kYjButnBelowTop);
}

void Tools::ucButtH17_MouseDown() {
  engine::step(engine::ignoreError, [] { showWindow(QStringLiteral("frmYQWo")); });
}

void Tools::ucButtH17_MouseMove() {
  if (TkButn* panel = touch<TkButn>()) placePanel(*panel, kTkButnBelowTop);
}

void Tools::placePanel(forms::Form& panel, int offset) {
  const desktop::ScreenMetrics& screen = desktop::screen();
  const bool rightHalf =
      double(Left()) / screen.twipsPerPixelX() > screen.screenSizePixels().width() / 2.0;
  engine::shared().PanelSide = rightHalf ? -1 : 0;
  panel.Move(Left() + (rightHalf ? kPanelLeftOfBar : kPanelRightOfBar), Top() + offset);
  panel.Show(vbModeless);
}

void Tools::ucButtH8_MouseDown() {
  // Hidden without its icon the bar could not be brought back: the icon returns when a click
  // found the word processor gone and took it away, and with no notification area at all the
  // bar stays where it is.
  if (!hasTrayIcon_ && !AddTrayIcon(*this)) return;
  ToolsOldWndProc = SetWindowProc(&TrayWndProc);
  Hide();
  engine::SharedState& s = engine::shared();
  s.RememberMinimizeAction = engine::vokBool(QStringLiteral("WordMsgon"));
  s.MinimizeAction = engine::vokInt(QStringLiteral("WordMsg"));
  if (!s.RememberMinimizeAction) {
    if (MsgB* question = touch<MsgB>()) question->showMinimizeChoice();
    return;
  }
  if (s.MinimizeAction == 0) {
    engine::step(engine::ignoreError,
                 [&] { s.WordApp.setWindowState(word::wdWindowStateMinimize); });
  } else if (s.MinimizeAction == 1) {
    engine::step(engine::ignoreError,
                 [&] { s.WordApp.setWindowState(word::wdWindowStateMaximize); });
  }
}

void Tools::ucButtH15_MouseDown() {
  DeleteTrayIcon(*this);
  // The word processor goes on without the program: its title no longer names the program.
  engine::step(engine::ignoreError, [] { engine::restoreWordCaption(engine::shared().WordApp); });
  EndProgram();
}

void Tools::ucButtH7_MouseDown() {
  Hide();
  DeleteTrayIcon(*this);
  if (unloadTemplatesAndQuitWord()) {
    EndProgram();
    return;
  }
  // The user cancelled the word processor's question and kept it: the tools stay with it.
  AddTrayIcon(*this);
  Show();
}

}  // namespace shell
