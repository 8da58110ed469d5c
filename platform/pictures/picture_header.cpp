/*
 * Decides from the leading bytes what kind of picture it has, lets that kind's reader parse the
 * header, then applies the common size limits. sniffKind merely chooses the reader; a kind it
 * names can still be refused by readHeader.
 */
#include "platform/pictures/picture_header.h"

#include "platform/pictures/header_readers.h"

namespace pictures {

using namespace detail;

PictureKind sniffKind(QByteArrayView bytes) {
  const ByteReader in(bytes);
  if (in.u32(0) == kPlaceableKey) return PictureKind::Wmf;
  // A plain WMF has no signature, so type, header size (9 words) and version must all fit before
  // it is taken for one.
  const quint16 wmfType = in.u16(0);
  if ((wmfType == 1 || wmfType == 2) && in.u16(2) == 9 &&
      (in.u16(4) == 0x0100 || in.u16(4) == 0x0300)) {
    return PictureKind::Wmf;
  }
  if (in.u32(0) == 1 && in.u32(40) == kEmfSignature) return PictureKind::Emf;
  if (in.startsWith(0, "BM")) return PictureKind::Bmp;
  // Icons have no signature either: a zero word, type 1 and at least one image must do.
  if (in.u16(0) == 0 && in.u16(2) == 1 && in.u16(4) > 0) return PictureKind::Ico;
  if (in.startsWith(0, "\xFF\xD8\xFF")) return PictureKind::Jpeg;
  if (in.startsWith(0, "GIF87a") || in.startsWith(0, "GIF89a")) return PictureKind::Gif;
  if (in.startsWith(0, "\x89PNG\r\n\x1A\n")) return PictureKind::Png;
  return PictureKind::None;
}

std::optional<PictureHeader> readHeader(QByteArrayView bytes) {
  const ByteReader in(bytes);
  std::optional<PictureHeader> header;
  switch (sniffKind(bytes)) {
    case PictureKind::None:
      return std::nullopt;
    case PictureKind::Wmf:
      header = readWmf(in);
      break;
    case PictureKind::Emf:
      header = readEmf(in);
      break;
    case PictureKind::Bmp:
      header = readBmp(in);
      break;
    case PictureKind::Ico:
      header = readIco(in);
      break;
    case PictureKind::Jpeg:
      header = readJpeg(in);
      break;
    case PictureKind::Gif:
      header = readGif(in);
      break;
    case PictureKind::Png:
      header = readPng(in);
      break;
  }
  if (!header) return std::nullopt;
  const QSizeF t = header->twips;
  // A metafile's frame is all we know of it: a frame out of bounds is no picture. A bitmap's
  // pixels are bounded instead; its size in twips follows from them.
  const bool metafile = header->kind == PictureKind::Wmf || header->kind == PictureKind::Emf;
  // Written as a negation so that NaN fails as well. A placeable WMF whose left and right edges
  // coincide has a width of 0 and ends here.
  if (!(t.width() > 0 && t.height() > 0)) return std::nullopt;
  // This also bounds the pixel size that Picture::fromBytes derives from the twips of a metafile.
  if (metafile && (t.width() > kMaxNaturalTwips || t.height() > kMaxNaturalTwips)) {
    return std::nullopt;
  }
  if (!metafile) {
    const QSize p = header->pixels;
    // The area is computed in 64 bits because two int sides can overflow 32: 65536 x 65536 is
    // 2^32.
    if (p.width() <= 0 || p.height() <= 0 || p.width() > kMaxBitmapSide ||
        p.height() > kMaxBitmapSide || qint64(p.width()) * p.height() > kMaxBitmapPixels) {
      return std::nullopt;
    }
  }
  return header;
}

// The switch has no default, so compilers can warn when a new kind is not handled; the last return
// covers values outside the enum.
QString suffixOf(PictureKind kind) {
  switch (kind) {
    case PictureKind::None:
      return {};
    case PictureKind::Wmf:
      return QStringLiteral("wmf");
    case PictureKind::Emf:
      return QStringLiteral("emf");
    case PictureKind::Bmp:
      return QStringLiteral("bmp");
    case PictureKind::Ico:
      return QStringLiteral("ico");
    case PictureKind::Jpeg:
      return QStringLiteral("jpg");
    case PictureKind::Gif:
      return QStringLiteral("gif");
    case PictureKind::Png:
      return QStringLiteral("png");
  }
  return {};
}

}  // namespace pictures
