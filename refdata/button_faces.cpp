/*
 * Draws the reference window's button pictures in code and sets the look of its close buttons.
 * Each picture starts as a 16 × 16 image filled with the transparent colour, over which one switch
 * case paints shapes. The helpers paint with whatever pen and brush the painter holds, so the
 * order of colour changes and shapes decides the result.
 */
#include "refdata/button_faces.h"

#include <QPainter>
#include <QPainterPath>

namespace refdata {
namespace {

// The top-left pixel is the transparent colour of a bitmap face.
constexpr QRgb kTransparent = 0xFFFF00FF;

// Here x is the left edge of a head 6 wide, between y 3 and 13 with its tip at 8; it is filled
// with the painter's current brush.
void arrow(QPainter& p, bool left, int x) {
  const QPolygon head =
      left ? QPolygon({{x + 6, 3}, {x + 6, 13}, {x, 8}}) : QPolygon({{x, 3}, {x, 13}, {x + 6, 8}});
  p.drawPolygon(head);
}

// Leaves the brush white for what follows and outlines with the current pen, so callers draw the
// sheet before they switch to a coloured pen.
void sheet(QPainter& p, int x, int y, int w, int h) {
  p.setBrush(Qt::white);
  p.drawRect(x, y, w, h);
}

QFont closeFont() {
  QFont font(QStringLiteral("宋体"));
  font.setPointSizeF(9);
  font.setBold(true);
  return font;
}

}  // namespace

controls::ButtonPicture buttonFace(Face face) {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(kTransparent);
  image.setPixel(0, 0, kTransparent);
  QPainter p(&image);
  // Smoothed edges would mix ink with the transparent colour, and the mixed pixels, no longer
  // equal to it, would show as a fringe.
  p.setRenderHint(QPainter::Antialiasing, false);
  const QColor ink(0x20, 0x30, 0x70);
  p.setPen(ink);
  p.setBrush(ink);
  switch (face) {
    case Face::Search:
      // Without this the lens would be filled with ink.
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(2, 2, 8, 8);
      p.setPen(QPen(ink, 2));
      p.drawLine(10, 10, 14, 14);
      break;
    case Face::First:
      // Qt's one-pixel outline adds one to each side, so this bar covers x 3 to 4 and y 3 to 13,
      // the height of the arrow beside it.
      p.drawRect(3, 3, 1, 10);
      arrow(p, true, 6);
      break;
    case Face::Previous:
      arrow(p, true, 5);
      break;
    case Face::Next:
      arrow(p, false, 5);
      break;
    case Face::Last:
      arrow(p, false, 4);
      p.drawRect(11, 3, 1, 10);
      break;
    case Face::Edit:
      sheet(p, 2, 1, 9, 13);
      p.setPen(QPen(QColor(0xC0, 0x40, 0x20), 2));
      p.drawLine(6, 12, 13, 5);
      break;
    case Face::Save:
      p.drawRect(2, 2, 11, 11);
      p.setBrush(Qt::white);
      p.drawRect(4, 2, 7, 5);
      p.drawRect(5, 10, 5, 3);
      break;
    case Face::Add:
      sheet(p, 2, 1, 9, 13);
      p.setPen(QPen(QColor(0x10, 0x80, 0x10), 2));
      p.drawLine(11, 7, 11, 14);
      p.drawLine(8, 11, 14, 11);
      break;
    case Face::ClearAll:
      sheet(p, 2, 1, 10, 13);
      p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 2));
      p.drawLine(4, 4, 10, 11);
      p.drawLine(10, 4, 4, 11);
      break;
    case Face::ClearField:
      p.setBrush(Qt::white);
      p.drawRect(1, 5, 13, 6);
      p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 2));
      p.drawLine(5, 6, 10, 10);
      p.drawLine(10, 6, 5, 10);
      break;
    case Face::Paste:
      p.setBrush(QColor(0xB0, 0x80, 0x40));
      p.drawRect(2, 2, 9, 12);
      sheet(p, 6, 6, 8, 9);
      break;
    case Face::Open:
      p.setBrush(QColor(0xE0, 0xC0, 0x40));
      p.drawRect(1, 4, 13, 9);
      p.drawRect(1, 2, 5, 2);
      break;
    case Face::Copy:
      sheet(p, 1, 1, 8, 10);
      sheet(p, 6, 5, 8, 10);
      break;
  }
  // Painting ends before the image is copied into the result, so no painter is still active on it.
  p.end();
  return controls::ButtonPicture{image, controls::ButtonPicture::Bitmap};
}

// Under the mouse the background turns black while the caption stays white.
void styleCloseButton(controls::ucButtH& b) {
  b.setButtonStyle(1);
  b.setCaptionAlign(2);
  b.setBackColor(0x8080FF);
  b.setForeColor(0xFFFFFF);
  b.setHoverBackColor(0x0);
  b.setHoverForeColor(0xFFFFFF);
  b.setGradientMode(3);
  b.setFont(closeFont());
  b.setCaption(QStringLiteral("× "));
}

}  // namespace refdata
