#include "controls/shade_color.h"

#include <gtest/gtest.h>

#include "controls/gradient.h"

namespace {

using namespace controls;

TEST(ShadeColorTest, ExamplesAndClamping) {
  const struct {
    ColorRef color;
    int amount;
    bool proportional;
    ColorRef expected;
  } cases[] = {
      {0x808080, -16, false, 0x717170},  // green and blue come out one step high
      {0xFFFFFF, -32, false, 0xE0E0DF},
      {0x808080, 16, true, 0x8B9190},
      {0x000000, -40, false, 0x000000},  // clamped at 0
      {0xFFFFFF, 40, false, 0xFFFFFF},   // clamped at 255
      {0xDFDFDF, 8, false, 0xE8E8E7},
      {0x808080, -26, false, 0x676766},
      {0xF0F0F0, 48, true, 0xFFFFFF},
      {0xFF0000, -64, true, 0xAB0000},  // blue shrinks by a third of itself
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShadeColor(c.color, c.amount, c.proportional), c.expected)
        << std::hex << c.color << " " << std::dec << c.amount;
  }
}

TEST(GradientTest, TableRunsFromTheFirstColourToTheSecond) {
  const std::vector<ColorRef> table = BuildGradientTable(5, 0x0000FF, 0xFF0000);
  ASSERT_EQ(table.size(), 5u);
  EXPECT_EQ(table.front(), 0x0000FFu);
  EXPECT_EQ(table.back(), 0xFF0000u);
  EXPECT_EQ(table[2], 0x80007Fu);  // halfway: red truncated, blue read one step high
  EXPECT_EQ(BuildGradientTable(1, 0x123456, 0xFFFFFF), std::vector<ColorRef>{0x123456});
  EXPECT_TRUE(BuildGradientTable(0, 0, 0).empty());
}

TEST(GradientTest, BandsCoverEveryPixelInTheirDirection) {
  const QSize screen(1024, 768);
  // One-pixel stripes from red at the left to blue at the right, and mode 2 the other way.
  std::vector<GradientBand> bands = gradientBands(1, {100, 20}, 0x0000FF, 0xFF0000, screen);
  ASSERT_EQ(bands.size(), 100u);
  EXPECT_EQ(bands.front().rect, QRect(0, 0, 1, 20));
  EXPECT_EQ(bands.front().color, 0x0000FFu);
  EXPECT_EQ(bands.back().color, 0xFF0000u);
  bands = gradientBands(2, {100, 20}, 0x0000FF, 0xFF0000, screen);
  EXPECT_EQ(bands.front().color, 0xFF0000u);
  EXPECT_EQ(bands.back().color, 0x0000FFu);
  // Mode 4: the first colour at the bottom.
  bands = gradientBands(4, {50, 30}, 0xFFFFFF, 0x000000, screen);
  EXPECT_EQ(bands.front().rect, QRect(0, 0, 50, 1));
  EXPECT_EQ(bands.front().color, 0x000000u);
  EXPECT_EQ(bands.back().color, 0xFFFFFFu);

  // Tiny and screen-sized controls: one or two bands, never a division by zero, no gap.
  const struct {
    int height;
    int screenHeight;
    int bands;
    int lastBandHeight;
  } cases[] = {{1, 768, 1, 1}, {2, 768, 2, 1}, {3, 768, 3, 1},
               {1, 2, 1, 1},   {3, 4, 1, 3},   {301, 768, 150, 3}};
  for (const auto& c : cases) {
    bands = gradientBands(3, {10, c.height}, 0x0000FF, 0xFF0000, {1024, c.screenHeight});
    ASSERT_EQ(int(bands.size()), c.bands) << c.height;
    EXPECT_EQ(bands.back().rect.bottom() + 1, c.height) << c.height;
    EXPECT_EQ(bands.back().rect.height(), c.lastBandHeight) << c.height;
    EXPECT_EQ(bands.front().color, 0x0000FFu) << c.height;
  }
  EXPECT_TRUE(gradientBands(3, {10, 0}, 0, 0, screen).empty());
  EXPECT_TRUE(gradientBands(0, {10, 10}, 0, 0, screen).empty());
}

}  // namespace
