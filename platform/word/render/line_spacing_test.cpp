#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "platform/word/testing/test_document.h"
#include "platform/word/text/font_slots.h"

namespace word::model {
namespace {

using namespace Qt::StringLiterals;

// The box of the glyphs of `text` about their baseline at `format`'s size,
// as they are drawn (in the font of its first character).
QRectF ink(const QString& text, const CharFormat& format) {
  QFont font = qtFont(fontOf(format, text.front().unicode()), format, 100, 72);
  font.setPixelSize(100);
  const QRectF box = QFontMetricsF(font).tightBoundingRect(text);
  return {box.topLeft() * format.size / 100, box.size() * format.size / 100};
}

// Single-spaced lines of East Asian faces are 1.3 em apart, whatever the
// installed face's own spacing; Latin faces keep theirs. A line's East
// Asian characters are set in the East Asian font, so Latin text beside
// them in a Latin face still gets the wider lines. A worksheet's blanks to
// fill in stay clear of the line below.
TEST(LineSpacingTest, EastAsianLinesAreSpacedWiderThanTheirFaces) {
  struct Case {
    const char16_t* font;
    const char16_t* eastAsianFont;  // null: the same
    double size;
    double lineHeight;
  };
  const Case cases[] = {
      {u"宋体", nullptr, 10.5, 13.65},
      {u"宋体", nullptr, 12, 15.6},
      {u"黑体", nullptr, 10.5, 13.65},
      {u"SimSun", nullptr, 10.5, 13.65},
      {u"楷体_GB2312", nullptr, 14, 18.2},
      {u"微软雅黑", nullptr, 10.5, 13.65},
      {u"Times New Roman", u"宋体", 10.5, 13.65},
      {u"Times New Roman", nullptr, 10.5, 0},  // its own spacing, under 1.3 em
  };
  for (const Case& c : cases) {
    const QString font = QString::fromUtf16(c.font);
    SCOPED_TRACE(font.toStdString() + " " + std::to_string(c.size));
    HostFixture f;
    f.sel.font().setName(font);
    f.sel.font().setNameFarEast(c.eastAsianFont ? QString::fromUtf16(c.eastAsianFont) : font);
    f.sel.font().setSize(c.size);
    f.sel.typeText(u"班级＿＿＿姓名gy\r氧化还原反应"_s);
    const auto doc = f.model->activeDocument();
    const std::vector<LineBox> lines = doc->layoutFor(doc->mainStory()).linesOfPage(1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[1].top, lines[0].top + lines[0].height);
    // The underscores and descenders end above the next line, East Asian
    // ones well clear of its characters.
    const CharFormat& format = doc->mainStory()->formatAt(0);
    const double inkBottom = lines[0].baseline + ink(u"＿g"_s, format).bottom();
    EXPECT_LT(inkBottom, lines[1].top);
    const double gap = lines[1].baseline + ink(u"氧化"_s, format).top() - inkBottom;
    if (c.eastAsianFont) {
      // Its Latin letters in their own face make the line taller still.
      EXPECT_GE(lines[0].height, c.lineHeight);
      EXPECT_GT(gap, c.size * 0.1);
    } else if (c.lineHeight > 0) {
      EXPECT_NEAR(lines[0].height, c.lineHeight, 1e-9);
      EXPECT_GT(gap, c.size * 0.1);
    } else {
      EXPECT_GT(lines[0].height, c.size);
      EXPECT_LT(lines[0].height, c.size * 1.2);
    }
  }
}

}  // namespace
}  // namespace word::model
