// Our own reading of picture files: kind and natural size from the first bytes and, for a
// metafile, its whole record list. Input: the bytes of a file.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/pictures/header_readers.h"
#include "platform/pictures/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const std::optional<pictures::PictureHeader> header = pictures::readHeader(bytes);
  const pictures::Picture picture = pictures::Picture::fromBytes(bytes);
  if (picture.isEmpty() != !header) std::abort();
  if (!header) return 0;
  // What we accept has the kind its first bytes say and a size within the limits.
  if (header->kind != pictures::sniffKind(bytes) || picture.kind() != header->kind) std::abort();
  const QSize twips = picture.naturalSize();
  if (twips.width() < 0 || twips.height() < 0) std::abort();
  if (picture.isMetafile() &&
      (twips.width() > pictures::kMaxNaturalTwips || twips.height() > pictures::kMaxNaturalTwips))
    std::abort();
  if (!picture.isMetafile() && (header->pixels.width() > pictures::kMaxBitmapSide ||
                                header->pixels.height() > pictures::kMaxBitmapSide))
    std::abort();
  // The copy a converter gets, told the frame, is still the same picture to our reading.
  const QByteArray framed =
      picture.kind() == pictures::PictureKind::Wmf   ? pictures::detail::framedWmf(bytes)
      : picture.kind() == pictures::PictureKind::Emf ? pictures::detail::framedEmf(bytes)
                                                     : QByteArray();
  if (!framed.isEmpty()) {
    const pictures::Picture again = pictures::Picture::fromBytes(framed);
    if (again.kind() != picture.kind() || again.naturalSize() != twips) std::abort();
  }
  return 0;
}
