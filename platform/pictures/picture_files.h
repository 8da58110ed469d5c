#pragma once

#include <QString>
#include <stdexcept>

#include "platform/pictures/picture.h"

// Loading and saving picture files, as the windows' picture boxes do.
namespace pictures {

// A failed load or save, with the number and text the windows show ("无效图片" with 481).
struct PictureError : std::runtime_error {
  int number;
  PictureError(int n, const QString& d) : std::runtime_error(d.toStdString()), number(n) {}
  QString description() const { return QString::fromStdString(what()); }
};

inline constexpr int kFileNotFound = 53;
inline constexpr int kPathFileAccessError = 75;
inline constexpr int kInvalidPropertyValue = 380;
inline constexpr int kInvalidPicture = 481;

// The picture in a file of any kind the windows offer. A JPEG or GIF becomes a bitmap, as the
// picture boxes keep such files; metafiles, bitmaps, icons and PNG keep their bytes. An empty
// path gives the empty picture. Raises 53 for a missing file, 75 for one that cannot be read,
// 481 for one that is no picture.
Picture LoadPicture(const QString& path);

// Writes the picture's own bytes to the file, never converted, whatever the file's name says;
// the file is written whole or not at all. Raises 380 for the empty picture and 75 when the
// file cannot be written; either leaves what was there untouched.
void SavePicture(const Picture& picture, const QString& path);

}  // namespace pictures
