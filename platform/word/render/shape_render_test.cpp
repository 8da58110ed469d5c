#include "platform/word/render/shape_render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace word::model {
namespace {

// A shape read from a file made elsewhere may hold any size; its picture is still one the
// program can hold, at least a pixel and never more than the widest drawing within the word
// processor's limits (three times 1584 pt).
TEST(ShapeRenderTest, AShapeOfAnySizeRendersToABoundedPicture) {
  const double kMostPoints = 3 * 1584;
  const double sizes[] = {2222222222.0, 1e300, -5, std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
  for (const double size : sizes) {
    Shape s;
    s.width = size;
    s.height = 10;
    const QSizeF points = pictureSize({&s});
    EXPECT_GE(points.width(), 1 / kPixelsPerPoint) << size;
    EXPECT_LE(points.width(), kMostPoints) << size;
    EXPECT_GE(points.height(), 10) << size;
    EXPECT_LE(points.height(), 20) << size;  // with the line round it
  }
  Shape wide;
  wide.width = 2222222222.0;
  wide.height = 1;
  const QImage picture = renderShapes({&wide});
  EXPECT_EQ(picture.width(), int(std::ceil(kMostPoints * kPixelsPerPoint)));
}

// A shaded ball is lightest at its spot, up and left of its middle, and takes its fill's colour
// towards the rim.
TEST(ShapeRenderTest, ARadialFillIsLightAtItsSpotAndTheFillsColourAtTheRim) {
  Shape ball;
  ball.autoShapeType = kOvalShape;
  ball.width = 60;
  ball.height = 60;
  ball.line.visible = false;
  ball.fill.color = 0x0000C0;  // red, as BGR
  ball.fill.shade = 0xFFFFFF;
  QImage picture(60, 60, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  paintOutline(p, ball);
  p.end();
  const QColor spot = picture.pixelColor(int(60 * kShadeSpotX), int(60 * kShadeSpotY));
  const QColor rim = picture.pixelColor(52, 45);
  EXPECT_GT(spot.green(), 200);
  EXPECT_GT(rim.red(), 150);
  EXPECT_LT(rim.green(), 90);
  ball.fill.shade = -1;
  picture.fill(Qt::transparent);
  QPainter solid(&picture);
  paintOutline(solid, ball);
  solid.end();
  EXPECT_EQ(picture.pixelColor(30, 30), QColor(0xC0, 0, 0));
}

}  // namespace
}  // namespace word::model
