#pragma once

#include <QCoreApplication>
#include <QLocale>

namespace desktop {

// Gives Qt's own texts (the buttons and titles of message boxes and file
// dialogs) in the language of `locale`, from the translations installed
// with Qt, and makes it the default locale, whose sizes, dates and names of
// file kinds Qt writes. False when none is installed for it: the texts stay
// English and the default locale stays.
// Chinese by default, whatever the system's locale: every other text of
// the programs is Chinese, and a system set to "C" must not mix English in.
bool installQtTranslations(QCoreApplication& app,
                           const QLocale& locale = QLocale(QLocale::Chinese, QLocale::China));

}  // namespace desktop
