/*
 * Asks the X server for the button state and tells the window manager to end a move, both over
 * Qt's own xcb connection. The query waits for its reply, while the cancel only sends a message to
 * the root window, so its caller does not learn whether the move ended.
 */
#include "platform/desktop/x11_pointer.h"

#include <QWidget>

#include "platform/desktop/xcb_support.h"

namespace desktop {

std::optional<bool> x11ButtonHeld() {
  xcb_connection_t* connection = x11Connection();
  if (!connection) return std::nullopt;
  const ReplyPtr<xcb_query_pointer_reply_t> pointer(xcb_query_pointer_reply(
      connection, xcb_query_pointer(connection, x11RootOf(connection)), nullptr));
  if (!pointer) return std::nullopt;
  constexpr uint16_t kButtons = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3 |
                                XCB_BUTTON_MASK_4 | XCB_BUTTON_MASK_5;
  // The mask also carries the modifier keys, so Shift held with no button must give false.
  return (pointer->mask & kButtons) != 0;
}

void x11CancelSystemMove(const QWidget& window) {
  xcb_connection_t* connection = x11Connection();
  if (!connection) return;
  // The window manager's message for moves and sizings; 11 ends the one it runs.
  constexpr uint32_t kCancel = 11;
  constexpr uint32_t kFromApplication = 1;
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = xcb_window_t(window.winId());
  message.type = x11Atom(connection, "_NET_WM_MOVERESIZE");
  message.data.data32[2] = kCancel;
  message.data.data32[4] = kFromApplication;
  // xcb_send_event copies 32 bytes, as many as the message's structure holds.
  xcb_send_event(connection, false, x11RootOf(connection),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  // xcb only queues the message; without the flush it could wait in the buffer.
  xcb_flush(connection);
}

}  // namespace desktop
