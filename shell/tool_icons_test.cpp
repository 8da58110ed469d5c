#include "shell/tool_icons.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

using namespace Qt::StringLiterals;

// A shipped icon comes at the size asked, drawn (not blank); an unknown name gives no picture.
TEST(ToolIconsTest, ShippedIconsDrawAtTheSizeAsked) {
  const controls::ButtonPicture icon = toolIcon(u"program"_s, 24);
  ASSERT_FALSE(icon.isNone());
  EXPECT_EQ(icon.image.size(), QSize(24, 24));
  EXPECT_NE(icon.image.pixelColor(12, 12).alpha(), 0);
  EXPECT_TRUE(toolIcon(u"no-such-icon"_s, 24).isNone());
  EXPECT_FALSE(programIcon().isNull());
}

}  // namespace
}  // namespace shell
