/*
 * Builds a panel that shows image controls side by side, with pictures painted in code instead of
 * loaded. Two local helpers draw the pictures, and makeImageSamples places the controls in twips
 * and returns the panel, which its parent owns when there is one. Where the size is to come from
 * the picture, Move gets just a position; the stretched image gets its size from Move instead.
 */
#include "platform/forms/image_samples.h"

#include <QPainter>
#include <QPolygonF>
#include <QtMath>
#include <cmath>

#include "platform/forms/frame.h"
#include "platform/forms/image.h"

namespace forms {

using namespace Qt::StringLiterals;

namespace {

// A benzene ring with its inner circle, in black on white, `size` pixels square.
QImage benzenePicture(int size) {
  QImage picture(size, size, QImage::Format_ARGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1.5));
  const QPointF centre(size / 2.0, size / 2.0);
  const double radius = size * 0.4;
  QPolygonF ring;
  for (int i = 0; i < 6; ++i) {
    // Corners start at the top and go anticlockwise. Size 48 gives centre 24 and radius 19.2, so
    // the first lies at (24, 4.8); the minus sign is there because y grows downwards.
    const double angle = qDegreesToRadians(90.0 + 60.0 * i);
    ring << centre + QPointF(radius * std::cos(angle), -radius * std::sin(angle));
  }
  painter.drawPolygon(ring);
  painter.drawEllipse(centre, radius * 0.6, radius * 0.6);
  return picture;
}

// A round badge with a number, transparent around the disc.
QImage badgePicture(int size, const QString& number, const QColor& colour) {
  QImage picture(size, size, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so the corners outside the disc need this fill.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawEllipse(picture.rect().adjusted(0, 0, -1, -1));
  painter.setPen(Qt::white);
  QFont font = painter.font();
  font.setPixelSize(size * 2 / 3);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(picture.rect(), Qt::AlignCenter, number);
  return picture;
}

}  // namespace

QWidget* makeImageSamples(QWidget* parent) {
  auto* panel = new QWidget(parent);
  panel->resize(560, 150);

  auto* field = new Frame(panel);
  field->setBorderStyle(Frame::kNoBorder);
  field->setBackColor(desktop::kWhite);
  field->Move(120, 60, 1695, 1215);
  auto* natural = new Image(field);
  natural->Move(195, 90);
  natural->setPicture(benzenePicture(48));
  auto* badge = new Image(field);
  badge->setPicture(badgePicture(16, u"6"_s, QColor(0xC0, 0x30, 0x30)));
  badge->Move(1440, 975);
  badge->setEnabled(false);

  auto* stretched = new Image(panel);
  // Set before the picture, or setPicture would shrink the image to 48 by 48 pixels.
  stretched->setStretch(true);
  stretched->Move(2000, 60, 1800, 1200);
  stretched->setPicture(benzenePicture(48));

  auto* bar = new Frame(panel);
  bar->setBackColor(0x8000000C);
  bar->Move(4000, 60, 2200, 1215);
  bar->setCaption(u"工具栏"_s);
  const QColor colours[] = {QColor(0x20, 0x70, 0xC0), QColor(0x30, 0x90, 0x40),
                            QColor(0xD0, 0x80, 0x20)};
  for (int i = 0; i < 3; ++i) {
    auto* icon = new Image(bar);
    // Left edges fall at 240, 840 and 1440 twips.
    icon->Move(240 + 600 * i, 480);
    icon->setPicture(badgePicture(32, QString::number(i + 1), colours[i]));
  }
  return panel;
}

}  // namespace forms
