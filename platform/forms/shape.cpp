#include "platform/forms/shape.h"

#include <QPainter>

namespace forms {

Shape::Shape(QWidget* parent) : Control<QWidget>(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setShapeKind(int shape) {
  shape_ = shape == kOval ? kOval : kRectangle;
  update();
}

void Shape::setFillStyle(int style) {
  fillStyle_ = style == kSolid ? kSolid : kTransparent;
  update();
}

void Shape::setFillColor(ColorRef color) {
  fillColor_ = color;
  update();
}

void Shape::setBorderColor(ColorRef color) {
  borderColor_ = color;
  update();
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, shape_ == kOval);
  p.setPen(QPen(desktop::toQColor(borderColor_), 1));
  p.setBrush(fillStyle_ == kSolid ? QBrush(desktop::toQColor(fillColor_)) : Qt::NoBrush);
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  if (shape_ == kOval)
    p.drawEllipse(box);
  else
    p.drawRect(box);
}

}  // namespace forms
