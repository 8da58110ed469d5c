/*
 * Keeps a UserCommand alive while Qt delivers one event, until the handler returns.
 */
#include "platform/word/api/command_application.h"

#include "platform/word/base/user_command.h"

namespace word {

bool CommandApplication::notify(QObject* receiver, QEvent* event) {
  const UserCommand command;
  return QApplication::notify(receiver, event);
}

}  // namespace word
