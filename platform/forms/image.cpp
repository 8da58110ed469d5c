#include "platform/forms/image.h"

#include <QMouseEvent>
#include <QPainter>

namespace forms {

Image::Image(QWidget* parent) : Control(parent) { setMouseTracking(true); }

void Image::setPicture(const QImage& picture) {
  picture_ = picture;
  fitToPicture();
  update();
}

void Image::setStretch(bool stretch) {
  stretch_ = stretch;
  fitToPicture();
  update();
}

void Image::copyPropertiesFrom(const Image& from) {
  copyControlProperties(from);
  picture_ = from.picture_;
  stretch_ = from.stretch_;
  update();
}

void Image::fitToPicture() {
  if (!stretch_ && !picture_.isNull()) resize(picture_.size());
}

void Image::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  if (stretch_) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), picture_);
  } else {
    painter.drawImage(0, 0, picture_);
  }
}

void Image::mousePressEvent(QMouseEvent* event) {
  const MouseArgs a = mouseArgsOf(*event);
  if (event->button() == Qt::LeftButton) clickPending_ = true;
  Q_EMIT MouseDown(a.button, a.shift, a.x, a.y);
  event->accept();
}

void Image::mouseMoveEvent(QMouseEvent* event) {
  const MouseArgs a = mouseArgsOf(*event);
  Q_EMIT MouseMove(a.button, a.shift, a.x, a.y);
  event->accept();
}

void Image::mouseReleaseEvent(QMouseEvent* event) {
  const MouseArgs a = mouseArgsOf(*event);
  const bool click = event->button() == Qt::LeftButton && clickPending_ &&
                     rect().contains(event->position().toPoint());
  if (event->button() == Qt::LeftButton) clickPending_ = false;
  Q_EMIT MouseUp(a.button, a.shift, a.x, a.y);
  if (click) Q_EMIT Click();
  event->accept();
}

void Image::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    mousePressEvent(event);
    return;
  }
  clickPending_ = false;
  Q_EMIT DblClick();
  event->accept();
}

}  // namespace forms
