#pragma once

#include <QObject>

namespace desktop {

// The keyboard's Caps Lock as it is now. On an X display it is the keyboard extension's
// "Caps Lock" indicator (or, without a named indicator, the locked Lock modifier), asked of the
// server at every call, so a key pressed in any window counts. Elsewhere it is what the Caps
// Lock presses this program has seen made of it, from off.
class CapsLockState : public QObject {
 public:
  CapsLockState();
  ~CapsLockState() override;
  bool on();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void* display_ = nullptr;  // the X display, when there is one
  bool seen_ = false;
};

}  // namespace desktop
