#include "platform/desktop/clipboard_service.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/pictures/picture_mime.h"

namespace desktop {

void QtClipboardService::setPicture(const pictures::Picture& picture) {
  if (picture.isEmpty()) return clear();
  auto* data = new QMimeData;
  pictures::putPicture(*data, picture);
  QGuiApplication::clipboard()->setMimeData(data);
}

pictures::Picture QtClipboardService::picture() const {
  QClipboard* board = QGuiApplication::clipboard();
  // What another program has just copied reaches this one through the display server, a moment
  // later on a busy machine: an empty answer is asked again for a short while.
  const QDeadlineTimer deadline(500);
  for (;;) {
    const QMimeData* data = board->mimeData();
    const pictures::Picture picture = data ? pictures::pictureFrom(*data) : pictures::Picture();
    if (!picture.isEmpty() || deadline.hasExpired()) return picture;
    QGuiApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 25);
  }
}

void QtClipboardService::setText(const QString& text) {
  QGuiApplication::clipboard()->setText(text);
}

QString QtClipboardService::text() const { return QGuiApplication::clipboard()->text(); }

void QtClipboardService::clear() { QGuiApplication::clipboard()->clear(); }

}  // namespace desktop
