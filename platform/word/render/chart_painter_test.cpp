#include "platform/word/render/chart_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace word::model {
namespace {

const QColor kRed(0xFF, 0, 0);
const QColor kBlue(0, 0, 0xFF);

ChartSeries series(std::vector<double> values, const QColor& color) {
  ChartSeries s;
  s.name = u"系列"_s;
  s.categories = {u"甲"_s, u"乙"_s, u"丙"_s};
  s.values = std::move(values);
  s.color = color;
  s.markers = false;
  return s;
}

QImage painted(const ChartData& chart) {
  QImage image(400, 300, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  paintChart(p, chart, QRectF(0, 0, 400, 300));
  return image;
}

bool near(QRgb pixel, const QColor& c) {
  return std::abs(qRed(pixel) - c.red()) < 24 && std::abs(qGreen(pixel) - c.green()) < 24 &&
         std::abs(qBlue(pixel) - c.blue()) < 24;
}

// The pixels of `colour` in `image` within `rows`, and their mean place.
struct Patch {
  int count = 0;
  double x = 0, y = 0, right = -1;
};
Patch patchOf(const QImage& image, const QColor& colour, int fromRow, int toRow) {
  Patch out;
  for (int y = fromRow; y < toRow; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!near(image.pixel(x, y), colour)) continue;
      ++out.count;
      out.x += x;
      out.y += y;
      out.right = std::max(out.right, double(x));
    }
  }
  if (out.count > 0) out.x /= out.count, out.y /= out.count;
  return out;
}

// The value axis holds the values with a twentieth of their span to spare past the outermost,
// rounded out to its major unit: a value on a step gets one step more.
TEST(ChartPainterTest, AValueAxisEndsAsWordScalesIt) {
  const struct {
    double low, high;
    AxisScale expected;
  } kCases[] = {
      {0, 38, {0, 40, 5}},
      {0, 40, {0, 45, 5}},
      {13, 169, {0, 180, 20}},
      // Close together far from zero: the axis starts below them, the spare taken of their span.
      {36, 38, {35, 38.5, 0.5}},
      {-38, -36, {-38.5, -35, 0.5}},
      {-40, 0, {-45, 0, 5}},
      {-10, 30, {-15, 35, 5}},
      {0, 0, {0, 1, 0.1}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.low) + ".." + std::to_string(c.high));
    const AxisScale s = axisScaleOf(c.low, c.high);
    EXPECT_DOUBLE_EQ(s.low, c.expected.low);
    EXPECT_DOUBLE_EQ(s.high, c.expected.high);
    EXPECT_DOUBLE_EQ(s.step, c.expected.step);
  }
}

// A bar chart's first category stands at the foot of its axis, as in Word: the shorter bar of
// the first category is the lower one.
TEST(ChartPainterTest, ABarChartsFirstCategoryIsAtTheFootOfItsAxis) {
  ChartData chart;
  chart.kind = ChartKind::Bar;
  chart.series = {series({1, 3}, kRed)};
  chart.series.front().categories.resize(2);
  const QImage image = painted(chart);
  const Patch upper = patchOf(image, kRed, 0, 150);
  const Patch lower = patchOf(image, kRed, 150, 300);
  ASSERT_GT(upper.count, 0);
  ASSERT_GT(lower.count, 0);
  EXPECT_LT(lower.right, upper.right - 50);
}

// Each stacked area stands on the one before it rather than on the axis: the first series shows
// below the second, neither hidden.
TEST(ChartPainterTest, AStackedAreaStandsOnTheSeriesBeforeIt) {
  ChartData chart;
  chart.kind = ChartKind::Area;
  chart.stacked = true;
  chart.series = {series({2, 2, 2}, kRed), series({2, 2, 2}, kBlue)};
  const QImage image = painted(chart);
  const Patch first = patchOf(image, kRed, 0, 300);
  const Patch second = patchOf(image, kBlue, 0, 300);
  ASSERT_GT(first.count, 1000);
  ASSERT_GT(second.count, 1000);
  EXPECT_GT(first.y, second.y + 30);
  EXPECT_NEAR(double(first.count) / second.count, 1, 0.1);
}

// A series whose line the chart leaves out (a scatter of points, as Word makes one) shows its
// markers alone; a missing point is left out, its neighbours still joined.
TEST(ChartPainterTest, PointsAreJoinedOnlyWhereTheSeriesHasALine) {
  const double none = std::numeric_limits<double>::quiet_NaN();
  ChartData chart;
  chart.kind = ChartKind::Scatter;
  chart.series = {series({1, none, 5, 3}, kRed)};
  chart.series.front().x = {0, 1, 2, 3};
  chart.series.front().markers = true;
  const int joined = patchOf(painted(chart), kRed, 0, 300).count;
  chart.series.front().line = false;
  const int marked = patchOf(painted(chart), kRed, 0, 300).count;
  EXPECT_GT(marked, 0);
  EXPECT_GT(joined, 4 * marked);
}

}  // namespace
}  // namespace word::model
