#include "engine/messages.h"

#include "platform/desktop/desktop.h"

namespace engine {

int showMessage(const QString& text, int buttons) {
  return desktop::MsgBox(text, buttons, QStringLiteral("Corvane"));
}

}  // namespace engine
