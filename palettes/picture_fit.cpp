/*
 * Scales first and recolours afterwards, so the alpha boost works on lines the smoothing has
 * already faded.
 */
#include "palettes/picture_fit.h"

#include <algorithm>

namespace palettes {

QImage ShrinkToFit(const QImage& picture, int pixels) {
  if (picture.isNull()) return picture;
  QImage small = picture.convertToFormat(QImage::Format_ARGB32);
  if (small.width() > pixels || small.height() > pixels)
    small = small.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  for (int y = 0; y < small.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(small.scanLine(y));
    for (int x = 0; x < small.width(); ++x) {
      // Alpha 40 becomes 120, 85 and above become 255, and 0 stays clear.
      const int alpha = std::min(255, qAlpha(line[x]) * 3);
      // The darkest channel wins: (200, 30, 90) gives grey 30.
      const int grey = std::min({qRed(line[x]), qGreen(line[x]), qBlue(line[x])});
      line[x] = qRgba(grey, grey, grey, alpha);
    }
  }
  return small;
}

}  // namespace palettes
