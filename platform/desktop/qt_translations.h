#pragma once

#include <QCoreApplication>
#include <QLocale>

namespace desktop {

// Gives Qt's own texts (the buttons and titles of message boxes and file
// dialogs) in the language of `locale`, from the translations installed
// with Qt. False when none is installed for it: the texts stay English.
bool installQtTranslations(QCoreApplication& app, const QLocale& locale = QLocale::system());

}  // namespace desktop
