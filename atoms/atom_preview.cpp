#include "atoms/atom_preview.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace atoms {
namespace {

// The arcs, in twips: their bulge to the right and the height of the first, which each
// further shell adds to; centred on the nucleus, which is centred in the preview.
constexpr int kArcBulge = 45;
constexpr int kArcPen = 15;
constexpr int kFirstArcHeight = 420;
constexpr int kArcGrowth = 45;

}  // namespace

NucleusCircle::NucleusCircle(QWidget* parent) : forms::Control<QWidget>(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void NucleusCircle::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1.2));
  painter.setBrush(Qt::white);
  painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
}

QImage ShellArcPicture(int shell) {
  const int height = forms::twipsToPixelsY(kFirstArcHeight + kArcGrowth * (shell - 1));
  const int width = forms::twipsToPixelsX(kArcBulge + 2 * kArcPen);
  QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1.2));
  // A quadratic curve through the ends and bulging to the right reads as a circle's arc at
  // this size.
  QPainterPath arc(QPointF(1, 1));
  arc.quadTo(QPointF(2 * (width - 2) - 1, height / 2.0), QPointF(1, height - 1));
  painter.drawPath(arc);
  return picture;
}

}  // namespace atoms
