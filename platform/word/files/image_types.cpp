/*
 * Gives the content type of a picture part from its file name extension, by looking it up in a
 * fixed table.
 */
#include "platform/word/files/image_types.h"

#include <QHash>

namespace word::docx {

QString imageType(const QString& extension) {
  // The table is built once, on the first call. Keys match exactly, so "PNG" gets the fallback
  // type, not image/png.
  static const QHash<QString, QString> kTypes = {
      {QStringLiteral("png"), QStringLiteral("image/png")},
      {QStringLiteral("jpg"), QStringLiteral("image/jpeg")},
      {QStringLiteral("jpeg"), QStringLiteral("image/jpeg")},
      {QStringLiteral("gif"), QStringLiteral("image/gif")},
      {QStringLiteral("bmp"), QStringLiteral("image/bmp")},
      {QStringLiteral("tif"), QStringLiteral("image/tiff")},
      {QStringLiteral("tiff"), QStringLiteral("image/tiff")},
      {QStringLiteral("emf"), QStringLiteral("image/x-emf")},
      {QStringLiteral("wmf"), QStringLiteral("image/x-wmf")}};
  return kTypes.value(extension, QStringLiteral("application/octet-stream"));
}

}  // namespace word::docx
