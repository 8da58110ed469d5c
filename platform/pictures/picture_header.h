#pragma once

#include <QByteArrayView>
#include <QSize>
#include <QString>
#include <optional>

namespace pictures {

// The formats a picture can hold, told apart by content alone.
enum class PictureKind { None, Wmf, Emf, Bmp, Ico, Jpeg, Gif, Png };

// Largest side of a picture's natural size, in twips: 22 inches, the largest page the word
// processor sets up. A metafile frame beyond it is taken for a damaged or hostile file.
inline constexpr double kMaxNaturalTwips = 22 * 1440;
// Largest side of a bitmap, in pixels, and largest number of pixels, that we decode.
inline constexpr int kMaxBitmapSide = 20000;
inline constexpr qint64 kMaxBitmapPixels = 64LL * 1000 * 1000;

// What the first bytes of a file say about it, read by us alone (no decoder, no converter):
// its kind, its natural size in twips, and for a bitmap its size in pixels.
struct PictureHeader {
  PictureKind kind = PictureKind::None;
  QSizeF twips;
  QSize pixels;
  bool placeable = false;  // a WMF with its own frame and units
};

// The kind the content starts like, or None; says nothing of whether the rest holds together.
PictureKind sniffKind(QByteArrayView bytes);

// The header of a picture, or nothing when the bytes are no picture we can trust: an unknown
// format, a truncated header or record list, a metafile record that would loop, a frame or a
// bitmap beyond the limits above.
std::optional<PictureHeader> readHeader(QByteArrayView bytes);

// "wmf", "emf", "bmp", "ico", "jpg", "gif", "png"; empty for None.
QString suffixOf(PictureKind kind);

}  // namespace pictures
