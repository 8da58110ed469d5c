/*
 * Keeps a picture either as a plain image or as picture data with its decoded image, and paints it
 * under an optional border. The setters store the picture, then fitToPicture takes a size from it
 * unless stretching is on, and a repaint follows. Whether data_ is empty decides both the size
 * taken and how paintEvent draws, so the two fields must change together.
 */
#include "platform/forms/image.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/forms/control_error.h"

namespace forms {

Image::Image(QWidget* parent) : Control(parent) { setMouseTracking(true); }

void Image::setPicture(const QImage& picture) {
  picture_ = picture;
  // Must be cleared before the fit, which would otherwise take the old data's natural size.
  data_ = {};
  fitToPicture();
  update();
}

void Image::setPicture(const pictures::Picture& picture) {
  data_ = picture;
  picture_ = picture.image();
  fitToPicture();
  update();
}

pictures::Picture Image::PictureData() const {
  return data_.isEmpty() ? pictures::Picture::fromImage(picture_) : data_;
}

void Image::setStretch(bool stretch) {
  stretch_ = stretch;
  fitToPicture();
  update();
}

void Image::copyPropertiesFrom(const Image& from) {
  copyControlProperties(from);
  // Plain assignments rather than the setters, so no fit to the picture happens here.
  picture_ = from.picture_;
  data_ = from.data_;
  stretch_ = from.stretch_;
  borderStyle_ = from.borderStyle_;
  update();
}

void Image::fitToPicture() {
  if (stretch_) return;
  if (!data_.isEmpty()) {
    const QSize twips = data_.naturalSize();
    resize(twipsToPixelsX(twips.width()), twipsToPixelsY(twips.height()));
  } else if (!picture_.isNull()) {
    resize(picture_.size());
  }
}

void Image::setBorderStyle(int style) {
  if (style != 0 && style != 1) throw ControlError(380);
  if (style == borderStyle_) return;
  borderStyle_ = style;
  update();
}

void Image::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!picture_.isNull()) {
    // A picture file's picture fills its natural size, whatever its pixels.
    if (stretch_ || !data_.isEmpty()) {
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.drawImage(rect(), picture_);
    } else {
      painter.drawImage(0, 0, picture_);
    }
  }
  if (borderStyle_ == 1) {
    painter.setPen(QColor(Qt::black));
    // A one-pixel pen draws one pixel past the rectangle's width and height; shrinking it keeps
    // the right and bottom lines inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void Image::mousePressEvent(QMouseEvent* event) { clicks_.press(*this, event); }
void Image::mouseMoveEvent(QMouseEvent* event) { clicks_.move(*this, event); }
void Image::mouseReleaseEvent(QMouseEvent* event) { clicks_.release(*this, event); }
void Image::mouseDoubleClickEvent(QMouseEvent* event) { clicks_.doubleClick(*this, event); }

}  // namespace forms
