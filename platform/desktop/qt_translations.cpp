#include "platform/desktop/qt_translations.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace desktop {

bool installQtTranslations(QCoreApplication& app, const QLocale& locale) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  // Sizes, dates and the kinds of files Qt writes in that language too.
  QLocale::setDefault(locale);
  return QCoreApplication::installTranslator(translator);
}

}  // namespace desktop
