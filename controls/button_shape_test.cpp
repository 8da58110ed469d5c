/*
 * Pins down the geometry behind the buttons: the outline region and straight body shapeOutline
 * gives for a shape, style, enabled flag and size, the inner regions of ellipses, the widening of
 * slanted buttons and the frame of a region. Expected regions are built by hand from whole
 * rectangles, polygons and single pixels, so a mismatch of one pixel fails a row. The functions
 * are called with plain values, and no widget is created.
 */
#include "controls/button_shape.h"

#include <gtest/gtest.h>

#include <QPolygon>

namespace {

using namespace controls;

// Joins one 1 x 1 square per point. Subtracting the result from a region removes exactly these
// pixels, and a pixel the region lacks changes nothing.
QRegion pixels(std::initializer_list<QPoint> points) {
  QRegion r;
  for (QPoint p : points) {
    r += QRect(p, QSize(1, 1));
  }
  return r;
}

// The points are corners of the filled area in their given order; the last one joins back to the
// first.
QRegion polygon(std::initializer_list<QPoint> points) {
  return QRegion(QPolygon(points), Qt::WindingFill);
}

TEST(ButtonShapeTest, OutlinesOfTheRectangularAndSlantedShapes) {
  const QRegion whole(0, 0, 76, 24);  // one pixel past the right and bottom of 75 x 23
  const QRegion leftTriangles = pixels({{0, 0}, {1, 0}, {0, 1}, {0, 21}, {0, 22}, {1, 22}});
  const QRegion rightTriangles = pixels({{73, 0}, {74, 0}, {74, 1}, {74, 21}, {73, 22}, {74, 22}});
  const struct {
    const char* name;
    int shape, style;
    bool enabled;
    QSize size;
    QRegion region;
    int bodyLeft, bodyRight;
  } cases[] = {
      {"rectangle", 0, 0, true, {75, 23}, whole, 0, 75},
      {"rectangle, style 1",
       0,
       1,
       true,
       {75, 23},
       whole - pixels({{0, 0}, {0, 22}, {74, 22}, {74, 0}}),
       0,
       75},
      {"rectangle, style 3 enabled",
       0,
       3,
       true,
       {75, 23},
       whole - pixels({{0, 22}, {74, 0}}),
       0,
       75},
      {"rectangle, style 3 disabled", 0, 3, false, {75, 23}, whole, 0, 75},
      {"rectangle, style 2", 0, 2, true, {75, 23}, whole - leftTriangles - rightTriangles, 0, 75},
      {"rectangle, style 7", 0, 7, false, {75, 23}, whole - leftTriangles - rightTriangles, 0, 75},
      {"left slanted",
       1,
       0,
       true,
       {75, 23},
       polygon({{0, 0}, {24, 24}, {76, 24}, {76, 0}}),
       24,
       75},
      {"left slanted, style 1 cuts the right side only",
       1,
       1,
       true,
       {75, 23},
       polygon({{0, 0}, {24, 24}, {76, 24}, {76, 0}}) - pixels({{74, 22}, {74, 0}}),
       24,
       75},
      {"right slanted, style 2 cuts the left side only",
       2,
       2,
       true,
       {75, 23},
       polygon({{0, 0}, {0, 24}, {76, 24}, {52, 0}}) - leftTriangles,
       0,
       51},
      {"both slanted, no cuts",
       3,
       1,
       true,
       {30, 23},
       polygon({{0, 0}, {24, 24}, {31, 24}, {7, 0}}),
       24,
       6},
  };
  // Each check prints the row's name, because a failure inside the loop reports the same line for
  // every row. A body bound moves in by the slant of 24 on a slanted side: 75 - 24 = 51 on the
  // right. At width 30 with both sides slanted, the left bound 24 passes the right bound 6, so
  // callers can't count on bodyLeft < bodyRight.
  for (const auto& c : cases) {
    const ShapeOutline o = shapeOutline(c.shape, c.style, c.enabled, c.size);
    EXPECT_EQ(o.region, c.region) << c.name;
    EXPECT_EQ(o.bodyLeft, c.bodyLeft) << c.name;
    EXPECT_EQ(o.bodyRight, c.bodyRight) << c.name;
    // The inner regions belong to the ellipses alone; for these shapes both must stay empty.
    EXPECT_TRUE(o.inner.isEmpty() && o.inner2.isEmpty()) << c.name;
  }
  // The slant runs through the bottom-left corner: at row 22 of shape 1 the edge is at x 22.
  const QRegion slanted = shapeOutline(1, 0, true, {75, 23}).region;
  EXPECT_FALSE(slanted.contains(QPoint(21, 22)));
  EXPECT_TRUE(slanted.contains(QPoint(22, 22)));
  EXPECT_TRUE(slanted.contains(QPoint(0, 0)));
}

// Unlike the rectangles above, an ellipse keeps to the exact size with no extra pixel. Each inner
// region moves in by one pixel per side, so width and height shrink by 2 each time: 60 x 30, 58 x
// 28, 56 x 26.
TEST(ButtonShapeTest, EllipsesHaveTwoInnerRegions) {
  for (int style : {0, 5}) {
    const ShapeOutline o = shapeOutline(5, style, true, {60, 30});
    EXPECT_EQ(o.region, QRegion(0, 0, 60, 30, QRegion::Ellipse));
    EXPECT_EQ(o.inner, QRegion(1, 1, 58, 28, QRegion::Ellipse));
    EXPECT_EQ(o.inner2, QRegion(2, 2, 56, 26, QRegion::Ellipse));
    EXPECT_EQ(o.bodyLeft, 0);
    EXPECT_EQ(o.bodyRight, 60);
  }
}

// The rows fit a least width of slant + 5. At height 23 that is 29, so 29 stays, 28 takes one step
// to 33, and 20 takes two, since 25 is still too narrow.
TEST(ButtonShapeTest, SlantedButtonsWidenInStepsOfFive) {
  EXPECT_EQ(slantOf(23), 24);
  const struct {
    int width, height, widened;
  } cases[] = {{20, 23, 30}, {29, 23, 29}, {28, 23, 33}, {75, 23, 75}, {0, 0, 10}, {3, 1, 8}};
  for (const auto& c : cases) {
    EXPECT_EQ(widenedForSlant(c.width, c.height), c.widened) << c.width << "x" << c.height;
  }
}

TEST(ButtonShapeTest, FrameIsTheInnerEdgeOfARegion) {
  EXPECT_EQ(frameOf(QRegion(0, 0, 4, 3)), QRegion(0, 0, 4, 3) - QRegion(1, 1, 2, 1));
  // A 2 x 2 region has no pixel away from its edge, so the frame is the whole region.
  EXPECT_EQ(frameOf(QRegion(0, 0, 2, 2)), QRegion(0, 0, 2, 2));
  EXPECT_TRUE(frameOf(QRegion()).isEmpty());
}

}  // namespace
