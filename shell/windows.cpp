/*
 * Helpers that end the program, centre a window and get a new window painted.
 */
#include "shell/windows.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWindow>

#include "platform/desktop/desktop.h"

namespace shell {

void EndProgram() {
  forms::registry().End();
  QCoreApplication::exit(0);
}

void centreOnScreen(QWidget& window) {
  const QSize screen = desktop::screen().screenSizePixels();
  window.move((screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2);
}

void paintNow(QWidget& window) {
  QElapsedTimer waited;
  waited.start();
  // Without a native handle the wait is skipped; events must run inside the loop, since the
  // exposure itself arrives as one.
  while (window.windowHandle() && !window.windowHandle()->isExposed() && waited.elapsed() < 500)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  window.repaint();
  QCoreApplication::processEvents();
}

}  // namespace shell
