#include "platform/desktop/cursor_service.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

namespace desktop {

QPoint QtCursorService::pos() const { return QCursor::pos(); }

void QtCursorService::setPos(QPoint global) { QCursor::setPos(global); }

QWidget* QtCursorService::widgetAt(QPoint global) const {
  // Qt hit-tests children against their masks; the top-level's own mask is checked here
  // because not every platform plugin applies it to the native window.
  QWidget* window = QApplication::topLevelAt(global);
  return window ? widgetAtIn(window, global) : nullptr;
}

QWidget* widgetAtIn(QWidget* window, QPoint global) {
  if (!window->isVisible()) {
    return nullptr;
  }
  const QPoint local = window->mapFromGlobal(global);
  if (!window->rect().contains(local)) {
    return nullptr;
  }
  if (!window->mask().isEmpty() && !window->mask().contains(local)) {
    return nullptr;
  }
  QWidget* child = window->childAt(local);
  return child ? child : window;
}

}  // namespace desktop
