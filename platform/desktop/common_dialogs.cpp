/*
 * Shows Qt's colour and file dialogs over the active window and turns their answers into the forms
 * the callers use. Both file questions pass their filter through qtFileFilter, which rewrites the
 * stock control's "|" pairs as Qt's ";;" list; a cancelled colour dialog becomes nullopt.
 */
#include "platform/desktop/common_dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QStringList>

#include "platform/desktop/file_dialog.h"

namespace desktop {

using namespace Qt::StringLiterals;

std::optional<ColorRef> QtCommonDialogs::chooseColor(ColorRef initial) {
  const QColor chosen = QColorDialog::getColor(toQColor(initial), QApplication::activeWindow());
  if (!chosen.isValid()) {
    return std::nullopt;
  }
  return fromQColor(chosen);
}

QString QtCommonDialogs::openFileName(const QString& filter, const QString& title) {
  return askFileName(QApplication::activeWindow(),
                     {.title = title, .filter = qtFileFilter(filter)});
}

QString QtCommonDialogs::saveFileName(const QString& filter, const QString& title,
                                      const QString& fileName) {
  FileQuestion question{
      .title = title, .filter = qtFileFilter(filter), .fileName = fileName, .save = true};
  // A name typed without an extension takes the first kind's, as the stock dialog gives it.
  const QString first = filter.section(u'|', 1, 1).section(u';', 0, 0);
  // "Text|*.txt;*.log" gives "*.txt" and so the suffix "txt". "*.*" is left out because its suffix
  // would be a literal "*"; a first pattern that does not start with "*." sets no suffix either.
  if (first.startsWith(u"*."_s) && first != u"*.*"_s) question.defaultSuffix = first.mid(2);
  return askFileName(QApplication::activeWindow(), question);
}

QString qtFileFilter(const QString& filter) {
  const QStringList parts = filter.split(u'|');
  QStringList entries;
  // Steps over description and pattern pairs; asking for i + 1 to exist is what drops a trailing
  // description.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
    for (QString& pattern : patterns) {
      pattern = pattern.trimmed();
    }
    entries << parts[i].trimmed() + u" ("_s + patterns.join(u' ') + u')';
  }
  return entries.join(u";;"_s);
}

}  // namespace desktop
