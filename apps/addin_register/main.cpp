// Registers an add-in library with the word processor, or takes its registration back:
//   addin_register register LIBRARY PROGID FRIENDLY_NAME DESCRIPTION LOAD_BEHAVIOUR
//   addin_register unregister LIBRARY PROGID
// Exits 0 when done; otherwise 1 with the reason on the standard error, for the program that
// ran it to show (2 for arguments it does not understand).
#include <QCoreApplication>
#include <QTextStream>

#include "platform/office/addin_registry.h"
#include "platform/settings/settings_store.h"

namespace {

int fail(const QString& reason, int status) {
  QTextStream(stderr) << reason << Qt::endl;
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // The store's own diagnostics are for developers; the reason printed below is the answer.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  const QStringList args = app.arguments().mid(1);
  const QString usage = QStringLiteral(
      "用法：addin_register register 库 ProgID 友好名称 说明 加载方式\n"
      "      addin_register unregister 库 ProgID");
  QString error;
  if (args.size() == 6 && args[0] == QStringLiteral("register")) {
    bool number = false;
    const int loadBehavior = args[5].toInt(&number);
    if (!number || loadBehavior < 0) return fail(usage, 2);
    error = office::registerAddIn(settings::userStore(),
                                  {args[2], args[1], args[3], args[4], loadBehavior});
  } else if (args.size() == 3 && args[0] == QStringLiteral("unregister")) {
    error = office::unregisterAddIn(settings::userStore(), args[1], args[2]);
  } else {
    return fail(usage, 2);
  }
  return error.isEmpty() ? 0 : fail(error, 1);
}
