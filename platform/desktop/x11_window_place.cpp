#include "platform/desktop/x11_window_place.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstring>

// After every Qt header: the X11 headers define macros that clash with Qt's names.
#include "platform/desktop/xcb_support.h"

namespace desktop {

namespace {

// Sends the window the synthetic ConfigureNotify a window manager sends after moving it: its
// place on the root window as the server has it now. Qt takes the place of such a message as
// it stands, where for the server's own ConfigureNotify it asks the server again.
void reportServerPlace(xcb_connection_t* connection, xcb_window_t window) {
  const ReplyPtr<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
  if (!geometry) return;
  const ReplyPtr<xcb_translate_coordinates_reply_t> place(xcb_translate_coordinates_reply(
      connection, xcb_translate_coordinates(connection, window, geometry->root, 0, 0), nullptr));
  if (!place) return;
  xcb_configure_notify_event_t notify{};
  notify.response_type = XCB_CONFIGURE_NOTIFY;
  notify.event = window;
  notify.window = window;
  notify.above_sibling = XCB_NONE;
  notify.x = place->dst_x;
  notify.y = place->dst_y;
  notify.width = geometry->width;
  notify.height = geometry->height;
  notify.border_width = geometry->border_width;
  // xcb_send_event copies 32 bytes, more than the event's structure holds.
  char message[32] = {};
  static_assert(sizeof notify <= sizeof message);
  std::memcpy(message, &notify, sizeof notify);
  xcb_send_event(connection, false, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY, message);
  xcb_flush(connection);
}

// Stays with a window; armed each time the window is shown, it reports the window's place at
// the first exposure after.
class PlaceConfirmation : public QObject {
 public:
  static constexpr char kName[] = "desktop::PlaceConfirmation";

  explicit PlaceConfirmation(QWindow* window) : QObject(window), window_(window) {
    setObjectName(QLatin1StringView(kName));
    window->installEventFilter(this);
  }
  void arm() { armed_ = true; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (armed_ && event->type() == QEvent::Expose && window_->isExposed()) {
      armed_ = false;
      if (xcb_connection_t* connection = x11Connection()) {
        reportServerPlace(connection, xcb_window_t(window_->winId()));
      }
    }
    return false;
  }

 private:
  QWindow* window_;
  bool armed_ = false;
};

}  // namespace

void confirmPlaceWhenShown(QWidget& window) {
  QWindow* handle = window.windowHandle();
  if (!window.isWindow() || !handle || !x11Connection()) return;
  // Only this file names its watchers so: the one found is one of them.
  auto* confirmation = static_cast<PlaceConfirmation*>(handle->findChild<QObject*>(
      QLatin1StringView(PlaceConfirmation::kName), Qt::FindDirectChildrenOnly));
  if (!confirmation) confirmation = new PlaceConfirmation(handle);
  confirmation->arm();
}

bool x11ScreenManaged() {
  xcb_connection_t* connection = x11Connection();
  if (!connection) return false;
  const ReplyPtr<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
      connection, xcb_get_selection_owner(connection, x11Atom(connection, "WM_S0")), nullptr));
  return owner && owner->owner != XCB_NONE;
}

}  // namespace desktop
