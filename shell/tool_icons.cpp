/*
 * Draws the program's SVG resources onto transparent images at the pixel size asked.
 */
#include "shell/tool_icons.h"

#include <QPainter>
#include <QSvgRenderer>

namespace shell {
namespace {

QImage renderIcon(const QString& name, int pixels) {
  QSvgRenderer svg(QStringLiteral(":/icons/") + name + QStringLiteral(".svg"));
  // The null image makes toolIcon's picture count as none for an unknown name.
  if (!svg.isValid() || pixels <= 0) return {};
  QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  svg.render(&painter);
  return image;
}

}  // namespace

controls::ButtonPicture toolIcon(const QString& name, int pixels) {
  return {renderIcon(name, pixels), controls::ButtonPicture::Icon};
}

QIcon programIcon() {
  QIcon icon;
  // Each size is drawn from the vector itself, so none is a scaled bitmap.
  for (int size : {16, 24, 32, 48})
    icon.addPixmap(QPixmap::fromImage(renderIcon(QStringLiteral("program"), size)));
  return icon;
}

}  // namespace shell
