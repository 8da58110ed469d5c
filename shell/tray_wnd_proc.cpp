#include "shell/tray_wnd_proc.h"

#include <QMetaObject>
#include <QPointer>

#include "engine/shared_state.h"
#include "engine/word_step.h"
#include "platform/desktop/desktop.h"
#include "shell/hlp.h"
#include "shell/tool_icons.h"
#include "shell/tools.h"
#include "shell/windows.h"

namespace shell {

bool AddTrayIcon(Tools& bar) {
  const QPointer<Tools> owner(&bar);
  // The notification area posts the icon's messages to the window: the bar handles a press once
  // the icon has finished reporting it, so that it may take the icon away or pop up a menu.
  bar.hasTrayIcon_ = desktop::system().addTrayIcon(
      &bar, programIcon(), QStringLiteral("激活《Corvane》"), [owner](int mouse) {
        if (!owner) return;
        QMetaObject::invokeMethod(
            owner.data(), [owner, mouse] { owner->WindowProc(kTrayCallbackMessage, 0, mouse); },
            Qt::QueuedConnection);
      });
  return bar.hasTrayIcon_;
}

bool DeleteTrayIcon(Tools& bar) {
  bar.hasTrayIcon_ = false;
  return desktop::system().removeTrayIcon(&bar);
}

int TrayWndProc(Tools& bar, int message, int, int lParam) {
  if (message != kTrayCallbackMessage) return -1;
  engine::SharedState& s = engine::shared();
  switch (lParam) {
    case desktop::kTrayLeftDown:
      bar.SetWindowProc(bar.ToolsOldWndProc);
      // The word processor may have been closed meanwhile: then its icon has no purpose left,
      // but the bar comes back all the same.
      engine::step([&](const word::AutomationError&) { DeleteTrayIcon(bar); },
                   [&] { s.WordApp.name(); });
      engine::step(engine::ignoreError,
                   [&] { s.WordApp.setWindowState(word::wdWindowStateMaximize); });
      bar.Show(forms::Form::vbModeless);
      break;
    case desktop::kTrayRightDown:
      if (hlp* menu = touch<hlp>()) menu->PopupMenu(desktop::cursor().pos());
      break;
    default:
      break;
  }
  return -1;
}

}  // namespace shell
