/*
 * Finds other programs' windows, sends them keys and records when their pixels change, all over
 * one X connection. open() makes the connection; watch() or watchNewWindows() must run before a
 * drawing can be reported. Damage events come in through nextEvent(), and the waiting methods sort
 * what it returns by window or by time. They share one event queue, so an event that one call has
 * read is gone for the next. Watching, moving, raising and key sending end in XSync, so the server
 * has handled them before the caller goes on.
 */
#include "bench/x_watcher.h"

// Qt before Xlib, whose macros (Status, Bool) Qt's headers would take for their own names.
// clang-format off
#include <QCoreApplication>
#include <QThread>
// clang-format on

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <utility>

namespace bench {

// Each failure after the connection is made closes it by hand, since no XWatcher exists yet to do
// so. Of the numbers the two queries give back, only the Damage event base is kept: nextEvent()
// needs it to recognise that extension's events.
std::optional<XWatcher> XWatcher::open(std::string& why) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    why = "no X display (DISPLAY is not set or the server does not answer)";
    return std::nullopt;
  }
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
    why = "the X server has no XTest extension";
    XCloseDisplay(display);
    return std::nullopt;
  }
  int damageEvent = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &error)) {
    why = "the X server has no Damage extension";
    XCloseDisplay(display);
    return std::nullopt;
  }
  return XWatcher(display, damageEvent);
}

XWatcher::XWatcher(Display* display, int damageEvent)
    : display_(display), damageEvent_(damageEvent) {}

// The source is left without a display, so its destructor returns at once and does not close the
// connection that the new object now owns. open() relies on this when its result moves into the
// optional.
XWatcher::XWatcher(XWatcher&& other) noexcept
    : display_(std::exchange(other.display_, nullptr)),
      damageEvent_(other.damageEvent_),
      damages_(std::move(other.damages_)),
      newWindows_(other.newWindows_) {}

XWatcher::~XWatcher() {
  if (!display_) return;
  for (const Damage damage : damages_) XDamageDestroy(display_, damage);
  XCloseDisplay(display_);
}

void XWatcher::watch(XWindowId window) {
  // Every drawing reported as it happens, with nothing to acknowledge.
  damages_.push_back(XDamageCreate(display_, window, XDamageReportRawRectangles));
  // Without this round trip the request could still sit in Xlib's buffer, and a drawing made right
  // after the call would go unreported. False keeps the events already queued.
  XSync(display_, False);
}

XWindowId XWatcher::awaitWindow(const std::function<XWindowId()>& find, int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    // The search comes before the look at the clock, so a timeout of 0 still searches once. A
    // started round is finished, so the wait can run somewhat past the deadline.
    if (const XWindowId window = find()) return window;
    if (Clock::now() >= deadline) return 0;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(50);
  }
}

XWindowId XWatcher::awaitWindowOfProcess(long pid, int timeoutMs) {
  return awaitWindow([&] { return windowOfProcess(pid); }, timeoutMs);
}

XWindowId XWatcher::awaitWindowTitled(const std::string& title, int timeoutMs) {
  return awaitWindow([&] { return windowTitled(title); }, timeoutMs);
}

XWindowId XWatcher::largestShownWindow(const std::function<bool(XWindowId)>& wanted) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
  XWindowId best = 0;
  long bestArea = 0;
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    if (!wanted(children[i]) || !XGetWindowAttributes(display_, children[i], &attributes) ||
        attributes.map_state != IsViewable)
      continue;
    const long area = long(attributes.width) * attributes.height;
    // X lists the children from the bottom of the stack up, so of two windows with equal areas the
    // lower one is kept.
    if (area > bestArea) {
      best = children[i];
      bestArea = area;
    }
  }
  if (children) XFree(children);
  return best;
}

XWindowId XWatcher::windowOfProcess(long pid) {
  const Atom pidAtom = XInternAtom(display_, "_NET_WM_PID", False);
  return largestShownWindow([&](XWindowId window) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &after, &data) != Success)
      return false;
    // Xlib hands over 32-bit items as longs, even where a long has 64 bits, hence the cast. A
    // window without the property still gives Success, but with format 0 and no items, so both are
    // tested.
    const bool ours =
        data && items == 1 && format == 32 && long(*reinterpret_cast<long*>(data)) == pid;
    if (data) XFree(data);
    return ours;
  });
}

XWindowId XWatcher::windowTitled(const std::string& title) {
  return largestShownWindow([&](XWindowId window) {
    char* name = nullptr;
    const bool titled =
        XFetchName(display_, window, &name) && name && std::string(name).starts_with(title);
    if (name) XFree(name);
    return titled;
  });
}

void XWatcher::raiseAndFocus(XWindowId window) {
  XRaiseWindow(display_, window);
  // X answers with an error when the window is not viewable, so it must be shown before this is
  // called.
  XSetInputFocus(display_, window, RevertToParent, CurrentTime);
  XSync(display_, False);
}

