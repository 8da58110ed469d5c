#include <cstdlib>

#include "platform/pictures/header_readers.h"

namespace pictures::detail {
namespace {

constexpr quint16 kWmfEof = 0x0000;
constexpr quint16 kWmfSetMapMode = 0x0103;
constexpr quint16 kWmfSetWindowExt = 0x020C;
constexpr quint32 kEmrHeader = 1;
constexpr quint32 kEmrEof = 14;
constexpr int kEmfHeaderBytes = 88;

// Twips per logical unit of a WMF map mode. The modes without units of their own (text,
// isotropic, anisotropic) count screen pixels.
double twipsPerUnit(int mapMode) {
  switch (mapMode) {
    case 2:
      return 1440.0 / 254;  // 0.1 mm
    case 3:
      return 1440.0 / 2540;  // 0.01 mm
    case 4:
      return 14.4;  // 0.01 inch
    case 5:
      return 1.44;  // 0.001 inch
    case 6:
      return 1;  // twips
    default:
      return 1440 / kDefaultDpi;
  }
}

}  // namespace

std::optional<PictureHeader> readWmf(const ByteReader& in) {
  PictureHeader header;
  header.kind = PictureKind::Wmf;
  qint64 at = 0;
  if (in.u32(0) == kPlaceableKey) {
    if (!in.has(0, kPlaceableBytes)) return std::nullopt;
    const int width = std::abs(in.i16(10) - in.i16(6));
    const int height = std::abs(in.i16(12) - in.i16(8));
    const int inch = in.u16(14);
    if (inch == 0) return std::nullopt;
    header.placeable = true;
    header.twips = QSizeF(width * 1440.0 / inch, height * 1440.0 / inch);
    at = kPlaceableBytes;
  }
  if (!in.has(at, kWmfHeaderBytes) || in.u16(at + 2) != 9) return std::nullopt;
  at += kWmfHeaderBytes;

  // Every record until the end-of-file record must lie wholly in the file. A record shorter
  // than its own size and function would not move a reader on: it is taken for a loop.
  int mapMode = 1;
  std::optional<QSizeF> windowExt;
  for (;;) {
    if (!in.has(at, 6)) return std::nullopt;
    const qint64 words = in.u32(at);
    const quint16 function = in.u16(at + 4);
    if (words < 3 || !in.has(at, words * 2)) return std::nullopt;
    if (function == kWmfEof) break;
    if (function == kWmfSetMapMode && words >= 4) mapMode = in.i16(at + 6);
    if (function == kWmfSetWindowExt && words >= 5 && !windowExt) {
      windowExt = QSizeF(std::abs(in.i16(at + 8)), std::abs(in.i16(at + 6)));
    }
    at += words * 2;
  }
  if (!header.placeable) {
    // A plain metafile says its size only through its window; without one there is no size
    // to trust.
    if (!windowExt) return std::nullopt;
    header.twips = *windowExt * twipsPerUnit(mapMode);
  }
  return header;
}

std::optional<PictureHeader> readEmf(const ByteReader& in) {
  if (in.u32(0) != kEmrHeader || in.u32(4) < kEmfHeaderBytes || !in.has(0, kEmfHeaderBytes)) {
    return std::nullopt;
  }
  PictureHeader header;
  header.kind = PictureKind::Emf;
  // The frame, in hundredths of a millimetre, is the picture's size; a file without one is
  // measured by its bounds on its reference device.
  const qint64 frameW = qint64(in.i32(32)) - in.i32(24);
  const qint64 frameH = qint64(in.i32(36)) - in.i32(28);
  if (frameW > 0 && frameH > 0) {
    header.twips = QSizeF(frameW * 1440.0 / 2540, frameH * 1440.0 / 2540);
  } else {
    const qint64 boundsW = qint64(in.i32(16)) - in.i32(8) + 1;
    const qint64 boundsH = qint64(in.i32(20)) - in.i32(12) + 1;
    const qint64 devW = in.i32(72), devH = in.i32(76), mmW = in.i32(80), mmH = in.i32(84);
    const double twipsX = devW > 0 && mmW > 0 ? mmW * 1440.0 / 25.4 / devW : 1440 / kDefaultDpi;
    const double twipsY = devH > 0 && mmH > 0 ? mmH * 1440.0 / 25.4 / devH : 1440 / kDefaultDpi;
    header.twips = QSizeF(boundsW * twipsX, boundsH * twipsY);
  }

  qint64 at = 0;
  for (;;) {
    if (!in.has(at, 8)) return std::nullopt;
    const quint32 type = in.u32(at);
    const qint64 size = in.u32(at + 4);
    if (size < 8 || size % 4 != 0 || !in.has(at, size)) return std::nullopt;
    if (type == kEmrEof) break;
    at += size;
  }
  return header;
}

}  // namespace pictures::detail
