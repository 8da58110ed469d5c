#include <gtest/gtest.h>

#include "platform/word/api/test_fixture.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

// The question-number set-up, every property in the order an exam command
// sets it: "1." in bold 12-point blue, text at 18 pt, every other character
// property left unset.
ListTemplate questionNumbering(const Application& app) {
  const ListTemplate t = app.listTemplate(2, 1);
  const Object level = t.listLevel(1);
  level.put(u"NumberFormat"_s, u"%1."_s);
  level.put(u"TrailingCharacter"_s, 0);
  level.put(u"NumberStyle"_s, 0);
  level.put(u"NumberPosition"_s, 0);
  level.put(u"Alignment"_s, 0);
  level.put(u"TextPosition"_s, 18);
  level.put(u"TabPosition"_s, 18);
  level.put(u"ResetOnHigher"_s, 0);
  level.put(u"StartAt"_s, 1);
  const Object font(level.object(u"Font"_s));
  font.put(u"Bold"_s, true);
  for (const char16_t* unset :
       {u"Italic", u"StrikeThrough", u"Subscript", u"Superscript", u"Shadow", u"Outline", u"Emboss",
        u"Engrave", u"AllCaps", u"Hidden", u"Underline"}) {
    font.put(QString::fromUtf16(unset), wdUndefined);
  }
  font.put(u"Color"_s, 16711680);
  font.put(u"Size"_s, 12);
  font.put(u"Animation"_s, wdUndefined);
  font.put(u"DoubleStrikeThrough"_s, wdUndefined);
  font.put(u"Name"_s, QString());
  level.put(u"LinkedStyle"_s, QString());
  return t;
}

// Effects the documents cannot carry read as unset on a level's font and as
// off on text; switching one on is refused rather than silently dropped.
TEST(ListTest, UnkeptCharacterEffects) {
  WordFixture f;
  const Font levelFont(questionNumbering(f.app).listLevel(1).object(u"Font"_s));
  EXPECT_EQ(levelFont.get(u"StrikeThrough"_s).toInt(), wdUndefined);
  EXPECT_EQ(levelFont.get(u"Bold"_s).toInt(), vbTrue);
  EXPECT_EQ(levelFont.get(u"Italic"_s).toInt(), wdUndefined);
  EXPECT_EQ(errorOf([&] { levelFont.put(u"Emboss"_s, true); }), err::kNotSupported);
  const Font text = f.sel.font();
  EXPECT_EQ(text.get(u"AllCaps"_s).toInt(), vbFalse);
  EXPECT_EQ(errorOf([&] { text.put(u"AllCaps"_s, false); }), 0);
  EXPECT_EQ(errorOf([&] { text.put(u"Shadow"_s, wdToggle); }), err::kNotSupported);
  EXPECT_EQ(errorOf([&] { text.put(u"Blink"_s, false); }), err::kNotSupported);
}

TEST(ListTest, NumbersContinueAndConvertToText) {
  WordFixture f;
  const ListTemplate numbering = questionNumbering(f.app);
  f.sel.typeText(u"氢\r氧\r注释\r碳"_s);
  f.doc.range(0, 4).listFormat().applyListTemplate(numbering, true);
  f.doc.paragraphs().item(4).range().listFormat().applyListTemplate(numbering, true);
  EXPECT_EQ(f.dumped(),
            u"¶{left=18 first=-18 list=\"1.\"} \"氢\"\n"
            u"¶{left=18 first=-18 list=\"2.\"} \"氧\"\n"
            u"\"注释\"\n"
            u"¶{left=18 first=-18 list=\"3.\"} \"碳\""_s);
  EXPECT_EQ(f.doc.paragraphs().item(2).range().listFormat().listType(), 3);
  EXPECT_EQ(f.doc.paragraphs().item(3).range().listFormat().listType(), 0);

  f.doc.content().listFormat().convertNumbersToText();
  EXPECT_EQ(f.dumped(),
            u"¶{left=18 first=-18} {size=12 b color=16711680}\"1.\\t\" \"氢\"\n"
            u"¶{left=18 first=-18} {size=12 b color=16711680}\"2.\\t\" \"氧\"\n"
            u"\"注释\"\n"
            u"¶{left=18 first=-18} {size=12 b color=16711680}\"3.\\t\" \"碳\""_s);
  EXPECT_EQ(f.doc.paragraphs().item(1).range().listFormat().listType(), 0);
}

TEST(ListTest, NewListWithoutContinuingAndRemovingNumbers) {
  WordFixture f;
  const ListTemplate numbering = questionNumbering(f.app);
  f.sel.typeText(u"a\rb\rc"_s);
  f.doc.range(0, 2).listFormat().applyListTemplate(numbering, true);
  f.doc.range(4, 5).listFormat().applyListTemplate(numbering, false);
  f.doc.range(2, 3).listFormat().applyListTemplate(f.app.listTemplate(1, 1), false);
  EXPECT_EQ(f.doc.range(2, 3).listFormat().listType(), 2);  // bullets
  f.doc.range(0, 3).listFormat().removeNumbers();
  EXPECT_EQ(f.dumped(),
            u"¶{left=18 first=-18} \"a\"\n"
            u"¶{left=18 first=-18} \"b\"\n"
            u"¶{left=18 first=-18 list=\"1.\"} \"c\""_s);
}

}  // namespace
}  // namespace word
