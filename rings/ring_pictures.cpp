/*
 * Paints hexagon pictures into new QImages: a transparent square showing a skeleton's bonds, and
 * an opaque grey help panel with a sample ring, a pointer and a note. Both take their vertices
 * from the same corner function and hand each side to the bond function, which draws with whatever
 * pen the painter holds at that moment. The tables of side ends index the corners in the order
 * they are returned, so a change to that order must be carried into both tables.
 */
#include "rings/ring_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <cmath>

namespace rings {
namespace ring_pictures {

constexpr QColor kBack(224, 224, 224);
constexpr int kHelpWidth = 236;
constexpr int kHelpHeight = 104;

// The hexagon's six corners: top, upper right, lower right, bottom, lower left, upper left.
std::array<QPointF, 6> corners(QPointF centre, double side) {
  // Half the width of a regular hexagon standing on a corner: a side of 26 gives w of about 22.5
  // and h of 13. Image y grows downwards, so the top corner is the one with the side subtracted.
  const double w = side * std::sqrt(3.0) / 2;
  const double h = side / 2;
  return {{{centre.x(), centre.y() - side},
           {centre.x() + w, centre.y() - h},
           {centre.x() + w, centre.y() + h},
           {centre.x(), centre.y() + side},
           {centre.x() - w, centre.y() + h},
           {centre.x() - w, centre.y() - h}}};
}

// Draws a bond of `order` from a to b; the extra lines lie towards `inside`, shortened at both
// ends, as a drawn formula shows them.
void bond(QPainter& p, QPointF a, QPointF b, int order, QPointF inside, double gap) {
  // Order 0 draws nothing; from here on a and b must differ, because the length divides below.
  if (order <= 0) return;
  p.drawLine(a, b);
  if (order < 2) return;
  const QPointF d = b - a;
  const double length = std::hypot(d.x(), d.y());
  QPointF normal(-d.y() / length, d.x() / length);
  const QPointF mid = (a + b) / 2;
  const QPointF toInside = inside - mid;
  // The dot product tells which side the normal points to. For a line from (0,0) to (10,0) with
  // `inside` at (5,-5) the normal (0,1) gives -5 and is turned round.
  if (normal.x() * toInside.x() + normal.y() * toInside.y() < 0) normal = -normal;
  // Each end gives up 0.9 of the gap, which keeps the inner lines of neighbouring sides from
  // meeting at the corners.
  const QPointF shorten = d / length * (gap * 0.9);
  p.drawLine(a + normal * gap + shorten, b + normal * gap - shorten);
  if (order == 3) p.drawLine(a - normal * gap + shorten, b - normal * gap - shorten);
}

}  // namespace ring_pictures

QImage skeletonPicture(const Skeleton& skeleton, int pixels) {
  using namespace ring_pictures;
  QImage picture(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels until it is filled.
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(32, 32, 32), std::max(1.0, pixels / 22.0), Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin));
  const QPointF centre(pixels / 2.0, pixels / 2.0);
  const double side = pixels * 0.36;
  const std::array<QPointF, 6> c = corners(centre, side);
  const double gap = pixels / 9.0;
  // Sides 1-6 run left, upper left, upper right, right, lower right, lower left.
  const QPointF ends[6][2] = {{c[5], c[4]}, {c[5], c[0]}, {c[0], c[1]},
                              {c[1], c[2]}, {c[3], c[2]}, {c[4], c[3]}};
  for (int n = 0; n < 6; ++n)
    bond(p, ends[n][0], ends[n][1], skeleton.orders[std::size_t(n)], centre, gap);
  // The last two orders belong to the level lines across the ring; their reference points lie
  // beyond the centre, so the second line of each falls towards the middle.
  bond(p, c[5], c[1], skeleton.orders[6], centre + QPointF(0, side), gap);
  bond(p, c[4], c[2], skeleton.orders[7], centre - QPointF(0, side), gap);
  // The radius stays just within the inner lines of double sides, which lie about 0.56 of a side
  // from the centre.
  if (skeleton.circle) p.drawEllipse(centre, side * 0.55, side * 0.55);
  return picture;
}

QImage ringHelpPicture(int which) {
  using namespace ring_pictures;
  QImage picture(kHelpWidth, kHelpHeight, QImage::Format_RGB32);
  picture.fill(kBack);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(48, 54);
  const std::array<QPointF, 6> c = corners(centre, 26);
  const QPointF ends[6][2] = {{c[5], c[4]}, {c[5], c[0]}, {c[0], c[1]},
                              {c[1], c[2]}, {c[3], c[2]}, {c[4], c[3]}};
  // The bond places: dotted where nothing is set, one place framed as the pointer finds it.
  for (int n = 0; n < 6; ++n) {
    const bool picked = which == 1 ? n == 2 : n == 0 || n == 2;
    p.setPen(QPen(Qt::black, picked ? 1.6 : 1.1, picked ? Qt::SolidLine : Qt::DotLine));
    bond(p, ends[n][0], ends[n][1], which == 2 && n == 2 ? 2 : 1, centre, 4);
  }
  p.setPen(QPen(QColor(0, 0, 192), 1, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  const QPointF focus = which == 1 ? (c[0] + c[1]) / 2 : (c[0] + c[1]) / 2;
  p.drawRect(QRectF(focus - QPointF(11, 11), QSizeF(22, 22)));
  // The pointer.
  QPainterPath arrow;
  const QPointF tip = focus + QPointF(3, 3);
  arrow.moveTo(tip);
  arrow.lineTo(tip + QPointF(0, 16));
  arrow.lineTo(tip + QPointF(4, 12));
  arrow.lineTo(tip + QPointF(8, 19));
  arrow.lineTo(tip + QPointF(10, 18));
  arrow.lineTo(tip + QPointF(6, 11));
  arrow.lineTo(tip + QPointF(11, 11));
  arrow.closeSubpath();
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawPath(arrow);

  QFont note(QStringLiteral("宋体"));
  // A size in pixels keeps the note fitting the fixed panel whatever the screen's resolution.
  note.setPixelSize(11);
  p.setFont(note);
  p.setPen(Qt::black);
  const QString text =
      which == 1
          ? QStringLiteral("单击键位选择化学键；\n每条线都是一个键位区，\n包括环外的取代基键。")
          : QStringLiteral("再次单击改变键型：\n单键→双键→叁键→单键；\n任何时候右击即取消。");
  p.drawText(QRectF(96, 4, kHelpWidth - 98, kHelpHeight - 8), Qt::AlignLeft | Qt::AlignVCenter,
             text);
  return picture;
}

}  // namespace rings
