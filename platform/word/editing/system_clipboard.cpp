#include "platform/word/editing/system_clipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace word::model {
namespace {

// The format that carries our mark: which process put the content there,
// and which of its copies it is.
const QString kMarkFormat = QStringLiteral("application/x-wordhost-clipboard-mark");
// The format in which Qt keeps an image in the process.
const QString kImageFormat = QStringLiteral("application/x-qt-image");

QClipboard* systemClipboard() { return qGuiApp ? QGuiApplication::clipboard() : nullptr; }

QByteArray newMark() {
  static std::uint64_t copies = 0;
  return QByteArray::number(QCoreApplication::applicationPid()) + ':' +
         QByteArray::number(++copies);
}

// Other programs end lines with line feeds; our text ends paragraphs with
// paragraph marks.
QString toSystemText(const QString& text) {
  return QString(text).replace(QChar(kParagraphMark), u'\n');
}

// Text from another program as we can type it: line ends become paragraph
// marks, and control characters (which would pose as field marks or
// objects) are dropped.
QString fromSystemText(const QString& text) {
  QString out;
  for (int i = 0; i < text.size(); ++i) {
    const QChar ch = text.at(i);
    if (ch == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') continue;
    if (ch == u'\n' || ch == u'\r') {
      out += QChar(kParagraphMark);
    } else if (ch == u'\t' || ch.unicode() >= 0x20) {
      out += ch;
    }
  }
  return out;
}

}  // namespace

void putOnClipboard(Application& app, ClipboardContent content) {
  app.clipboard = std::move(content);
  app.clipboardMark = newMark();
  QClipboard* system = systemClipboard();
  if (!system) return;
  auto* data = new QMimeData;
  if (!app.clipboard.plainText.isEmpty()) data->setText(toSystemText(app.clipboard.plainText));
  if (app.clipboard.picture) data->setImageData(app.clipboard.picture->image());
  data->setData(kMarkFormat, app.clipboardMark);
  system->setMimeData(data);
}

ClipboardContent clipboardToPaste(const Application& app) {
  const QClipboard* system = systemClipboard();
  if (!system) return app.clipboard;
  const QMimeData* data = system->mimeData();
  if (!data) return {};
  if (!app.clipboardMark.isEmpty() && data->data(kMarkFormat) == app.clipboardMark) {
    return app.clipboard;
  }
  ClipboardContent c;
  if (data->hasText()) c.plainText = fromSystemText(data->text());
  if (data->hasImage()) {
    const QImage image = qvariant_cast<QImage>(data->imageData());
    if (!image.isNull()) c.picture = Picture::fromImage(image);
  }
  return c;
}

SavedClipboard::SavedClipboard(const Application& app)
    : content_(app.clipboard), mark_(app.clipboardMark) {
  const QClipboard* system = systemClipboard();
  const QMimeData* data = system ? system->mimeData() : nullptr;
  if (!data) return;
  for (const QString& format : data->formats()) {
    if (format != kImageFormat) systemFormats_.emplace_back(format, data->data(format));
  }
  if (data->hasImage()) systemImage_ = data->imageData();
}

void SavedClipboard::restore(Application& app) const {
  app.clipboard = content_;
  app.clipboardMark = mark_;
  QClipboard* system = systemClipboard();
  if (!system) return;
  if (systemFormats_.empty() && !systemImage_.isValid()) {
    system->clear();
    return;
  }
  auto* data = new QMimeData;
  for (const auto& [format, bytes] : systemFormats_) data->setData(format, bytes);
  if (systemImage_.isValid()) data->setImageData(systemImage_);
  system->setMimeData(data);
}

}  // namespace word::model
