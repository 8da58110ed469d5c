#include "shell/windows.h"

#include "platform/desktop/desktop.h"

namespace shell {

void centreOnScreen(QWidget& window) {
  const QSize screen = desktop::screen().screenSizePixels();
  window.move((screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2);
}

}  // namespace shell
