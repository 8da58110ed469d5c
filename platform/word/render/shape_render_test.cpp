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

}  // namespace
}  // namespace word::model
