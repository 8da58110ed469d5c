#pragma once

#include <QString>

namespace engine {

// Where users download the templates again.
inline QString downloadAddress() { return QStringLiteral("https://corvane.example.net/download"); }
// Where users send reports of errors nobody explained.
inline QString supportAddress() { return QStringLiteral("support@corvane.example.net"); }

// A message box titled "Corvane"; returns the answer.
int showMessage(const QString& text, int buttons);

}  // namespace engine