void XWatcher::moveResize(XWindowId window, int x, int y, int width, int height) {
  // Both sizes must be at least 1: X refuses 0, and a negative number would become a huge unsigned
  // one.
  XMoveResizeWindow(display_, window, x, y, unsigned(width), unsigned(height));
  XSync(display_, False);
}

namespace {

// Windows made by other programs come and go while they are looked at.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

void XWatcher::watchNewWindows() {
  // Xlib has one error handler for the whole process, so this also covers its other Xlib
  // connections. The default handler would end the program when a window vanished between its
  // creation event and the request that watches it.
  XSetErrorHandler(ignoreErrors);
  XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
  XSync(display_, False);
  newWindows_ = true;
}

long XWatcher::processOf(XWindowId window) {
  const Atom pidAtom = XInternAtom(display_, "_NET_WM_PID", False);
  Atom type = 0;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  long pid = 0;
  if (XGetWindowProperty(display_, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                         &items, &after, &data) == Success &&
      data && items == 1 && format == 32)
    pid = *reinterpret_cast<long*>(data);
  if (data) XFree(data);
  return pid;
}

std::string XWatcher::typeOf(XWindowId window) {
  const Atom typeAtom = XInternAtom(display_, "_NET_WM_WINDOW_TYPE", False);
  Atom type = 0;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  std::string name;
  // The property may list several types, the preferred one first; a length of 1 fetches just that
  // one.
  if (XGetWindowProperty(display_, window, typeAtom, 0, 1, False, XA_ATOM, &type, &format, &items,
                         &after, &data) == Success &&
      data && items >= 1 && format == 32) {
    if (char* atomName = XGetAtomName(display_, Atom(*reinterpret_cast<long*>(data)))) {
      name = atomName;
      XFree(atomName);
    }
  }
  if (data) XFree(data);
  return name;
}

// A timeout of 0 still returns a drawing that has already arrived, because nextEvent() reads the
// queue before it looks at the clock.
std::optional<Drawing> XWatcher::nextDrawingAnywhere(int timeoutMs) {
  return nextEvent(Clock::now() + std::chrono::milliseconds(timeoutMs));
}

void XWatcher::key(const char* keysym, bool press) {
  // A keycode stands for a key and not for a character: "K" gives the same key as "k", and Shift
  // has to be pressed by a call of its own.
  const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keysym));
  XTestFakeKeyEvent(display_, code, press ? True : False, CurrentTime);
  XSync(display_, False);
}

std::optional<Drawing> XWatcher::nextEvent(Clock::time_point deadline) {
  while (true) {
    // Events that Xlib has already read no longer show on the socket, so the queue must be emptied
    // before the poll below. XPending also sends off buffered requests, among them the
    // XDamageCreate made here.
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      if (newWindows_ && event.type == CreateNotify &&
          event.xcreatewindow.parent == DefaultRootWindow(display_)) {
        // Freed by the server with its window; never destroyed here, where the window may
        // already be gone.
        XDamageCreate(display_, event.xcreatewindow.window, XDamageReportRawRectangles);
        continue;
      }
      if (event.type == damageEvent_ + XDamageNotify) {
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        // The cast comes before the product because two 16-bit sides can overflow an int: 65535 by
        // 65535 is over four thousand million.
        return Drawing{damage.drawable, Clock::now(), long(damage.area.width) * damage.area.height};
      }
    }
    // The cast cuts off fractions: with 7.6 ms left this is 7, and the poll waits up to 8 ms, past
    // the deadline, instead of waking early and going round again. A poll that ends sooner just
    // leads to another round.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return std::nullopt;
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    ::poll(&connection, 1, int(left) + 1);
  }
}

std::optional<Clock::time_point> XWatcher::nextDrawing(XWindowId window, int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (const auto event = nextEvent(deadline)) {
    // Drawings into other watched windows are read and dropped here; a later call will not see
    // them.
    if (event->window == window) return event->at;
  }
  return std::nullopt;
}

std::vector<Clock::time_point> XWatcher::drawingsUntilQuiet(XWindowId window, int quietMs,
                                                            int maxMs) {
  std::vector<Clock::time_point> drawings;
  const auto end = Clock::now() + std::chrono::milliseconds(maxMs);
  while (true) {
    // Every drawing into a watched window restarts the quiet time, though only those into `window`
    // are recorded. With quietMs 200 and maxMs 1000, a drawing at 150 ms moves the deadline from
    // 200 to 350, and one at 950 moves it to 1000, not 1150.
    const auto deadline = std::min(end, Clock::now() + std::chrono::milliseconds(quietMs));
    const auto event = nextEvent(deadline);
    if (!event) return drawings;
    if (event->window == window) drawings.push_back(event->at);
  }
}

// No window has the id 0, so nothing is recorded, while each drawing still restarts the quiet
// time.
void XWatcher::waitQuiet(int quietMs, int maxMs) { drawingsUntilQuiet(0, quietMs, maxMs); }

}  // namespace bench
