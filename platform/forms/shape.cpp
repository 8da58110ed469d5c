/*
 * Keeps the look of a rectangle or oval and paints it. Setters store a value and request a
 * repaint; paintEvent later reads them all together.
 */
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

void Shape::setBorderStyle(int style) {
  borderStyle_ = style;
  update();
}

void Shape::setBackStyle(int style) {
  backStyle_ = style == kOpaqueBack ? kOpaqueBack : kTransparentBack;
  update();
}

void Shape::setBackColor(ColorRef color) {
  backColor_ = color;
  update();
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, shape_ == kOval);
  // The half-pixel inset centres the one-pixel outline on the outermost pixels: a width of 60 runs
  // from 0.5 to 59.5, so no edge is clipped.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const auto draw = [&] {
    if (shape_ == kOval)
      p.drawEllipse(box);
    else
      p.drawRect(box);
  };
  // The back goes first and without a pen, so that a transparent fill shows it and the outline is
  // drawn just once, on top.
  p.setPen(Qt::NoPen);
  if (backStyle_ == kOpaqueBack) {
    p.setBrush(desktop::toQColor(backColor_));
    draw();
  }
  QPen pen(desktop::toQColor(borderColor_), 1);
  if (borderStyle_ == kDotBorder) pen.setStyle(Qt::DotLine);
  p.setPen(borderStyle_ == kNoBorder ? QPen(Qt::NoPen) : pen);
  p.setBrush(fillStyle_ == kSolid ? QBrush(desktop::toQColor(fillColor_)) : Qt::NoBrush);
  draw();
}

}  // namespace forms
