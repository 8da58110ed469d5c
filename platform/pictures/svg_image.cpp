/*
 * Finds the area an SVG declares and draws that area over a whole image. renderSvg asks svgBounds
 * first, which reads no further than the root element, and loads the SVG into the renderer only
 * when the bounds pass.
 */
#include "platform/pictures/svg_image.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <cmath>

namespace pictures {
namespace {

// Larger than any picture we draw in SVG units, however the converter scales its output.
constexpr double kMaxSvgExtent = 1e6;

// NaN fails the first test, so a missing width or height is refused like a bad one.
bool sane(double v) { return std::isfinite(v) && v > 0 && v <= kMaxSvgExtent; }

// The number a length starts with ("120", "120.5px", "3e2"); NaN when there is none.
double leadingNumber(const QString& text) {
  // Whatever follows the number is ignored, so a unit does not scale it: "120.5px" gives 120.5.
  static const QRegularExpression number(
      QStringLiteral("^\\s*([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)"));
  const QRegularExpressionMatch m = number.match(text);
  return m.hasMatch() ? m.captured(1).toDouble() : std::nan("");
}

}  // namespace

std::optional<QRectF> svgBounds(const QByteArray& svg) {
  QXmlStreamReader xml(svg);
  while (!xml.atEnd() && !xml.isStartElement()) xml.readNext();
  if (!xml.isStartElement() || xml.name() != u"svg") return std::nullopt;
  const QXmlStreamAttributes attributes = xml.attributes();
  const QString viewBox = attributes.value(QStringLiteral("viewBox")).toString().simplified();
  if (!viewBox.isEmpty()) {
    const QStringList parts = viewBox.split(QRegularExpression(QStringLiteral("[\\s,]+")));
    // A viewBox that is present but malformed refuses the SVG; width and height are not tried
    // instead.
    if (parts.size() != 4) return std::nullopt;
    double v[4];
    for (int i = 0; i < 4; ++i) {
      bool ok = false;
      v[i] = parts[i].toDouble(&ok);
      // The origin may be zero or negative, so only its magnitude is limited here, while the sides
      // must also pass sane().
      if (!ok || !std::isfinite(v[i]) || std::abs(v[i]) > kMaxSvgExtent) return std::nullopt;
    }
    if (!sane(v[2]) || !sane(v[3])) return std::nullopt;
    return QRectF(v[0], v[1], v[2], v[3]);
  }
  const double width = leadingNumber(attributes.value(QStringLiteral("width")).toString());
  const double height = leadingNumber(attributes.value(QStringLiteral("height")).toString());
  if (!sane(width) || !sane(height)) return std::nullopt;
  return QRectF(0, 0, width, height);
}

QImage renderSvg(const QByteArray& svg, QSize pixels) {
  const std::optional<QRectF> bounds = svgBounds(svg);
  if (!bounds || pixels.isEmpty()) return {};
  QSvgRenderer renderer;
  if (!renderer.load(svg) || !renderer.isValid()) return {};
  // Makes the renderer map the area just checked, also when the SVG gives only a width and height.
  renderer.setViewBox(*bounds);
  renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return {};
  // A new QImage has uninitialised pixels, so it must be cleared before painting.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
  return image;
}

}  // namespace pictures
