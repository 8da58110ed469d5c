#pragma once

#include <QByteArray>
#include <QStringList>

namespace word::docx {

// What a document's main part holds that the word processor cannot keep
// and so drops on saving, each kind named once, in the user's words, in the
// order first met. Malformed XML ends the look where it stands.
QStringList unkeptContent(const QByteArray& mainPart);

// The message that tells the user, on opening `name`, what saving it loses.
QString unkeptMessage(const QString& name, const QStringList& unkept);
// What the user is told on opening document `name`: what it holds that saving will not keep, and
// what it holds that is kept but not shown as it is.
QString openingMessage(const QString& name, const QStringList& unkept, const QStringList& undrawn);

}  // namespace word::docx
