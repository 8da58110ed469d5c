// Checks the global hot key on a real X11 display. Run on a display of its own (the test starts
// one), it registers F2 for a window of its own, presses keys through the X server's test
// extension (xdotool) and prints, one "name=value" a line:
//   registered  whether F2 could be had
//   presses     the hot key's calls after F2, Shift+F2 and F2 again: 2, as Shift+F2 is another key
//   released    its calls after one more F2 once the window let the key go
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QWidget>
#include <cstdio>

#include "platform/desktop/system_services.h"

namespace {

// Presses the keys and lets the events in for up to `waitMs`, or until `count` reaches `until`.
void press(const char* keys, const int& count, int until, int waitMs) {
  QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(keys)});
  QElapsedTimer clock;
  clock.start();
  while (count < until && clock.elapsed() < waitMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  desktop::QtSystemServices system;
  int calls = 0;
  const bool registered = system.registerHotKey(&window, 1, 0, 113, [&] { ++calls; });
  press("F2", calls, 1, 3000);
  press("shift+F2", calls, 2, 500);
  press("F2", calls, 3, 1000);
  const int presses = calls;
  system.unregisterHotKey(&window, 1);
  press("F2", calls, presses + 1, 500);
  std::printf("registered=%d\npresses=%d\nreleased=%d\n", int(registered), presses,
              calls - presses);
  return 0;
}
