/*
 * Reads pixel size and resolution from the headers of bitmap files, without decoding the image.
 * Each reader checks the bytes it relies on through the ByteReader, then hands its numbers to one
 * helper, which also works out the size in twips. A resolution of 0 stands for none given. File
 * signatures are not fully tested here, so the format must be known before a reader is called.
 */
#include <cstdlib>

#include "platform/pictures/header_readers.h"

namespace pictures::detail {
namespace {

// Twips for a run of pixels at a resolution, the screen's when the file gives none.
double toTwips(int pixels, double dpi) {
  // 1440 twips make an inch: 192 pixels at 96 dpi give 2880. The range test also keeps a zero or
  // negative resolution out of the division.
  return pixels * 1440.0 / (dpi >= 1 && dpi <= 100000 ? dpi : kDefaultDpi);
}

PictureHeader bitmap(PictureKind kind, int width, int height, double dpiX = 0, double dpiY = 0) {
  PictureHeader header;
  header.kind = kind;
  header.pixels = QSize(width, height);
  header.twips = QSizeF(toTwips(width, dpiX), toTwips(height, dpiY));
  return header;
}

}  // namespace

std::optional<PictureHeader> readBmp(const ByteReader& in) {
  const quint32 dibSize = in.u32(14);
  if (dibSize == 12 && in.has(14, 12)) {
    return bitmap(PictureKind::Bmp, in.u16(18), in.u16(20));
  }
  if (dibSize < 40 || !in.has(14, 40)) return std::nullopt;
  // Widened before taking the absolute value, since the lowest 32-bit number has no positive
  // counterpart in 32 bits.
  const qint64 height = std::llabs(qint64(in.i32(22)));  // negative: rows stored top down
  if (in.i32(18) <= 0 || height > kMaxBitmapSide) return std::nullopt;
  // Stored per metre: 3780 * 0.0254 is about 96 dpi.
  return bitmap(PictureKind::Bmp, in.i32(18), int(height), in.i32(38) * 0.0254,
                in.i32(42) * 0.0254);
}

std::optional<PictureHeader> readIco(const ByteReader& in) {
  // The first image of the file, as the decoder shows it.
  if (in.u16(4) == 0 || !in.has(6, 16)) return std::nullopt;
  // A side of 256 does not fit the byte and is stored as 0.
  const int width = in.u8(6) == 0 ? 256 : in.u8(6);
  const int height = in.u8(7) == 0 ? 256 : in.u8(7);
  const qint64 length = in.u32(14), offset = in.u32(18);
  if (length == 0 || !in.has(offset, length)) return std::nullopt;
  return bitmap(PictureKind::Ico, width, height);
}

std::optional<PictureHeader> readJpeg(const ByteReader& in) {
  double dpiX = 0, dpiY = 0;
  qint64 at = 2;
  while (in.has(at, 4)) {
    if (in.u8(at) != 0xFF) return std::nullopt;
    const int marker = in.u8(at + 1);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    const int length = in.u16be(at + 2);
    if (length < 2 || !in.has(at + 2, length)) return std::nullopt;
    const qint64 body = at + 4;
    if (marker == 0xE0 && in.startsWith(body, QByteArrayView("JFIF\0", 5)) && length >= 14) {
      const int units = in.u8(body + 7);
      // Unit 2 is dots per centimetre; any other unit gives 0, so the default resolution applies.
      const double perInch = units == 1 ? 1 : units == 2 ? 2.54 : 0;
      dpiX = in.u16be(body + 8) * perInch;
      dpiY = in.u16be(body + 10) * perInch;
    }
    // The three markers left out lie in the same range but start no frame.
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame && length >= 7) {
      return bitmap(PictureKind::Jpeg, in.u16be(body + 3), in.u16be(body + 1), dpiX, dpiY);
    }
    // The length counts its own two bytes but not the marker's two.
    at += 2 + length;
  }
  return std::nullopt;
}

std::optional<PictureHeader> readGif(const ByteReader& in) {
  if (!in.has(0, 13)) return std::nullopt;
  return bitmap(PictureKind::Gif, in.u16(6), in.u16(8));
}

std::optional<PictureHeader> readPng(const ByteReader& in) {
  if (!in.startsWith(12, "IHDR") || !in.has(8, 25)) return std::nullopt;
  const quint32 width = in.u32be(16), height = in.u32be(20);
  if (width > quint32(kMaxBitmapSide) || height > quint32(kMaxBitmapSide)) return std::nullopt;
  // The resolution chunk, when there is one, comes before the image data.
  double dpiX = 0, dpiY = 0;
  qint64 at = 8;
  while (in.has(at, 12)) {
    const qint64 length = in.u32be(at);
    // A chunk cut short ends only the search for a resolution; the size already read still counts.
    if (!in.has(at, length + 12)) break;
    if (in.startsWith(at + 4, "IDAT")) break;
    if (in.startsWith(at + 4, "pHYs") && length >= 9 && in.u8(at + 16) == 1) {
      dpiX = in.u32be(at + 8) * 0.0254;
      dpiY = in.u32be(at + 12) * 0.0254;
    }
    at += length + 12;
  }
  return bitmap(PictureKind::Png, int(width), int(height), dpiX, dpiY);
}

}  // namespace pictures::detail
