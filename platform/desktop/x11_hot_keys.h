#pragma once

#include <functional>
#include <memory>

class QWidget;

namespace desktop {

// Global hot keys on an X11 display: the key is grabbed on the root window, so that it reaches
// the program whichever window has the focus, including its own.
class X11HotKeys {
 public:
  // Null unless the application runs on an X11 display.
  static std::unique_ptr<X11HotKeys> create();
  virtual ~X11HotKeys() = default;

  // Modifiers are the shift mask (1 Shift, 2 Ctrl, 4 Alt), virtualKey a virtual-key code.
  // False when the key has no X11 equivalent or another program holds it. The grab ends with
  // release() or when the window is destroyed.
  virtual bool grab(QWidget* window, int id, int modifiers, int virtualKey,
                    std::function<void()> pressed) = 0;
  virtual void release(QWidget* window, int id) = 0;
};

// The X11 key symbol of a virtual-key code (letters, digits, F1-F24, Enter, Esc, Space, Tab),
// or 0 when there is none.
unsigned long keySymOfVirtualKey(int virtualKey);

}  // namespace desktop
