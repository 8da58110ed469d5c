#include "platform/desktop/keyboard_return.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <memory>

#include "platform/desktop/xcb_support.h"

namespace desktop {
namespace keyboard_return {

constexpr char kLauncher[] = "desktop_launcher";
constexpr char kShownAt[] = "desktop_shown_at";

// How many windows that had the keyboard are remembered.
constexpr std::size_t kRemembered = 32;

// The program's window whose native window is `window`, if any.
QWidget* ownWindow(xcb_window_t window) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->testAttribute(Qt::WA_WState_Created) && xcb_window_t(w->winId()) == window) return w;
  }
  return nullptr;
}

// The windows that had the keyboard, as the window manager tells each change of the active
// window, oldest first; the program's launchers left out.
class ActiveWindows : public QAbstractNativeEventFilter {
 public:
  // Null off X.
  static ActiveWindows* instance() {
    static const std::unique_ptr<ActiveWindows> watch = []() -> std::unique_ptr<ActiveWindows> {
      xcb_connection_t* connection = x11Connection();
      if (!connection) return nullptr;
      auto made = std::unique_ptr<ActiveWindows>(new ActiveWindows(connection));
      qApp->installNativeEventFilter(made.get());
      return made;
    }();
    return watch.get();
  }

  // Counts the changes seen so far.
  std::uint64_t count() const { return count_; }
  // The window the window manager says has the keyboard now, launchers included.
  xcb_window_t current() const { return current_; }

  // The window that had the keyboard last, at or before the change counted `at`, that is still
  // on the screen; 0 when none is. `except` is passed over.
  xcb_window_t lastBefore(std::uint64_t at, xcb_window_t except) const {
    for (auto it = had_.rbegin(); it != had_.rend(); ++it) {
      if (it->second > at || it->first == except) continue;
      if (onScreen(it->first)) return it->first;
    }
    return 0;
  }

  // Asks the window manager to give `window` the keyboard, as a pager does for the user.
  void activate(xcb_window_t window) const {
    constexpr uint32_t kFromUser = 2;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = activeAtom_;
    message.data.data32[0] = kFromUser;
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection_, false, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
    const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (change->window == root_ && change->atom == activeAtom_) hadKeyboard(activeNow());
    return false;
  }

 private:
  explicit ActiveWindows(xcb_connection_t* connection)
      : connection_(connection),
        root_(x11RootOf(connection)),
        activeAtom_(x11Atom(connection, "_NET_ACTIVE_WINDOW")) {
    // The changes of the root window's properties come to this connection too.
    const ReplyPtr<xcb_get_window_attributes_reply_t> root(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, root_), nullptr));
    const uint32_t mask =
        (root ? root->your_event_mask : 0) | uint32_t(XCB_EVENT_MASK_PROPERTY_CHANGE);
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
    hadKeyboard(activeNow());
  }

  xcb_window_t activeNow() const {
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, false, root_, activeAtom_, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) < int(sizeof(xcb_window_t))) return 0;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
  }

  void hadKeyboard(xcb_window_t window) {
    current_ = window;
    if (window == 0) return;
    if (const QWidget* own = ownWindow(window); own && own->property(kLauncher).toBool()) return;
    had_.emplace_back(window, ++count_);
    if (had_.size() > kRemembered) had_.pop_front();
  }

  // Shown by the window manager; one of the program's windows also on a screen, not parked
  // beyond its edges.
  bool onScreen(xcb_window_t window) const {
    const ReplyPtr<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr));
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) return false;
    const QWidget* own = ownWindow(window);
    if (!own) return true;
    for (const QScreen* screen : QGuiApplication::screens()) {
      if (screen->geometry().intersects(own->frameGeometry())) return true;
    }
    return false;
  }

  xcb_connection_t* connection_;
  xcb_window_t root_;
  xcb_atom_t activeAtom_;
  std::deque<std::pair<xcb_window_t, std::uint64_t>> had_;
  std::uint64_t count_ = 0;
  xcb_window_t current_ = 0;
};

// Counts the program's windows shown: one shown after a window hid keeps the keyboard.
std::uint64_t& shownCount() {
  static std::uint64_t count = 0;
  return count;
}

}  // namespace keyboard_return

using namespace keyboard_return;

void markAsLauncher(QWidget& window) { window.setProperty(kLauncher, true); }

void noteShown(QWidget& window) {
  ++shownCount();
  const ActiveWindows* watch = ActiveWindows::instance();
  if (watch) window.setProperty(kShownAt, QVariant::fromValue(quint64(watch->count())));
}

void noteHidden(QWidget& window) {
  const ActiveWindows* watch = ActiveWindows::instance();
  if (!watch) return;
  const auto except = xcb_window_t(window.winId());
  // Qt may have let go of the window before it hides it; the window manager still names it.
  if (!window.isActiveWindow() && watch->current() != except) return;
  const std::uint64_t shownAt = window.property(kShownAt).toULongLong();
  const std::uint64_t shownBefore = shownCount();
  // Once the hiding is done, unless a window shown meanwhile took the keyboard.
  QTimer::singleShot(0, qApp, [watch, shownAt, except, shownBefore] {
    if (shownCount() != shownBefore) return;
    if (const xcb_window_t back = watch->lastBefore(shownAt, except)) watch->activate(back);
  });
}

}  // namespace desktop
