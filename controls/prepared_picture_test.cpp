/*
 * Checks PreparePicture on tiny pictures whose regions can be worked out by hand. Pictures are
 * passed at their own size where pixels or regions are compared, so scaling leaves them unchanged.
 */
#include "controls/prepared_picture.h"

#include <gtest/gtest.h>

#include "controls/test_support.h"

namespace {

using namespace controls;
using controls::test_support::kMagenta;

constexpr QRgb kBlue = qRgb(0, 0, 200);

TEST(PreparedPictureTest, NearKeyColoursBecomeTheKeyAndLeaveTheOutline) {
  QImage picture(4, 1, QImage::Format_RGB32);
  picture.setPixel(0, 0, qRgb(255, 255, 255));  // the key
  picture.setPixel(1, 0, qRgb(252, 252, 252));  // within 3 on every channel
  picture.setPixel(2, 0, qRgb(251, 255, 255));  // red is 4 away
  picture.setPixel(3, 0, qRgb(10, 20, 30));
  // region has to be filled beforehand, while the two inner regions are set by the call.
  PictureOutline outline{QRegion(0, 0, 4, 1), {}, {}};
  const QImage prepared = PreparePicture(picture, 4, 1, &outline);
  EXPECT_EQ(prepared.pixel(1, 0), qRgb(255, 255, 255));
  EXPECT_EQ(prepared.pixel(2, 0), qRgb(251, 255, 255));
  EXPECT_EQ(prepared.pixel(3, 0), qRgb(10, 20, 30));
  EXPECT_EQ(outline.region, QRegion(2, 0, 2, 1));

  EXPECT_EQ(PreparePicture(picture, 8, 2).size(), QSize(8, 2));
  EXPECT_TRUE(PreparePicture(picture, 0, 5).isNull());
}

TEST(PreparedPictureTest, OutlineIsThePictureLessItsKeyRunsAndShrinksInside) {
  // A 6 x 6 block on a one-pixel key border, plus a key-coloured hole in the block.
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(kMagenta);
  for (int y = 1; y < 7; ++y) {
    for (int x = 1; x < 7; ++x) {
      picture.setPixel(x, y, kBlue);
    }
  }
  // Differs from magenta by 2, 2 and 1, so it counts as key.
  picture.setPixel(4, 4, qRgb(253, 2, 254));
  PictureOutline outline{QRegion(0, 0, 8, 8), {}, {}};
  PreparePicture(picture, 8, 8, &outline);
  EXPECT_EQ(outline.region, QRegion(1, 1, 6, 6) - QRegion(4, 4, 1, 1));
  // The border runs grow inwards by one, leaving 2 to 5 each way, and the hole grows to 3 x 3.
  EXPECT_EQ(outline.inner, QRegion(2, 2, 4, 4) - QRegion(3, 3, 3, 3));
  // This is empty: the hole grown to 5 x 5 covers the 2 x 2 that the border leaves.
  EXPECT_EQ(outline.inner2, QRegion(3, 3, 2, 2) - QRegion(2, 2, 5, 5));
}

TEST(PreparedPictureTest, AWhiteKeyAlsoEatsTheRightAndBottomEdgeOfTheInnerRegions) {
  // The scan reads one pixel past the edge as white, which joins a white key.
  QImage picture(6, 6, QImage::Format_RGB32);
  picture.fill(kBlue);
  picture.setPixel(0, 0, qRgb(255, 255, 255));
  PictureOutline outline{QRegion(0, 0, 6, 6), {}, {}};
  PreparePicture(picture, 6, 6, &outline);
  EXPECT_EQ(outline.region, QRegion(0, 0, 6, 6) - QRegion(0, 0, 1, 1));
  // The white corner grows to cover 0 to 1 each way, and the runs past the edge take column 5 and
  // row 5.
  EXPECT_EQ(outline.inner, QRegion(2, 0, 3, 2) + QRegion(0, 2, 5, 3));
  EXPECT_EQ(outline.inner2, QRegion(3, 0, 1, 3) + QRegion(0, 3, 4, 1));
}

}  // namespace
