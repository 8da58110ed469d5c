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

}  // namespace word::docx
