/*
 * Pins down the byte order of ColorRef and the lookup of system colours, in both directions
 * between ColorRef and Qt's types.
 */
#include "platform/desktop/sys_color.h"

#include <gtest/gtest.h>

namespace {

using namespace desktop;

// In 0x80000010 the low byte 0x10 is index 16, button shadow; 0xFF is index 255, beyond the table,
// so black.
TEST(SysColorTest, SystemColoursTranslateThroughTheFixedTable) {
  const struct {
    ColorRef in;
    ColorRef out;
  } cases[] = {
      {kSysButtonFace, 0xF0F0F0}, {kSysButtonText, 0x000000}, {0x80000005, 0xFFFFFF},
      {0x80000010, 0xA0A0A0},     {0x800000FF, 0x000000},     {0x00123456, 0x00123456},
      {0x00FFFFFF, 0x00FFFFFF},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TranslateSysColor(c.in), c.out) << std::hex << c.in;
  }
}

TEST(SysColorTest, ColorRefKeepsRedInTheLowByte) {
  EXPECT_EQ(toQColor(0x0000FF), QColor(255, 0, 0));
  EXPECT_EQ(toQColor(0xFF0000), QColor(0, 0, 255));
  EXPECT_EQ(toQColor(kSysButtonFace), QColor(240, 240, 240));
  EXPECT_EQ(fromQColor(QColor(1, 2, 3)), 0x030201u);
  EXPECT_EQ(fromQRgb(toQRgb(0x123456)), 0x123456u);
}

}  // namespace
