// The SVG a converter gives back, as we read it: the bounds we trust and the drawing of a
// trusted SVG into a small picture. Input: the SVG's bytes.
#include <QByteArray>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/qt_app.h"
#include "platform/pictures/svg_image.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::startQtApp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray svg(reinterpret_cast<const char*>(data), qsizetype(size));
  const std::optional<QRectF> bounds = pictures::svgBounds(svg);
  if (bounds && !(bounds->width() > 0 && bounds->height() > 0 && std::isfinite(bounds->x()) &&
                  std::isfinite(bounds->y()) && std::isfinite(bounds->width()) &&
                  std::isfinite(bounds->height())))
    std::abort();
  const QImage image = pictures::renderSvg(svg, QSize(16, 12));
  if (!image.isNull() && (!bounds || image.size() != QSize(16, 12))) std::abort();
  return 0;
}
