/*
 * Puts a picture into mime data and gets one back by trying the stored forms in order. The first
 * two are read by Picture::fromBytes, and an empty result moves on to the next form, so damaged
 * bytes in one do not hide a usable other.
 */
#include "platform/pictures/picture_mime.h"

#include <QBuffer>
#include <QImage>
#include <QMimeData>

namespace pictures {

QByteArray pngOf(const Picture& picture) {
  const QImage image = picture.image();
  QByteArray bytes;
  if (image.isNull()) return bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

void putPicture(QMimeData& data, const Picture& picture) {
  if (picture.isEmpty()) return;
  data.setData(kPictureMimeType, picture.bytes());
  // A PNG's own bytes serve as both forms, so it is not decoded and encoded again.
  const QByteArray png = picture.kind() == PictureKind::Png ? picture.bytes() : pngOf(picture);
  if (!png.isEmpty()) data.setData(kPngMimeType, png);
}

Picture pictureFrom(const QMimeData& data) {
  if (data.hasFormat(kPictureMimeType)) {
    const Picture ours = Picture::fromBytes(data.data(kPictureMimeType));
    if (!ours.isEmpty()) return ours;
  }
  if (data.hasFormat(kPngMimeType)) {
    const Picture png = Picture::fromBytes(data.data(kPngMimeType));
    if (!png.isEmpty()) return png;
  }
  if (data.hasImage()) return Picture::fromImage(qvariant_cast<QImage>(data.imageData()));
  return {};
}

}  // namespace pictures
