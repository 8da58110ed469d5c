#pragma once

#include "platform/desktop/clipboard_service.h"
#include "platform/desktop/common_dialogs.h"
#include "platform/desktop/cursor_service.h"
#include "platform/desktop/keyboard_layouts.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/screen_metrics.h"
#include "platform/desktop/system_services.h"
#include "platform/desktop/timer_service.h"
#include "platform/desktop/window_services.h"

// The desktop services the windows and controls use. The program runs on the Qt
// implementations; a test installs fakes (fake_desktop.h) for its duration.
namespace desktop {

struct Services {
  ScreenMetrics* screen = nullptr;
  CursorService* cursor = nullptr;
  TimerService* timers = nullptr;
  MessageBoxService* messageBoxes = nullptr;
  CommonDialogs* dialogs = nullptr;
  WindowServices* windows = nullptr;
  SystemServices* system = nullptr;
  KeyboardLayouts* keyboard = nullptr;
  ClipboardService* clipboard = nullptr;
};

// The services in force: the Qt ones unless a ScopedServices replaces them.
const Services& services();

inline ScreenMetrics& screen() { return *services().screen; }
inline CursorService& cursor() { return *services().cursor; }
inline TimerService& timers() { return *services().timers; }
inline CommonDialogs& dialogs() { return *services().dialogs; }
inline WindowServices& windows() { return *services().windows; }
inline SystemServices& system() { return *services().system; }
inline KeyboardLayouts& keyboard() { return *services().keyboard; }
inline ClipboardService& clipboard() { return *services().clipboard; }

inline int MsgBox(const QString& prompt, int buttons, const QString& title) {
  return services().messageBoxes->MsgBox(prompt, buttons, title);
}

// Puts other services in force for its lifetime; null members keep the current ones.
class ScopedServices {
 public:
  explicit ScopedServices(const Services& replacement);
  ~ScopedServices();
  ScopedServices(const ScopedServices&) = delete;
  ScopedServices& operator=(const ScopedServices&) = delete;

 private:
  Services previous_;
};

}  // namespace desktop
