#include "shell/hover_panel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QToolTip>

#include "engine/shared_state.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/keyboard_return.h"
#include "platform/forms/form_registry.h"
#include "shell/tool_button.h"

namespace shell {
namespace {

constexpr int kPanelButtonLeft = (HoverPanel::kWidth - kToolButtonTwips) / 2;
constexpr int kPanelButtonTop = 60;
constexpr int kPanelButtonPitch = 420;
constexpr int kPanelTickMs = 100;
// The panel looks like a piece of the bar: the bar's background within a thin dark edge.
constexpr forms::ColorRef kPanelBackColor = 0x8000000C;
constexpr forms::ColorRef kPanelEdge = 0x808080;

// How far the zone in which the panel stays open reaches beyond the panel, in pixels: a wide
// margin on the side of the bar, so that the cursor can cross from the bar's button to the panel,
// and a narrow one on the far side (inside the panel when it lies left of the bar).
constexpr double kZoneBarSideMargin = 30;
constexpr double kZoneFarSideMargin = 5;

}  // namespace

HoverPanel::HoverPanel(int rows)
    : Timer1(desktop::timers().createTimer([this] { Timer1_Timer(); })) {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  setAttribute(Qt::WA_AlwaysShowToolTips);
  desktop::markAsLauncher(*this);
  setBackColor(kPanelBackColor);
  Move(0, 0, kWidth, 2 * kPanelButtonTop + (rows - 1) * kPanelButtonPitch + kToolButtonTwips);
  Timer1->start(kPanelTickMs);
}

void HoverPanel::placeButton(controls::ucButtH& button, int row, const QString& tip,
                             const QString& icon, bool enabled) {
  setUpToolButton(button, kPanelButtonLeft, kPanelButtonTop + row * kPanelButtonPitch, tip, icon,
                  enabled);
}

void HoverPanel::offer(controls::ucButtH& button, int row, const QString& tip, const QString& icon,
                       const QString& name) {
  placeButton(button, row, tip, icon, forms::registry().isBuilt(name));
  connect(&button, &controls::ucButtH::MouseDown, this, [this, name] {
    Unload();
    showWindow(name);
  });
}

void HoverPanel::Form_Load() {
  desktop::windows().setTopMost(this);
  for (auto* button : findChildren<controls::ucButtH*>()) button->installEventFilter(this);
}

bool HoverPanel::eventFilter(QObject* watched, QEvent* event) {
  auto* button = qobject_cast<QWidget*>(watched);
  if (event->type() != QEvent::ToolTip || !button || button->toolTip().isEmpty())
    return forms::Form::eventFilter(watched, event);
  const QString tip = button->toolTip();
  constexpr int kGap = 4;     // pixels between the panel and the tip
  constexpr int kMargin = 8;  // the tip's own border and padding, both sides together
  const QRect panel = frameGeometry();
  const int y = button->mapToGlobal(QPoint(0, 0)).y();
  int x = panel.right() + 1 + kGap;
  if (engine::shared().PanelSide != 0) {  // the bar is to the right: the tip goes left
    x = panel.left() - kGap - QFontMetrics(QToolTip::font()).horizontalAdvance(tip) - kMargin;
  }
  QToolTip::showText(QPoint(x, y), tip, button);
  return true;
}

void HoverPanel::Form_Activate() {
  if (engine::shared().TransparentWindows) desktop::windows().setTranslucent(this, 100);
}

void HoverPanel::Form_Unload() { Timer1->stop(); }

void HoverPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(desktop::toQColor(kPanelEdge));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void HoverPanel::Timer1_Timer() {
  const desktop::ScreenMetrics& screen = desktop::screen();
  const double left = double(Left()) / screen.twipsPerPixelX();
  const double top = double(Top()) / screen.twipsPerPixelY();
  const double right = left + double(Width()) / screen.twipsPerPixelX();
  const double bottom = top + double(Height()) / screen.twipsPerPixelY();
  const bool leftOfBar = engine::shared().PanelSide != 0;
  const double from = leftOfBar ? left + kZoneFarSideMargin : left - kZoneBarSideMargin;
  const double to = leftOfBar ? right + kZoneBarSideMargin : right + kZoneFarSideMargin;
  const QPoint at = desktop::cursor().pos();
  if (at.x() < from || at.x() > to || at.y() < top || at.y() > bottom) Unload();
}

}  // namespace shell
