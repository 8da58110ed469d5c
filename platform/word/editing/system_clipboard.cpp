#include "platform/word/editing/system_clipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "platform/pictures/picture_mime.h"
#include "platform/word/render/shape_render.h"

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

// Our content as other programs see it: its plain text, its picture or that
// of its drawing (as every program of ours puts a picture there: its own
// bytes under our private type, a PNG of its natural size, and Qt's image),
// and our mark. The picture is made only when a program asks for it: a
// drawing copied (each condition sign is moved in line that way) costs no
// picture that nobody looks at.
class PublishedContent : public QMimeData {
 public:
  PublishedContent(ClipboardContent content, const QByteArray& mark)
      : content_(std::move(content)) {
    if (!content_.plainText.isEmpty()) setText(toSystemText(content_.plainText));
    setData(kMarkFormat, mark);
  }

  bool hasFormat(const QString& type) const override {
    return (isPictureFormat(type) && hasPicture()) || QMimeData::hasFormat(type);
  }
  QStringList formats() const override {
    QStringList all = QMimeData::formats();
    if (hasPicture()) all << pictures::kPictureMimeType << pictures::kPngMimeType << kImageFormat;
    return all;
  }

 protected:
  QVariant retrieveData(const QString& type, QMetaType meta) const override {
    if (!isPictureFormat(type) || !hasPicture()) return QMimeData::retrieveData(type, meta);
    if (picture_.isEmpty()) {
      if (const Picture* sole = solePicture()) {
        picture_ = pictures::Picture::fromBytes(sole->bytes);
        if (picture_.isEmpty()) picture_ = pictures::Picture::fromImage(sole->image());
      } else {
        std::vector<const Shape*> shapes;
        for (const auto& shape : content_.shapes) shapes.push_back(shape.get());
        picture_ = pictures::Picture::fromImage(renderShapes(shapes, &content_.objects));
      }
    }
    if (type == pictures::kPictureMimeType) return picture_.bytes();
    if (type == pictures::kPngMimeType) return pictures::pngOf(picture_);
    return picture_.image();
  }

 private:
  static bool isPictureFormat(const QString& type) {
    return type == kImageFormat || type == pictures::kPictureMimeType ||
           type == pictures::kPngMimeType;
  }
  // The one picture the content is, when it is one: a picture, a picture shape, or an inline
  // picture alone in the text. Other programs get its own bytes, not a drawing of it.
  const Picture* solePicture() const {
    if (content_.picture) return &*content_.picture;
    if (content_.shapes.size() == 1 && content_.shapes.front()->type == kPicture &&
        content_.shapes.front()->picture) {
      return &*content_.shapes.front()->picture;
    }
    if (content_.shapes.empty() && content_.text.size() == 1 &&
        content_.text.front().ch == kInlineObject) {
      const auto it = content_.objects.find(int(content_.text.front().aux));
      if (it != content_.objects.end() && it->second.type == kInlinePicture && it->second.picture) {
        return &*it->second.picture;
      }
    }
    return nullptr;
  }
  bool hasPicture() const { return solePicture() || !content_.shapes.empty(); }

  ClipboardContent content_;
  mutable pictures::Picture picture_;
};

void publish(const Application& app) {
  if (QClipboard* system = systemClipboard()) {
    system->setMimeData(new PublishedContent(app.clipboard, app.clipboardMark));
  }
}

}  // namespace

void putOnClipboard(Application& app, ClipboardContent content) {
  app.clipboard = std::move(content);
  app.clipboardMark = newMark();
  publish(app);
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
  // A picture another program of ours put there keeps the bytes it came in, so a metafile is
  // pasted, and saved, as that metafile; another program's picture is pasted a screen's pixel
  // to each of its own.
  const pictures::Picture ours =
      data->hasFormat(pictures::kPictureMimeType)
          ? pictures::Picture::fromBytes(data->data(pictures::kPictureMimeType))
          : pictures::Picture();
  if (!ours.isEmpty()) {
    c.picture = Picture{ours.bytes(), pictures::suffixOf(ours.kind())};
  } else if (data->hasImage()) {
    QImage image = qvariant_cast<QImage>(data->imageData());
    setResolution(image);
    if (!image.isNull()) c.picture = Picture::fromImage(image);
  }
  return c;
}

SavedClipboard::SavedClipboard(const Application& app)
    : content_(app.clipboard), mark_(app.clipboardMark) {
  const QClipboard* system = systemClipboard();
  const QMimeData* data = system ? system->mimeData() : nullptr;
  if (!data) return;
  if (!mark_.isEmpty() && data->data(kMarkFormat) == mark_) {
    ours_ = true;
    return;
  }
  for (const QString& format : data->formats()) {
    if (format != kImageFormat) systemFormats_.emplace_back(format, data->data(format));
  }
  if (data->hasImage()) systemImage_ = data->imageData();
}

void SavedClipboard::restore(Application& app) const {
  app.clipboard = content_;
  app.clipboardMark = mark_;
  if (ours_) return publish(app);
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
