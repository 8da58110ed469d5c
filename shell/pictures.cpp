/*
 * Paints two small pictures in code with QPainter, so neither needs an image file. The splash is
 * an opaque 400 x 200 image built from back to front: gradient, ring, then text. The check mark is
 * an 18 x 18 image on a transparent ground, handed over as a button icon.
 */
#include "shell/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace shell {
namespace {

// A regular hexagon with a circle inside, the way a chemistry book draws benzene.
void drawRing(QPainter& p, QPointF centre, double radius) {
  QPolygonF hexagon;
  for (int i = 0; i < 6; ++i) {
    // Corners start at 90 degrees and the sine is negated because y grows downwards, so one corner
    // points up: radius 52 around (92, 100) puts the first at (92, 48).
    const double a = qDegreesToRadians(90.0 + 60.0 * i);
    hexagon << centre + QPointF(radius * std::cos(a), -radius * std::sin(a));
  }
  p.drawPolygon(hexagon);
  // The hexagon's sides lie about 0.87 of the radius from the centre, so 0.58 keeps the circle
  // clear of them.
  const double inner = radius * 0.58;
  p.drawEllipse(centre, inner, inner);
}

}  // namespace

QImage splashPicture() {
  QImage image(400, 200, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, 200);
  sky.setColorAt(0, QColor(0x1f, 0x4e, 0x8c));
  sky.setColorAt(1, QColor(0x3d, 0x7e, 0xc4));
  p.fillRect(image.rect(), sky);
  p.setPen(QPen(QColor(255, 255, 255, 230), 4));
  p.setBrush(Qt::NoBrush);
  drawRing(p, QPointF(92, 100), 52);

  QFont title(QStringLiteral("DejaVu Sans"));
  title.setPixelSize(40);
  title.setBold(true);
  p.setFont(title);
  p.setPen(Qt::white);
  p.drawText(QRectF(170, 52, 220, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Corvane"));
  QFont subtitle(QStringLiteral("Noto Sans CJK SC"));
  subtitle.setPixelSize(17);
  p.setFont(subtitle);
  p.setPen(QColor(0xdd, 0xe8, 0xf6));
  p.drawText(QRectF(172, 106, 220, 26), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("化学用语输入工具"));
  p.setPen(QColor(255, 255, 255, 60));
  p.drawLine(QPointF(172, 104), QPointF(380, 104));
  QFont note = subtitle;
  note.setPixelSize(12);
  p.setFont(note);
  p.setPen(QColor(0xc8, 0xd8, 0xee));
  p.drawText(QRectF(172, 150, 220, 20), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("正在连接文字处理程序……"));
  return image;
}

controls::ButtonPicture confirmPicture() {
  QImage image(18, 18, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, so clear it before painting the tick.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath tick;
  tick.moveTo(3, 9.5);
  tick.lineTo(7.5, 14);
  tick.lineTo(15, 4.5);
  p.setPen(QPen(QColor(0x1e, 0x8a, 0x3c), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(tick);
  return {image, controls::ButtonPicture::Icon};
}

}  // namespace shell
