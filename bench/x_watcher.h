#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Xlib's types, without its macros (None, Status, Bool ...) in every file that includes this.
struct _XDisplay;
using XWindowId = unsigned long;

namespace bench {

using Clock = std::chrono::steady_clock;

// A connection of its own to the X server, as another program has one: it sends key events as
// the keyboard does (XTest) and sees when a window's pixels change (XDamage). Used from one
// thread only.
// One drawing into a window: which, when it was reported, and how many pixels it covered.
struct Drawing {
  XWindowId window = 0;
  Clock::time_point at;
  long area = 0;
};

class XWatcher {
 public:
  // Empty with the reason when there is no display or it lacks one of the two extensions.
  static std::optional<XWatcher> open(std::string& why);
  ~XWatcher();
  XWatcher(XWatcher&& other) noexcept;
  XWatcher(const XWatcher&) = delete;
  XWatcher& operator=(const XWatcher&) = delete;
  XWatcher& operator=(XWatcher&&) = delete;

  // Reports every drawing into `window` from now on.
  void watch(XWindowId window);
  // The largest shown top-level window of process `pid`, 0 when it has none.
  XWindowId windowOfProcess(long pid);
  // The same once the process shows one, waiting up to `timeoutMs` while this process goes on
  // handling its events; 0 when none came.
  XWindowId awaitWindowOfProcess(long pid, int timeoutMs);
  // The largest shown top-level window whose title begins with `title`, once one shows, waiting
  // as awaitWindowOfProcess does; 0 when none came.
  XWindowId awaitWindowTitled(const std::string& title, int timeoutMs);
  void moveResize(XWindowId window, int x, int y, int width, int height);
  // Puts `window` above the others and gives it the keyboard, as a window manager does for the
  // window clicked; two programs' windows may stand at one place, one at a time in front.
  void raiseAndFocus(XWindowId window);

  // From now on every top-level window made on the screen is watched as it is made, before it
  // can be drawn into; X errors from windows that went away meanwhile are ignored.
  void watchNewWindows();
  // The process that owns `window` (its _NET_WM_PID), 0 when it does not say.
  long processOf(XWindowId window);
  // The window's type as the window manager hints name it ("_NET_WM_WINDOW_TYPE_DIALOG"), empty
  // when it has none.
  std::string typeOf(XWindowId window);
  // The next drawing into any watched window within `timeoutMs`.
  std::optional<Drawing> nextDrawingAnywhere(int timeoutMs);

  // Presses or releases the key of `keysym` ("k", "4", "Return"); returns when the server has the
  // event, the moment the keyboard would have sent it.
  void key(const char* keysym, bool press);
  // The first drawing into `window` within `timeoutMs`; empty when none came.
  std::optional<Clock::time_point> nextDrawing(XWindowId window, int timeoutMs);
  // When each drawing into `window` came, until no watched window was drawn into for `quietMs`
  // (at most `maxMs`).
  std::vector<Clock::time_point> drawingsUntilQuiet(XWindowId window, int quietMs, int maxMs);
  // Waits until no watched window was drawn into for `quietMs` (at most `maxMs`).
  void waitQuiet(int quietMs, int maxMs);

 private:
  explicit XWatcher(_XDisplay* display, int damageEvent);
  // The next drawing into a watched window before `deadline`.
  std::optional<Drawing> nextEvent(Clock::time_point deadline);
  // The largest shown top-level window that `wanted` takes, 0 when there is none.
  XWindowId largestShownWindow(const std::function<bool(XWindowId)>& wanted);
  // The largest shown top-level window whose title begins with `title`, 0 when there is none.
  XWindowId windowTitled(const std::string& title);
  // What `find` finds once it finds a window, asked again every 50 ms for up to `timeoutMs`
  // while this process goes on handling its events; 0 when it found none.
  XWindowId awaitWindow(const std::function<XWindowId()>& find, int timeoutMs);

  _XDisplay* display_;
  int damageEvent_;
  std::vector<unsigned long> damages_;
  bool newWindows_ = false;
};

}  // namespace bench
