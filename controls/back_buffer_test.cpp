#include "controls/back_buffer.h"

#include <gtest/gtest.h>

namespace {

using namespace controls;

TEST(BackBufferTest, TransparentBlitLeavesTheKeyColourOut) {
  BackBuffer buffer;
  buffer.resize({6, 6});
  buffer.fillRect({0, 0, 6, 6}, 0x00FF00);
  QImage picture(2, 2, QImage::Format_RGB32);
  picture.fill(qRgb(255, 0, 255));                // magenta background
  picture.setPixel(1, 1, qRgb(0, 0, 255));        // one blue pixel
  buffer.blitTransparent(picture, {2, 2, 6, 6});  // stretched 2x
  EXPECT_EQ(buffer.pixel(2, 2), 0x00FF00u);       // magenta stays transparent
  EXPECT_EQ(buffer.pixel(5, 5), 0xFF0000u);       // blue, stretched over 2x2
  EXPECT_EQ(buffer.pixel(4, 4), 0xFF0000u);
  EXPECT_EQ(buffer.pixel(3, 4), 0x00FF00u);
}

TEST(BackBufferTest, DisabledBlitMixesTheGreyBrushByTheScratchBits) {
  BackBuffer buffer;
  buffer.resize({3, 1});
  buffer.fillRect({0, 0, 3, 1}, 0x0000FF);
  QImage scratch(3, 1, QImage::Format_RGB32);
  scratch.setPixel(0, 0, qRgb(255, 255, 255));  // white keeps the buffer
  scratch.setPixel(1, 0, qRgb(0, 0, 0));        // black shows grey
  scratch.setPixel(2, 0, qRgb(0x0F, 0xF0, 0x00));
  buffer.blitDisabled(scratch, {0, 0});
  EXPECT_EQ(buffer.pixel(0, 0), 0x0000FFu);
  EXPECT_EQ(buffer.pixel(1, 0), 0x808080u);
  // ((d ^ p) & s) ^ p per channel: red (0xFF^0x80)&0x0F^0x80 = 0x8F, green 0x80&0xF0^0x80 = 0.
  EXPECT_EQ(buffer.pixel(2, 0), desktop::rgb(0x8F, 0x00, 0x80));
}

TEST(BackBufferTest, LinesLeaveOutTheirEndAndHonourTheClip) {
  BackBuffer buffer;
  buffer.resize({5, 5});
  buffer.fillRect({0, 0, 5, 5}, 0xFFFFFF);
  EXPECT_EQ(buffer.pen(), 0xFFFFFFu);  // a fill leaves its colour as the pen
  buffer.selectPen(0);
  buffer.lineTo({0, 0}, {4, 0});
  EXPECT_EQ(buffer.pixel(3, 0), 0u);
  EXPECT_EQ(buffer.pixel(4, 0), 0xFFFFFFu);
  buffer.setClip(QRegion(0, 2, 2, 1));
  buffer.lineTo({0, 2}, {4, 2});
  EXPECT_EQ(buffer.pixel(1, 2), 0u);
  EXPECT_EQ(buffer.pixel(2, 2), 0xFFFFFFu);
}

TEST(BackBufferTest, FocusRectInvertsEveryOtherOutlinePixel) {
  BackBuffer buffer;
  buffer.resize({8, 8});
  buffer.fillRect({0, 0, 8, 8}, 0xFFFFFF);
  buffer.drawFocusRect({1, 1, 7, 7});
  EXPECT_EQ(buffer.pixel(1, 1), 0u);
  EXPECT_EQ(buffer.pixel(2, 1), 0xFFFFFFu);
  EXPECT_EQ(buffer.pixel(6, 6), 0u);
  EXPECT_EQ(buffer.pixel(3, 3), 0xFFFFFFu);  // inside untouched
  EXPECT_EQ(buffer.pixel(7, 7), 0xFFFFFFu);  // right and bottom are exclusive
}

}  // namespace
