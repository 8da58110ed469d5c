/*
 * Provides global hot keys by grabbing keys on the X root window. A virtual-key code becomes a
 * keysym, then a keycode of the current keyboard mapping, which is grabbed together with its
 * modifiers. Key presses come back through a native event filter, which looks them up in the list
 * of held grabs and runs the stored callback. An entry stays in that list until it is released,
 * its window is destroyed or the whole object goes.
 */
#include "platform/desktop/x11_hot_keys.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <cstdlib>
#include <vector>

// After every Qt header: the X11 headers define macros that clash with Qt's names.
#include <X11/keysym.h>

#include "platform/desktop/xcb_support.h"

namespace desktop {

// Letters give the lowercase keysym. Function keys count up from 112, so 113 gives XK_F1 + 1,
// which is F2. Zero means the key has no translation here, and grab then refuses it.
unsigned long keySymOfVirtualKey(int virtualKey) {
  if (virtualKey >= '0' && virtualKey <= '9') {
    return XK_0 + (virtualKey - '0');
  }
  if (virtualKey >= 'A' && virtualKey <= 'Z') {
    return XK_a + (virtualKey - 'A');
  }
  if (virtualKey >= 112 && virtualKey <= 135) {
    return XK_F1 + (virtualKey - 112);
  }
  switch (virtualKey) {
    case 9:
      return XK_Tab;
    case 13:
      return XK_Return;
    case 27:
      return XK_Escape;
    case 32:
      return XK_space;
    default:
      return 0;
  }
}

namespace {

// Caps Lock and Num Lock must not keep a hot key from firing: each key is grabbed with every
// combination of the two.
constexpr uint16_t kLockCombinations[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                          XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};
// Masking an event's state with this drops the lock bits, so a press with Caps Lock on still
// equals the stored modifiers.
constexpr uint16_t kRelevantModifiers = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;

// A shift mask of 5 (1 + 4) gives Shift with Mod1, which stands for Alt here.
uint16_t x11Modifiers(int shiftMask) {
  return ((shiftMask & 1) ? XCB_MOD_MASK_SHIFT : 0) | ((shiftMask & 2) ? XCB_MOD_MASK_CONTROL : 0) |
         ((shiftMask & 4) ? XCB_MOD_MASK_1 : 0);
}

// Returns the first keycode that carries the symbol in any of its columns, or 0 when none does; X
// keycodes start at 8, so 0 is free for this.
xcb_keycode_t keycodeOf(xcb_connection_t* connection, xcb_keysym_t symbol) {
  const xcb_setup_t* setup = xcb_get_setup(connection);
  const xcb_keycode_t first = setup->min_keycode;
  const uint8_t count = uint8_t(setup->max_keycode - first + 1);
  xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(
      connection, xcb_get_keyboard_mapping(connection, first, count), nullptr);
  if (!reply) {
    return 0;
  }
  const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(reply);
  const int length = xcb_get_keyboard_mapping_keysyms_length(reply);
  const int perKeycode = reply->keysyms_per_keycode;
  xcb_keycode_t found = 0;
  for (int i = 0; i < length && perKeycode > 0; ++i) {
    if (symbols[i] == symbol) {
      // The table is flat, with perKeycode symbols for each key: with first 8 and 7 symbols per
      // key, index 15 belongs to keycode 8 + 2 = 10.
      found = xcb_keycode_t(first + i / perKeycode);
      break;
    }
  }
  std::free(reply);
  return found;
}

class XcbHotKeys : public X11HotKeys, public QAbstractNativeEventFilter {
 public:
  XcbHotKeys(xcb_connection_t* connection)
      : connection_(connection),
        root_(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root),
        app_(QCoreApplication::instance()) {
    app_->installNativeEventFilter(this);
  }

  ~XcbHotKeys() override {
    // The connection ends with the application; after it there is nothing left to release.
    if (app_) {
      for (const Grab& g : grabs_) {
        ungrab(g);
      }
      xcb_flush(connection_);
    }
  }

  bool grab(QWidget* window, int id, int modifiers, int virtualKey,
            std::function<void()> pressed) override {
    if (!app_ || !window) {
      return false;
    }
    const unsigned long symbol = keySymOfVirtualKey(virtualKey);
    const xcb_keycode_t keycode = symbol ? keycodeOf(connection_, xcb_keysym_t(symbol)) : 0;
    if (keycode == 0) {
      return false;
    }
    // Registering the same window and id again replaces the earlier key. This comes after the
    // lookup, so an untranslatable key leaves the old grab in place.
    release(window, id);
    Grab g{window, id, keycode, x11Modifiers(modifiers), std::move(pressed)};
    // Events of the grab are reported on the root window even while a window of this program
    // has the focus, so that the key always acts as the hot key.
    for (uint16_t locks : kLockCombinations) {
      const xcb_void_cookie_t cookie =
          xcb_grab_key_checked(connection_, 0, root_, g.modifiers | locks, keycode,
                               XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
      // The check waits for the server's answer. One refused combination undoes those already
      // grabbed, so a key is held with all lock states or not at all.
      if (xcb_generic_error_t* error = xcb_request_check(connection_, cookie)) {
        std::free(error);  // another program holds the key
        ungrab(g);
        xcb_flush(connection_);
        return false;
      }
    }
    // The window pointer serves only for comparison in release, so it does no harm that the widget
    // is already being destroyed.
    QObject::connect(window, &QObject::destroyed, &context_,
                     [this, window, id] { release(window, id); });
    grabs_.push_back(std::move(g));
    return true;
  }

  void release(QWidget* window, int id) override {
    for (auto it = grabs_.begin(); it != grabs_.end();) {
      if (it->window == window && it->id == id) {
        if (app_) {
          ungrab(*it);
          xcb_flush(connection_);
        }
        it = grabs_.erase(it);
      } else {
        ++it;
      }
    }
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") {
      return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks events sent by another client, so it is masked off before the type is
    // compared.
    if ((event->response_type & 0x7F) != XCB_KEY_PRESS) {
      return false;
    }
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    if (key->event != root_) {
      return false;
    }
    for (const Grab& g : grabs_) {
      // With plain F2 grabbed, Shift+F2 leaves the Shift bit in the state and does not match 0.
      if (g.keycode == key->detail && g.modifiers == (key->state & kRelevantModifiers)) {
        const std::function<void()> pressed = g.pressed;  // the handler may release the key
        pressed();
        // Returning true keeps Qt from also delivering the press as an ordinary key event.
        return true;
      }
    }
    return false;
  }

 private:
  struct Grab {
    QWidget* window;
    int id;
    xcb_keycode_t keycode;
    uint16_t modifiers;
    std::function<void()> pressed;
  };

  void ungrab(const Grab& g) {
    for (uint16_t locks : kLockCombinations) {
      xcb_ungrab_key(connection_, g.keycode, root_, g.modifiers | locks);
    }
  }

  xcb_connection_t* connection_;
  xcb_window_t root_;
  // Becomes null once the application object is gone, which tells the other methods to leave the
  // connection alone.
  QPointer<QCoreApplication> app_;
  QObject context_;  // ends the destroyed() connections with this object
  std::vector<Grab> grabs_;
};

}  // namespace

// Gives null without an X11 connection, so the caller must check the result before use.
std::unique_ptr<X11HotKeys> X11HotKeys::create() {
  xcb_connection_t* connection = x11Connection();
  if (!connection) {
    return nullptr;
  }
  return std::make_unique<XcbHotKeys>(connection);
}

}  // namespace desktop
