#include "platform/forms/frame.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/forms/control_error.h"

namespace forms {

using namespace Qt::StringLiterals;

// Named apart, since the sources of a target may be compiled as one.
namespace {
namespace frame_drawing {

// System colour indexes of the etched edge and the grey caption.
constexpr int kButtonShadow = 16;
constexpr int kButtonHighlight = 20;

// How far the caption starts from the left edge, and the blank kept on each side of it.
constexpr int kCaptionIndent = 8;
constexpr int kCaptionGap = 2;

QColor sysColor(int index) { return desktop::toQColor(desktop::GetSysColor(index)); }

// One ring of the edge, one pixel wide: top and left sides in `topLeft`, bottom and right in
// `bottomRight`.
void drawRing(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
  if (r.width() <= 0 || r.height() <= 0) return;
  painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
  painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), topLeft);
  painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
  painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

}  // namespace frame_drawing
}  // namespace

Frame::Frame(QWidget* parent) : Control(parent) {
  setMouseTracking(true);
  setFrameShape(QFrame::NoFrame);
  setBackColor(kSysButtonFace);
  setForeColor(kSysButtonText);
}

void Frame::setCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void Frame::setBorderStyle(int style) {
  if (style != kNoBorder && style != kFixedSingle) {
    throw ControlError(380);
  }
  borderStyle_ = style;
  update();
}

void Frame::copyPropertiesFrom(const Frame& from) {
  copyControlProperties(from);
  caption_ = from.caption_;
  borderStyle_ = from.borderStyle_;
  update();
}

void Frame::paintEvent(QPaintEvent*) {
  using namespace frame_drawing;
  QPainter painter(this);
  painter.fillRect(rect(), desktop::toQColor(BackColor()));
  if (borderStyle_ == kNoBorder) return;

  const QFontMetrics metrics(font());
  // The edge runs through the middle of the caption's line.
  const int edgeTop = caption_.isEmpty() ? 0 : metrics.height() / 2;
  const QRect outer = rect().adjusted(0, edgeTop, 0, 0);
  const QColor shadow = sysColor(kButtonShadow);
  const QColor highlight = sysColor(kButtonHighlight);
  // Etched: a sunken ring with a raised one just inside it.
  drawRing(painter, outer, shadow, highlight);
  drawRing(painter, outer.adjusted(1, 1, -1, -1), highlight, shadow);
  if (caption_.isEmpty()) return;

  constexpr int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;
  const QSize text = metrics.size(flags, caption_);
  const QRect textRect(kCaptionIndent, 0, text.width(), metrics.height());
  painter.fillRect(textRect.adjusted(-kCaptionGap, 0, kCaptionGap, 0),
                   desktop::toQColor(BackColor()));
  painter.setFont(font());
  if (isEnabled()) {
    painter.setPen(desktop::toQColor(ForeColor()));
  } else {
    // Grey and embossed, as the desktop draws disabled captions.
    painter.setPen(highlight);
    painter.drawText(textRect.translated(1, 1), flags, caption_);
    painter.setPen(shadow);
  }
  painter.drawText(textRect, flags, caption_);
}

void Frame::mousePressEvent(QMouseEvent* event) { clicks_.press(*this, event); }
void Frame::mouseMoveEvent(QMouseEvent* event) { clicks_.move(*this, event); }
void Frame::mouseReleaseEvent(QMouseEvent* event) { clicks_.release(*this, event); }
void Frame::mouseDoubleClickEvent(QMouseEvent* event) { clicks_.doubleClick(*this, event); }

}  // namespace forms
