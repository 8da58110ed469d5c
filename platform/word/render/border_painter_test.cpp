// The one border painter's lines as they land in pixels: a wavy line swings about its middle
// within the room its side takes, where a straight one keeps to its own width.
#include "platform/word/render/border_painter.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/word/base/format_constants.h"

namespace word::model {
namespace {

constexpr double kScale = 4;  // pixels a point
constexpr double kEdge = 10;  // the line's top edge, in points

// The rows of column `x` that hold ink.
std::vector<int> inkIn(const QImage& image, int x) {
  std::vector<int> rows;
  for (int y = 0; y < image.height(); ++y) {
    if (qGray(image.pixel(x, y)) < 160) rows.push_back(y);
  }
  return rows;
}

// A line across drawn 0.75 point wide from x 5 to 95 points, its room below its top edge at
// y 10 points: each kind's ink stays within that room, a wave's middle swings up and down
// along it, and a double wave shows two strokes across.
TEST(BorderPainterTest, AWavyLineSwingsWithinItsRoom) {
  const struct {
    int style;
    double swing;  // how far the ink's middle moves along the line, in pixels, at least
    int strokes;   // ink runs in each column
  } cases[] = {
      {wdLineStyleSingle, 0, 1},
      {wdLineStyleSingleWavy, 4, 1},
      {wdLineStyleDoubleWavy, 4, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    const BorderSide side{c.style, 0.75};
    QImage image(400, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter p(&image);
      p.scale(kScale, kScale);
      paintBorderLine(p, side, {5, kEdge}, {95, kEdge}, {50, 20});
    }
    const int top = int(kEdge * kScale) - 1;
    const int bottom = int((kEdge + side.drawnWidth()) * kScale) + 1;
    double lowest = 1e9, highest = -1e9;
    for (int x = 40; x < 360; ++x) {
      const std::vector<int> rows = inkIn(image, x);
      ASSERT_FALSE(rows.empty()) << x;
      EXPECT_GE(rows.front(), top) << x;
      EXPECT_LE(rows.back(), bottom) << x;
      int runs = 1;
      for (std::size_t i = 1; i < rows.size(); ++i) runs += rows[i] > rows[i - 1] + 1;
      EXPECT_EQ(runs, c.strokes) << x;
      const double middle = (rows.front() + rows.back()) / 2.0;
      lowest = std::min(lowest, middle);
      highest = std::max(highest, middle);
    }
    if (c.swing > 0) {
      EXPECT_GE(highest - lowest, c.swing);
    } else {
      EXPECT_LE(highest - lowest, 0.5);
    }
  }
}

}  // namespace
}  // namespace word::model
