#include "chains/help_picture.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <cmath>

namespace chains {
namespace {

constexpr int kWidth = 242;
constexpr int kHeight = 87;

}  // namespace

QImage chainHelpPicture() {
  QImage picture(kWidth, kHeight, QImage::Format_RGB32);
  picture.fill(QColor(224, 224, 224));
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);

  // The cell: its text box in the middle, a bond place on each of its eight sides.
  const QPointF centre(44, 43);
  const QRectF box(centre.x() - 14, centre.y() - 10, 28, 20);
  p.fillRect(box, Qt::white);
  p.setPen(QPen(QColor(128, 128, 128), 1));
  p.drawRect(box);
  QFont letter(QStringLiteral("Times New Roman"));
  letter.setPixelSize(15);
  p.setFont(letter);
  p.setPen(Qt::black);
  p.drawText(box, Qt::AlignCenter, QStringLiteral("C"));

  for (int k = 0; k < 8; ++k) {
    const double angle = M_PI / 2 - k * M_PI / 4;  // north first, clockwise
    const QPointF unit(std::cos(angle), -std::sin(angle));
    // From the box's edge outwards: the places lie around the text box.
    const double inner = k % 4 == 0 ? 13 : (k % 4 == 2 ? 17 : 20);
    const QPointF from = centre + unit * inner;
    const QPointF to = centre + unit * (inner + 18);
    const bool east = k == 2;
    p.setPen(QPen(Qt::black, east ? 1.6 : 1.2, east ? Qt::SolidLine : Qt::DotLine));
    p.drawLine(from, to);
  }

  QFont note(QStringLiteral("宋体"));
  note.setPixelSize(11);
  p.setFont(note);
  p.setPen(Qt::black);
  const QRectF notes(98, 4, kWidth - 100, kHeight - 8);
  p.drawText(notes, Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("连续单击键位，依次为\n单键、双键、叁键；\n右击删除该键。\n\n"
                            "每个线条位置都是键位。"));
  return picture;
}

}  // namespace chains
