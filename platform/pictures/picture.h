#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <vector>

#include "platform/pictures/picture_header.h"

namespace pictures {

// A picture as a file holds it: its bytes, untouched, and the kind they are in. The kind and
// the natural size come from the content alone, never from a file name or a converter.
class Picture {
 public:
  // The empty picture.
  Picture() = default;
  // The bytes as a picture; the empty picture when they are none we can trust.
  static Picture fromBytes(const QByteArray& bytes);
  // An image as a PNG picture that keeps the image's resolution.
  static Picture fromImage(const QImage& image);

  bool isEmpty() const { return kind_ == PictureKind::None; }
  PictureKind kind() const { return kind_; }
  bool isMetafile() const { return kind_ == PictureKind::Wmf || kind_ == PictureKind::Emf; }
  const QByteArray& bytes() const { return bytes_; }

  // The size at which the picture shows at 100 %, in twips: a metafile's frame in its own
  // units, a bitmap's pixels at its resolution (96 dpi when it gives none).
  QSize naturalSize() const;
  // The picture decoded, its pixels its natural size at 96 dpi for a metafile and its own for
  // a bitmap, with the resolution set to match the natural size. Decoded once per content for
  // the life of the process. A null image when it cannot be decoded (a metafile whose
  // converter is missing or fails).
  QImage image() const;

  bool operator==(const Picture& other) const { return bytes_ == other.bytes_; }

 private:
  friend void decodeAll(const std::vector<Picture>& pictures);
  // Sets the image's resolution to match the natural size and caches it under `key`.
  QImage remember(const QByteArray& key, QImage image) const;

  PictureKind kind_ = PictureKind::None;
  QByteArray bytes_;
  QSizeF twips_{0, 0};
  QSize pixels_;
};

// Decodes many pictures at once into the cache, running their converters side by side: what
// a window listing many tiles calls before asking each tile's image().
void decodeAll(const std::vector<Picture>& pictures);

}  // namespace pictures
