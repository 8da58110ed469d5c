#include "shell/tool_icons.h"

#include <gtest/gtest.h>

#include <QFile>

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

int iconPaintedPixels(const QImage& image) {
  int painted = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y).alpha() > 0) ++painted;
  return painted;
}

// Every picture the tool bar, its hover panels and the tray ask for is shipped, drawn on the
// common 32-unit grid (so all come out at one scale) and leaves a visible drawing at the
// buttons' size: a missing, unreadable or empty file fails here rather than as a blank button.
TEST(ToolIconsTest, EveryToolPictureIsShippedAndDrawn) {
  const QString names[] = {
      u"program"_s,      u"formula"_s,          u"chain"_s,
      u"electron-dot"_s, u"condition"_s,        u"atom"_s,
      u"apparatus"_s,    u"minimize"_s,         u"reference"_s,
      u"axes"_s,         u"electrochemistry"_s, u"block-diagram"_s,
      u"crystal"_s,      u"settings"_s,         u"library"_s,
      u"close"_s,        u"close-all"_s,        u"ring"_s,
      u"blocks"_s,       u"exam-paper"_s,       u"formula-math"_s,
      u"resource"_s,
  };
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    QFile file(u":/icons/"_s + name + u".svg"_s);
    if (!file.open(QIODevice::ReadOnly)) {
      ADD_FAILURE() << "not shipped";
      continue;
    }
    EXPECT_TRUE(file.readAll().contains(R"(viewBox="0 0 32 32")"));
    const controls::ButtonPicture icon = toolIcon(name, 24);
    if (icon.isNone()) {
      ADD_FAILURE() << "not drawable";
      continue;
    }
    EXPECT_EQ(icon.image.size(), QSize(24, 24));
    // A drawing, not a speck: at least an eighth of the square is painted.
    const int painted = iconPaintedPixels(icon.image);
    EXPECT_GE(painted, 24 * 24 / 8);
  }
}

}  // namespace
}  // namespace shell
