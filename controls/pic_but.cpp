#include "controls/pic_but.h"

#include <QMouseEvent>
#include <QPainter>

namespace controls {

using namespace Qt::StringLiterals;

namespace {

// A sunken button face: black outline, a grey inner edge two pixels wide along the top and the
// left, a white face and a light grey letter D.
QImage drawPressedPicture() {
  QImage image(23, 22, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setPen(Qt::black);
  p.drawRect(0, 0, 22, 21);
  p.fillRect(1, 1, 21, 2, QColor(128, 128, 128));
  p.fillRect(1, 1, 2, 20, QColor(128, 128, 128));
  const QColor light(192, 192, 192);
  p.fillRect(8, 6, 2, 11, light);   // stem
  p.fillRect(10, 6, 4, 2, light);   // top
  p.fillRect(10, 15, 4, 2, light);  // bottom
  p.fillRect(14, 7, 2, 2, light);   // the bowl's corners
  p.fillRect(14, 14, 2, 2, light);
  p.fillRect(15, 9, 2, 5, light);  // the bowl's side
  return image;
}

}  // namespace

picBut::picBut(QWidget* parent) : QWidget(parent) {
  resize(23, 22);
  setToolTip(u"功能设置"_s);
}

const QImage& picBut::pressedPicture() {
  static const QImage picture = drawPressedPicture();
  return picture;
}

void picBut::setPicture(const QImage& picture) {
  picture_ = picture;
  update();
  Q_EMIT PropertyChanged(u"Picture"_s);
}

void picBut::setEnabled(bool enabled) {
  enabledFlag_ = enabled;
  Q_EMIT PropertyChanged(u"Enabled"_s);
}

void picBut::WriteProperties(PropertyBag& bag) const {
  if (!picture_.isNull()) {
    bag.WriteProperty(u"Picture"_s, picture_);
  }
}

void picBut::ReadProperties(const PropertyBag& bag) {
  picture_ = bag.ReadProperty(u"Picture"_s).value<QImage>();
  update();
}

void picBut::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QImage& shown = pressed_ ? pressedPicture() : picture_;
  if (!shown.isNull()) {
    p.drawImage(QPoint(0, 0), shown);
  }
}

void picBut::mousePressEvent(QMouseEvent*) {
  pressed_ = true;
  update();
}

void picBut::mouseReleaseEvent(QMouseEvent* event) {
  const bool completed =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  update();
  if (completed) {
    Q_EMIT Click();
  }
}

void picBut::mouseDoubleClickEvent(QMouseEvent*) {}

}  // namespace controls
