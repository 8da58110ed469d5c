/*
 * Checks the pure layout arithmetic of the tile grids against tables worked out by hand, so no
 * window or canvas is needed. Scrolling is tested by tile size and count, since both decide which
 * row is measured; corners are tested at the ends and starts of rows, where the column wraps.
 */
#include "resources/tile_grid.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace resources {
namespace {

// The canvas grows with the rows of tiles past the viewport; the scroll bar then reaches the
// last row, and steps a tenth of the tiles' extent.
TEST(TileGrid, CanvasAndScrollBySizeAndCount) {
  // 110 small tiles are measured at tile 109, in the eleventh row: 85 + 10 * 540 + 540 + 205 =
  // 6230, so the maximum is 6230 - 5360 + 1665 = 2535. Four large tiles give 5725, whose tenth,
  // 572.5, rounds to the even 572. Eight and nine large tiles agree because the last tile is not
  // the one measured.
  const struct {
    TileSize size;
    int tiles;
    CanvasScroll expected;
  } cases[] = {
      {kSmallTiles, 0, {5360, 7025, false, 0, 0}},
      {kSmallTiles, 1, {5360, 7025, false, 0, 0}},
      {kSmallTiles, 60, {5360, 7025, false, 0, 0}},
      {kSmallTiles, 110, {6230, 7895, true, 2535, 623}},
      {kMediumTiles, 0, {5360, 7025, false, 0, 0}},
      {kMediumTiles, 16, {5360, 7025, false, 0, 0}},
      {kMediumTiles, 21, {6920, 8585, true, 3225, 692}},
      // The large template and its gap alone reach past the viewport.
      {kLargeTiles, 0, {5790, 7455, true, 2095, 579}},
      {kLargeTiles, 4, {5725, 7390, true, 2030, 572}},
      {kLargeTiles, 8, {8545, 10210, true, 4850, 854}},
      {kLargeTiles, 9, {8545, 10210, true, 4850, 854}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << c.size << ", " << c.tiles << " tiles");
    const CanvasScroll got = canvasScroll(c.size, c.tiles);
    EXPECT_EQ(got.h, c.expected.h);
    EXPECT_EQ(got.canvasHeight, c.expected.canvasHeight);
    EXPECT_EQ(got.scrolls, c.expected.scrolls);
    EXPECT_EQ(got.max, c.expected.max);
    EXPECT_EQ(got.smallChange, c.expected.smallChange);
  }
}

// Small tile 10 ends its row at 135 + 9 * 975 = 8910; tile 11 returns to 135, one step down at 85
// + 540 = 625.
TEST(TileGrid, TilesFillRowsOfTenFiveAndFour) {
  const struct {
    TileSize size;
    int index;
    QPoint corner;
  } cases[] = {
      {kSmallTiles, 0, {120, 165}},   {kSmallTiles, 1, {135, 85}},   {kSmallTiles, 10, {8910, 85}},
      {kSmallTiles, 11, {135, 625}},  {kMediumTiles, 0, {105, 150}}, {kMediumTiles, 5, {7785, 55}},
      {kMediumTiles, 6, {105, 1720}}, {kLargeTiles, 4, {7875, 85}},  {kLargeTiles, 5, {135, 2905}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << c.size << ", tile " << c.index);
    EXPECT_EQ(tileCorner(c.size, c.index), c.corner);
  }
  EXPECT_EQ(tileSize(kSmallTiles), QSize(975, 540));
  EXPECT_EQ(tileSize(kMediumTiles), QSize(1920, 1665));
  EXPECT_EQ(tileSize(kLargeTiles), QSize(2565, 2820));
}

TEST(TileGrid, ConditionStripFillsRowsOfFive) {
  EXPECT_EQ(conditionTileCorner(0), QPoint(30, 30));
  EXPECT_EQ(conditionTileCorner(1), QPoint(30, 85));
  EXPECT_EQ(conditionTileCorner(5), QPoint(3930, 85));
  EXPECT_EQ(conditionTileCorner(6), QPoint(30, 625));
  // The strip starts to scroll at 22 tiles, not 21: tile 21 opens the fifth row, giving 85 + 4 *
  // 540 + 570 + 205 = 3020, past 2955.
  const struct {
    int tiles;
    CanvasScroll expected;
  } cases[] = {
      {0, {2955, 4620, false, 0, 0}},
      {21, {2955, 4620, false, 0, 0}},
      {22, {3020, 4685, true, 365, 302}},
      {27, {3560, 5225, true, 905, 356}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tiles);
    EXPECT_EQ(conditionStripScroll(c.tiles), c.expected);
  }
}

TEST(TileGrid, ToolTipSpacing) {
  EXPECT_EQ(tileToolTip(u"点燃"_s, u"{dr}"_s, u"Corvane"_s, u"2024-09-01"_s),
            u"名称:【点燃】\u3000别名:【{dr}】 创建人:Corvane  创建时间:2024-09-01"_s);
  EXPECT_EQ(tileToolTip(u"x"_s, {}, {}, {}), u"名称:【x】\u3000别名:【】 创建人:  创建时间:"_s);
}

}  // namespace
}  // namespace resources
