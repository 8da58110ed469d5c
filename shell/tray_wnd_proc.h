#pragma once

namespace shell {

class Tools;

// The message the bar's notification-area icon reports its mouse presses with; the press
// (desktop::TrayMessage) comes as lParam.
constexpr int kTrayCallbackMessage = 1280;

// Puts the program's icon, with the tip "激活《Corvane》", into the notification area for the
// bar; its presses reach the bar's window procedure. False when there is no notification area.
bool AddTrayIcon(Tools& bar);
// Takes the bar's icon out of the notification area; false when it had none.
bool DeleteTrayIcon(Tools& bar);

// The procedure the bar's minimize button puts in charge of the icon's messages while the bar is
// hidden. A left press puts the bar's own procedure back, maximizes the word processor and
// shows the bar, removing the icon when the word processor has gone; a right press pops up the
// program's menu. Returns -1 for every message: none goes on to the bar's own procedure.
int TrayWndProc(Tools& bar, int message, int wParam, int lParam);

}  // namespace shell
