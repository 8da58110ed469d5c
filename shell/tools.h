#pragma once

#include "controls/uc_butt_h.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"

namespace shell {

// The program's main window: the always-on-top bar the tool windows are opened from. It hides
// rather than closes and lives until the program ends. Dragged by its frame, it keeps its place
// in the settings. Its minimize button sends it to the notification area, whose icon brings it
// back; its two exit buttons end the program, the second one closing the word processor too.
class Tools : public forms::Form {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "Tools";

  // A procedure that receives the messages of the bar's notification-area icon.
  using WndProc = int (*)(Tools& bar, int message, int wParam, int lParam);

  Tools();

  forms::Frame Frame1{this};  // before the controls it holds, which go first
  forms::Image Image1{&Frame1};
  controls::ucButtH ucButtH1{&Frame1};
  controls::ucButtH ucButtH2{&Frame1};
  controls::ucButtH ucButtH3{&Frame1};
  controls::ucButtH ucButtH5{&Frame1};
  controls::ucButtH ucButtH4{&Frame1};
  controls::ucButtH ucButtH12{&Frame1};
  controls::ucButtH ucButtH6{&Frame1};
  controls::ucButtH ucButtH17{&Frame1};
  controls::ucButtH ucButtH13{&Frame1};
  controls::ucButtH ucButtH14{&Frame1};
  controls::ucButtH ucButtH10{&Frame1};
  controls::ucButtH ucButtH9{&Frame1};
  controls::ucButtH ucButtH16{&Frame1};
  controls::ucButtH ucButtH8{&Frame1};
  forms::Image ucButtH15{&Frame1};
  forms::Image ucButtH7{&Frame1};

  // The bar's own procedure, kept while the tray procedure takes the icon's messages.
  WndProc ToolsOldWndProc = nullptr;
  // Puts another procedure in charge of the icon's messages; returns the one it replaces.
  WndProc SetWindowProc(WndProc proc);
  // Hands a message to the procedure in charge.
  int WindowProc(int message, int wParam, int lParam) {
    return wndProc_(*this, message, wParam, lParam);
  }
  // Whether the bar's icon is in the notification area: added at load, removed by the exits and
  // by a click that finds the word processor gone.
  bool HasTrayIcon() const { return hasTrayIcon_; }

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  friend bool AddTrayIcon(Tools& bar);
  friend bool DeleteTrayIcon(Tools& bar);

  // The bar's own procedure: the icon's messages mean nothing while the bar is shown.
  static int OwnWndProc(Tools& bar, int message, int wParam, int lParam);

  void Frame1_MouseMove(int button);
  void ucButtH2_MouseDown();
  void ucButtH2_MouseMove();
  void ucButtH17_MouseDown();
  void ucButtH17_MouseMove();
  void ucButtH8_MouseDown();
  void ucButtH15_MouseDown();
  void ucButtH7_MouseDown();
  // Shows a hover panel beside the bar, `offset` twips below the bar's top, on the side of the
  // bar that faces the middle of the screen.
  void placePanel(forms::Form& panel, int offset);

  // Where the bar was last placed, in twips.
  int left_ = 0;
  int top_ = 0;
  WndProc wndProc_ = &Tools::OwnWndProc;
  bool hasTrayIcon_ = false;
};

}  // namespace shell
