#include <gtest/gtest.h>

#include "platform/word/api/test_fixture.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

// What each font member reads after a change, over text that holds Latin
// and Chinese characters.
struct FontNamesCase {
  const char* name;
  std::function<void(const Font&)> change;
  QString nameRead, ascii, other, farEast;
};

void PrintTo(const FontNamesCase& c, std::ostream* os) { *os << c.name; }

class FontNamesTest : public testing::TestWithParam<FontNamesCase> {};

// A run keeps a font for Latin text and one for Chinese: Name sets the
// Latin ones, and the Chinese one too when it names a Chinese font; each of
// the others sets its own; Name reads the Latin font.
TEST_P(FontNamesTest, EachNameSetsItsOwnFonts) {
  const FontNamesCase& c = GetParam();
  WordFixture f;
  f.sel.typeText(u"氧化 Oxide"_s);
  const Range text = f.doc.range(0, 8);
  c.change(text.font());
  EXPECT_EQ(text.font().name(), c.nameRead);
  EXPECT_EQ(text.font().nameAscii(), c.ascii);
  EXPECT_EQ(text.font().nameOther(), c.other);
  EXPECT_EQ(text.font().nameFarEast(), c.farEast);
  EXPECT_EQ(text.font().nameBi(), u"Times New Roman"_s);
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, FontNamesTest,
    testing::Values(FontNamesCase{"new text", [](const Font&) {}, u"Times New Roman"_s,
                                  u"Times New Roman"_s, u"Times New Roman"_s, u"宋体"_s},
                    FontNamesCase{"a Latin name leaves the Chinese font",
                                  [](const Font& f) { f.setName(u"Arial"_s); }, u"Arial"_s,
                                  u"Arial"_s, u"Arial"_s, u"宋体"_s},
                    FontNamesCase{"a Chinese name sets it too",
                                  [](const Font& f) { f.setName(u"黑体"_s); }, u"黑体"_s, u"黑体"_s,
                                  u"黑体"_s, u"黑体"_s},
                    FontNamesCase{"NameFarEast alone",
                                  [](const Font& f) {
                                    f.setName(u"Arial"_s);
                                    f.setNameFarEast(u"楷体"_s);
                                  },
                                  u"Arial"_s, u"Arial"_s, u"Arial"_s, u"楷体"_s},
                    FontNamesCase{"NameAscii and NameOther apart",
                                  [](const Font& f) {
                                    f.setNameAscii(u"Courier New"_s);
                                    f.setNameOther(u"Symbol"_s);
                                  },
                                  u"Courier New"_s, u"Courier New"_s, u"Symbol"_s, u"宋体"_s}),
    [](const testing::TestParamInfo<FontNamesCase>& info) { return std::to_string(info.index); });

// Over characters whose fonts differ, a member reads "" only where its own
// font differs; typing goes on in the fonts of the text before it.
TEST(FontNamesTest, MixedTextAndTypingFollowTheFonts) {
  WordFixture f;
  f.sel.typeText(u"氧化"_s);
  f.doc.range(0, 2).font().setNameFarEast(u"黑体"_s);
  f.sel.endKey(wdStory);
  f.sel.font().setName(u"Arial"_s);
  f.sel.typeText(u"Fe铁"_s);
  const Range all = f.doc.range(0, 5);
  EXPECT_EQ(all.font().name(), QString());
  EXPECT_EQ(all.font().nameFarEast(), u"黑体"_s);
  EXPECT_EQ(f.dumped(), u"{fe=黑体}\"氧化\" {font=Arial fe=黑体}\"Fe铁\""_s);
}

}  // namespace
}  // namespace word
