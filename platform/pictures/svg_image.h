#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <optional>

namespace pictures {

// The area an SVG declares it draws: its viewBox, else its width and height from the origin;
// nothing when the root is no svg element or the numbers are missing, not finite, not
// positive or beyond any picture's size. A converter's SVG is trusted no further than this.
std::optional<QRectF> svgBounds(const QByteArray& svg);

// The SVG drawn over a transparent image of `pixels`, its bounds stretched to fill it; a null
// image when the SVG's bounds cannot be trusted or Qt SVG cannot read it.
QImage renderSvg(const QByteArray& svg, QSize pixels);

}  // namespace pictures
