/*
 * Bumps the change count from an event filter, then lets the event go on to its receiver.
 */
#include "apps/wordhost/user_actions.h"

#include <QEvent>
#include <QMouseEvent>

namespace wordhost {
namespace {

bool mayChange(const QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseMove:  // a drag moves the selection; a bare move does nothing
      return static_cast<const QMouseEvent&>(event).buttons() != Qt::NoButton;
    // Qt classes hover and enter events as input, so the default would count them.
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
    case QEvent::Enter:
    case QEvent::Leave:
      return false;
    // Neither is a QInputEvent, so the default would miss them.
    case QEvent::InputMethod:
    case QEvent::Drop:
      return true;
    default:
      return event.isInputEvent();
  }
}

}  // namespace

bool UserActions::eventFilter(QObject* watched, QEvent* event) {
  if (mayChange(*event)) changes_.bump();
  return QObject::eventFilter(watched, event);
}

}  // namespace wordhost
