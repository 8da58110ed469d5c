#pragma once

#include <QStringList>
#include <functional>
#include <optional>

class QFocusEvent;
class QInputMethodEvent;
class QKeyEvent;
class QObject;

// The key path the text boxes share: Qt's key events become KeyDown, KeyPress and KeyUp with
// Windows codes, which the handlers see first and may change, passing them by reference.
namespace forms {

using KeyCodeSignal = std::function<void(int& keyCode, int shift)>;
using KeyAsciiSignal = std::function<void(int& keyAscii)>;

// How a box goes on with a key press once its KeyDown and KeyPress handlers have seen it.
struct KeyPressRoute {
  enum class Next {
    // A handler unloaded the box: nothing of it may be touched.
    Gone,
    // The handlers left the key as it was: the box acts on it as on any key.
    Default,
    // A handler changed a character: the box types `typed` instead of acting on the key.
    Type,
    // KeyDown was set to 0 for a key that types nothing: the key does nothing.
    Nothing,
  };
  Next next;
  // What each KeyPress types as its handlers left it: its character, "\b" for a Backspace, "\r"
  // for a line break (Enter, Ctrl+Enter), nothing for 0 and the other control codes.
  QStringList typed;
};

KeyPressRoute routeKeyPress(QObject& box, const QKeyEvent& event, const KeyCodeSignal& keyDown,
                            const KeyAsciiSignal& keyPress);

// Raises KeyUp for a released key; false when a handler unloaded the box.
bool routeKeyRelease(QObject& box, const QKeyEvent& event, const KeyCodeSignal& keyUp);

// Gives the box's own handler the input method's event without its committed text: the
// composition, and any text around the caret that the input method replaces, go to the box as
// they are; the committed characters go the way typed ones do (routeCommit).
void passComposition(const QInputMethodEvent& event,
                     const std::function<void(QInputMethodEvent*)>& handle);

// Raises a KeyPress for each committed character and hands what it types (as in
// KeyPressRoute::typed) to `type` before the next character's KeyPress, so that each handler
// sees the box as the characters before it left it, as with typed keys. Stops when a handler
// unloads the box.
void routeCommit(QObject& box, const QString& committed, const KeyAsciiSignal& keyPress,
                 const std::function<void(const QString&)>& type);

// Focus that only comes back with the window, or from a pop-up, is no GotFocus or LostFocus.
bool movesFocus(const QFocusEvent& event);

}  // namespace forms
