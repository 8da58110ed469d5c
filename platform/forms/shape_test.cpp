#include "platform/forms/shape.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

namespace {

using namespace forms;

// The shape drawn on a grey ground: its top edge's pixels and its middle.
struct Drawn {
  int outlinePixels;  // dark pixels along the top edge
  QRgb middle;
};

Drawn draw(int borderStyle, int backStyle) {
  QWidget ground;
  ground.setAutoFillBackground(true);
  QPalette palette = ground.palette();
  palette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  ground.setPalette(palette);
  ground.resize(60, 40);
  Shape shape(&ground);
  shape.setGeometry(0, 0, 60, 40);
  shape.setBorderColor(0x000000);
  shape.setBackColor(0xFFFFFF);
  shape.setBorderStyle(borderStyle);
  shape.setBackStyle(backStyle);
  const QImage image = ground.grab().toImage();
  int dark = 0;
  for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, 0)) < 0x80;
  return {dark, image.pixel(30, 20)};
}

// The border is drawn solid, dotted or not at all; an opaque back fills the shape in its back
// colour, a transparent one lets the ground show.
TEST(ShapeTest, BorderAndBackStyles) {
  const Drawn solid = draw(Shape::kSolidBorder, Shape::kTransparentBack);
  EXPECT_EQ(solid.outlinePixels, 60);
  EXPECT_EQ(qGray(solid.middle), 0xC0);
  const Drawn dotted = draw(Shape::kDotBorder, Shape::kOpaqueBack);
  EXPECT_GT(dotted.outlinePixels, 10);
  EXPECT_LT(dotted.outlinePixels, 50);
  EXPECT_EQ(dotted.middle, qRgb(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(draw(Shape::kNoBorder, Shape::kOpaqueBack).outlinePixels, 0);
}

}  // namespace
