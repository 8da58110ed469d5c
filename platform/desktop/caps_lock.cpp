#include "platform/desktop/caps_lock.h"

#include <QGuiApplication>
#include <QKeyEvent>
// Xlib last: its macros (None, Bool, KeyPress) would clash with Qt's names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#undef KeyPress

namespace desktop {

CapsLockState::CapsLockState() {
  if (QGuiApplication::platformName() == QLatin1String("xcb")) display_ = XOpenDisplay(nullptr);
  if (!display_ && qApp) qApp->installEventFilter(this);
}

CapsLockState::~CapsLockState() {
  if (display_) XCloseDisplay(static_cast<Display*>(display_));
}

bool CapsLockState::on() {
  if (!display_) return seen_;
  Display* d = static_cast<Display*>(display_);
  int index = 0;
  int lit = 0;
  if (XkbGetNamedIndicator(d, XInternAtom(d, "Caps Lock", 0), &index, &lit, nullptr, nullptr))
    return lit != 0;
  XkbStateRec state{};
  if (XkbGetState(d, XkbUseCoreKbd, &state) != 0) return false;
  return (state.locked_mods & LockMask) != 0;
}

bool CapsLockState::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Every widget on the way sees the same event: only the first sighting counts.
    if (key.key() == Qt::Key_CapsLock && !key.isAutoRepeat() && watched == qApp->focusObject())
      seen_ = !seen_;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace desktop
