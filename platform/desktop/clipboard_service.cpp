#include "platform/desktop/clipboard_service.h"

#include <QClipboard>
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
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data ? pictures::pictureFrom(*data) : pictures::Picture();
}

void QtClipboardService::setText(const QString& text) {
  QGuiApplication::clipboard()->setText(text);
}

QString QtClipboardService::text() const { return QGuiApplication::clipboard()->text(); }

void QtClipboardService::clear() { QGuiApplication::clipboard()->clear(); }

}  // namespace desktop
