#include "bench/x_watcher.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <utility>

namespace bench {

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

XWatcher::XWatcher(XWatcher&& other) noexcept
    : display_(std::exchange(other.display_, nullptr)),
      damageEvent_(other.damageEvent_),
      damages_(std::move(other.damages_)) {}

XWatcher::~XWatcher() {
  if (!display_) return;
  for (const Damage damage : damages_) XDamageDestroy(display_, damage);
  XCloseDisplay(display_);
}

void XWatcher::watch(XWindowId window) {
  // Every drawing reported as it happens, with nothing to acknowledge.
  damages_.push_back(XDamageCreate(display_, window, XDamageReportRawRectangles));
  XSync(display_, False);
}

XWindowId XWatcher::windowOfProcess(long pid) {
  const Atom pidAtom = XInternAtom(display_, "_NET_WM_PID", False);
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
  XWindowId best = 0;
  long bestArea = 0;
  for (unsigned i = 0; i < count; ++i) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &after, &data) != Success)
      continue;
    const bool ours =
        data && items == 1 && format == 32 && long(*reinterpret_cast<long*>(data)) == pid;
    if (data) XFree(data);
    XWindowAttributes attributes;
    if (!ours || !XGetWindowAttributes(display_, children[i], &attributes) ||
        attributes.map_state != IsViewable)
      continue;
    const long area = long(attributes.width) * attributes.height;
    if (area > bestArea) {
      best = children[i];
      bestArea = area;
    }
  }
  if (children) XFree(children);
  return best;
}

void XWatcher::moveResize(XWindowId window, int x, int y, int width, int height) {
  XMoveResizeWindow(display_, window, x, y, unsigned(width), unsigned(height));
  XSync(display_, False);
}

void XWatcher::key(const char* keysym, bool press) {
  const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keysym));
  XTestFakeKeyEvent(display_, code, press ? True : False, CurrentTime);
  XSync(display_, False);
}

std::optional<std::pair<XWindowId, Clock::time_point>> XWatcher::nextEvent(
    Clock::time_point deadline) {
  while (true) {
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type == damageEvent_ + XDamageNotify) {
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        return std::pair{damage.drawable, Clock::now()};
      }
    }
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
    if (event->first == window) return event->second;
  }
  return std::nullopt;
}

std::vector<Clock::time_point> XWatcher::drawingsUntilQuiet(XWindowId window, int quietMs,
                                                            int maxMs) {
  std::vector<Clock::time_point> drawings;
  const auto end = Clock::now() + std::chrono::milliseconds(maxMs);
  while (true) {
    const auto deadline = std::min(end, Clock::now() + std::chrono::milliseconds(quietMs));
    const auto event = nextEvent(deadline);
    if (!event) return drawings;
    if (event->first == window) drawings.push_back(event->second);
  }
}

void XWatcher::waitQuiet(int quietMs, int maxMs) { drawingsUntilQuiet(0, quietMs, maxMs); }

}  // namespace bench
