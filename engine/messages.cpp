/*
 * Looks up the download address in the settings and gives message boxes their common title.
 */
#include "engine/messages.h"

#include "engine/program_settings.h"
#include "platform/desktop/desktop.h"

namespace engine {

QString downloadAddress() { return vokTextOrDefault(QStringLiteral("DownloadAddress")); }

int showMessage(const QString& text, int buttons) {
  return desktop::MsgBox(text, buttons, QStringLiteral("Corvane"));
}

}  // namespace engine
