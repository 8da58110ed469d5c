// The chemistry tool windows: attaches to the word processor, or starts it, and brings up the
// start dialog and the tool bar. A second copy of the same user only brings the word processor
// to the front.
#include <QApplication>

#include "apps/corvane/program.h"
#include "platform/desktop/instance_lock.h"
#include "platform/desktop/qt_translations.h"
#include "platform/forms/form_registry.h"
#include "platform/word/api/command_application.h"
#include "platform/word/remote/process_registry.h"
#include "platform/word/text/font_substitutes.h"

int main(int argc, char** argv) {
  // Whatever one click or key in the windows sets off is one step for undo in the word processor.
  word::CommandApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Corvane"));
  // The start dialog hides before the tool bar shows, and the bar hides to the tray: the
  // program ends through its own exits, never because no window is visible.
  QApplication::setQuitOnLastWindowClosed(false);
  const desktop::InstanceLock lock(desktop::InstanceLock::defaultPath(QStringLiteral("Corvane")));
  word::ProcessRegistry wordProcessor;
  // The first copy starts the word processor when none runs: launched now, it starts while this
  // program makes its windows, and the start-up waits for it where it would have launched it.
  if (lock.first()) wordProcessor.launchAhead();
  desktop::installQtTranslations(app);
  // The windows name Windows faces (宋体 for the symbols and the small captions).
  word::installFontSubstitutes();

  corvane::Program program(forms::registry(), wordProcessor, QApplication::applicationDirPath(),
                           !lock.first());
  if (!program.start()) return 0;
  return QApplication::exec();
}
