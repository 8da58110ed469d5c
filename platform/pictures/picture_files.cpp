/*
 * Loads a picture file by its content and writes a picture's bytes back, reporting failures as
 * PictureError. A JPEG or GIF is decoded and encoded again as BMP; the other kinds pass through
 * unchanged.
 */
#include "platform/pictures/picture_files.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace pictures {
namespace {

// A JPEG or GIF as the bitmap a picture box keeps: the first frame, at the file's resolution.
Picture asBitmap(const Picture& picture) {
  // A sound header does not prove that the pixels decode, so this can still fail after fromBytes
  // has accepted the file.
  const QImage image = picture.image();
  if (image.isNull()) throw PictureError(kInvalidPicture, QStringLiteral("无效图片"));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return Picture::fromBytes(bytes);
}

}  // namespace

Picture LoadPicture(const QString& path) {
  if (path.isEmpty()) return {};
  QFile file(path);
  // A folder is not a file either, so it reports 53 rather than 75.
  if (!QFileInfo(file).isFile()) throw PictureError(kFileNotFound, QStringLiteral("文件未找到"));
  if (!file.open(QIODevice::ReadOnly)) {
    throw PictureError(kPathFileAccessError, QStringLiteral("路径/文件访问错误"));
  }
  const Picture picture = Picture::fromBytes(file.readAll());
  if (picture.isEmpty()) throw PictureError(kInvalidPicture, QStringLiteral("无效图片"));
  if (picture.kind() == PictureKind::Jpeg || picture.kind() == PictureKind::Gif) {
    return asBitmap(picture);
  }
  return picture;
}

void SavePicture(const Picture& picture, const QString& path) {
  if (picture.isEmpty()) {
    throw PictureError(kInvalidPropertyValue, QStringLiteral("无效属性值"));
  }
  QSaveFile file(path);
  // QSaveFile writes to a temporary file and replaces the target on commit; leaving before that
  // discards the temporary file.
  if (path.isEmpty() || !file.open(QIODevice::WriteOnly) ||
      file.write(picture.bytes()) != picture.bytes().size() || !file.commit()) {
    throw PictureError(kPathFileAccessError, QStringLiteral("路径/文件访问错误"));
  }
}

}  // namespace pictures
