#include "fuzz/qt_app.h"

#include <QGuiApplication>

namespace fuzz {

void startQtApp() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* const app = new QGuiApplication(argc, argv);
  Q_UNUSED(app);
}

}  // namespace fuzz

// The fonts fontconfig finds for the text measured are kept until the end
// of the run; the leak check must not take them for leaks of one input.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
