#pragma once

#include <QString>

namespace engine {

// Where users download the templates and the driver files again: the setting
// "DownloadAddress", else a neutral default.
QString downloadAddress();
// Where users send reports of errors nobody explained.
inline QString supportAddress() { return QStringLiteral("support@corvane.example.net"); }

// A message box titled "Corvane"; returns the answer.
int showMessage(const QString& text, int buttons);

}  // namespace engine
