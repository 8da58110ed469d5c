/*
 * Turns Qt's key, input method and focus events into handler calls and tells the box what remains
 * to be done. A press is split into strokes; each stroke's code goes to a handler by reference,
 * and the code that comes back decides what is typed. Since a handler may delete the box, the
 * routing functions watch it through a QPointer.
 */
#include "platform/forms/text_box_keys.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>

#include "platform/desktop/cp936.h"
#include "platform/desktop/key_translation.h"

namespace forms {

using namespace Qt::StringLiterals;

namespace {

// What a KeyPress handler's code makes the box type: the key's own character when the code is
// unchanged, the character of a new code, a Backspace for 8, a line break for 13 and 10, nothing
// for 0 and the other control codes.
QString typedByKeyAscii(int code, const desktop::KeyStroke& stroke) {
  // An unchanged code gives back the stroke's own text, with no detour through the code page.
  if (code == stroke.code && !stroke.text.isEmpty()) return stroke.text;
  if (code == 8) return u"\b"_s;
  if (code == 13 || code == 10) return u"\r"_s;
  if (code < 32) return {};
  return desktop::fromCp936Code(code);
}

}  // namespace

KeyPressRoute routeKeyPress(QObject& box, const QKeyEvent& event, const KeyCodeSignal& keyDown,
                            const KeyAsciiSignal& keyPress) {
  QPointer<QObject> alive(&box);
  bool keyDownCancelled = false;
  bool typesSomething = false;
  bool changed = false;
  QStringList typed;
  for (const desktop::KeyStroke& stroke : desktop::translateKeyPress(event)) {
    int code = stroke.code;
    if (stroke.kind == desktop::KeyStroke::Kind::KeyDown) {
      keyDown(code, stroke.shift);
      if (!alive) return {KeyPressRoute::Next::Gone, {}};
      // A later KeyPress of the same press does not depend on this: KeyDown 0 with an unchanged
      // character still ends in Default.
      keyDownCancelled = code == 0;
    } else {
      typesSomething = true;
      keyPress(code);
      if (!alive) return {KeyPressRoute::Next::Gone, {}};
      changed = changed || code != stroke.code;
      typed << typedByKeyAscii(code, stroke);
    }
  }
  // The order decides. Setting 111 to 0 counts as a change, so the route is Type with one empty
  // string. Delete with KeyDown 0 has no KeyPress and falls through to Nothing.
  if (changed) return {KeyPressRoute::Next::Type, typed};
  if (typesSomething || !keyDownCancelled) return {KeyPressRoute::Next::Default, typed};
  return {KeyPressRoute::Next::Nothing, {}};
}

bool routeKeyRelease(QObject& box, const QKeyEvent& event, const KeyCodeSignal& keyUp) {
  if (const std::optional<desktop::KeyStroke> stroke = desktop::translateKeyRelease(event)) {
    QPointer<QObject> alive(&box);
    int code = stroke->code;
    keyUp(code, stroke->shift);
    if (!alive) return false;
  }
  return true;
}

void passComposition(const QInputMethodEvent& event,
                     const std::function<void(QInputMethodEvent*)>& handle) {
  QInputMethodEvent rest(event.preeditString(), event.attributes());
  // The replacement range travels with the commit string, so an empty one is set to keep the
  // range.
  rest.setCommitString(QString(), event.replacementStart(), event.replacementLength());
  handle(&rest);
}

void routeCommit(QObject& box, const QString& committed, const KeyAsciiSignal& keyPress,
                 const std::function<void(const QString&)>& type) {
  QPointer<QObject> alive(&box);
  for (const desktop::KeyStroke& stroke : desktop::translateCommit(committed)) {
    int code = stroke.code;
    keyPress(code);
    if (!alive) return;
    type(typedByKeyAscii(code, stroke));
    // Typing changes the text, and a handler of that change may delete the box too.
    if (!alive) return;
  }
}

bool movesFocus(const QFocusEvent& event) {
  return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

}  // namespace forms
