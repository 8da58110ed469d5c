/*
 * Maps Qt's button flags to the handlers' codes, one button at a time or several combined.
 */
#include "platform/desktop/mouse_buttons.h"

namespace desktop {

int mouseButtonCode(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 0;
  }
}

// Left and middle held together give 1 | 4 = 5.
int mouseButtonsMask(Qt::MouseButtons buttons) {
  return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
         (buttons & Qt::MiddleButton ? 4 : 0);
}

}  // namespace desktop
