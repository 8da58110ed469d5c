#include "engine/messages.h"

#include "engine/program_settings.h"
#include "platform/desktop/desktop.h"

namespace engine {

QString downloadAddress() {
  return vokText(QStringLiteral("DownloadAddress"),
                 QStringLiteral("https://corvane.example.net/download"));
}

int showMessage(const QString& text, int buttons) {
  return desktop::MsgBox(text, buttons, QStringLiteral("Corvane"));
}

}  // namespace engine
