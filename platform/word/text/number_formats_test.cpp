#include "platform/word/text/number_formats.h"

#include <gtest/gtest.h>

namespace word::model {
namespace {

// Numbers in each format a paper may name for its lists and pages, across the places where a
// format changes its way of writing (tens, a hundred, a zero inside, ten thousands, past its last
// character); a format not known and numbers a format has no way to write fall back to Arabic
// digits.
TEST(NumberFormatsTest, WritesNumbersInTheFormatNamed) {
  const struct {
    const char16_t* format;
    int n;
    const char16_t* shown;
  } cases[] = {
      {u"", 12, u"12"},
      {u"decimal", 12, u"12"},
      {u"noSuchFormat", 12, u"12"},
      {u"decimalZero", 7, u"07"},
      {u"decimalZero", 10, u"10"},
      {u"upperRoman", 14, u"XIV"},
      {u"lowerRoman", 1999, u"mcmxcix"},
      {u"upperRoman", 0, u"0"},
      {u"upperRoman", 50000, u"50000"},
      {u"upperLetter", 1, u"A"},
      {u"upperLetter", 27, u"AA"},
      {u"lowerLetter", 28, u"bb"},
      {u"lowerLetter", 53, u"aaa"},
      {u"lowerLetter", 100000, u"100000"},
      {u"ordinal", 1, u"1st"},
      {u"ordinal", 12, u"12th"},
      {u"ordinal", 22, u"22nd"},
      {u"ordinal", 113, u"113th"},
      {u"ordinal", 103, u"103rd"},
      {u"cardinalText", 1, u"One"},
      {u"cardinalText", 21, u"Twenty-one"},
      {u"cardinalText", 105, u"One hundred five"},
      {u"cardinalText", 2013, u"Two thousand thirteen"},
      {u"ordinalText", 2, u"Second"},
      {u"ordinalText", 12, u"Twelfth"},
      {u"ordinalText", 20, u"Twentieth"},
      {u"ordinalText", 43, u"Forty-third"},
      {u"hex", 255, u"FF"},
      {u"chicago", 6, u"††"},
      {u"decimalFullWidth", 109, u"１０９"},
      {u"numberInDash", 3, u"- 3 -"},
      {u"decimalEnclosedCircle", 20, u"⑳"},
      {u"decimalEnclosedCircle", 21, u"21"},
      {u"decimalEnclosedCircleChinese", 3, u"③"},
      {u"decimalEnclosedFullstop", 2, u"⒉"},
      {u"decimalEnclosedFullstop", 21, u"21"},
      {u"decimalEnclosedParen", 20, u"⒇"},
      {u"ideographEnclosedCircle", 3, u"㈢"},
      {u"chineseCounting", 1, u"一"},
      {u"chineseCounting", 10, u"十"},
      {u"chineseCounting", 11, u"十一"},
      {u"chineseCounting", 20, u"二十"},
      {u"chineseCounting", 99, u"九十九"},
      {u"chineseCounting", 100, u"一○○"},
      {u"chineseCounting", 0, u"0"},
      {u"chineseCountingThousand", 20, u"二十"},
      {u"chineseCountingThousand", 101, u"一百零一"},
      {u"chineseCountingThousand", 110, u"一百一十"},
      {u"chineseCountingThousand", 1001, u"一千零一"},
      {u"chineseCountingThousand", 10010, u"一万零一十"},
      {u"chineseCountingThousand", 100000005, u"一亿零五"},
      {u"chineseLegalSimplified", 10, u"壹拾"},
      {u"chineseLegalSimplified", 1001, u"壹仟零壹"},
      {u"ideographLegalTraditional", 20, u"貳拾"},
      {u"ideographDigital", 105, u"一〇五"},
      {u"ideographTraditional", 10, u"癸"},
      {u"ideographTraditional", 11, u"11"},
      {u"ideographZodiac", 12, u"亥"},
      {u"ideographZodiacTraditional", 13, u"丙子"},
      {u"none", 3, u""},
      {u"bullet", 3, u""},
  };
  for (const auto& c : cases) {
    const QString format = QString::fromUtf16(c.format);
    SCOPED_TRACE(format.toStdString() + " " + std::to_string(c.n));
    EXPECT_EQ(numberInFormat(c.n, format).toStdString(), QString::fromUtf16(c.shown).toStdString());
  }
}

// A list number style and the format a file names for it go both ways; a style no format
// stands for alone (a picture bullet) is written as a bullet.
TEST(NumberFormatsTest, StylesAndFormatsGoBothWays) {
  for (const int style : {0, 1, 4, 6, 10, 18, 22, 23, 26, 27, 30, 31, 37, 38, 39, 255}) {
    SCOPED_TRACE(style);
    EXPECT_EQ(numberStyleOfFormat(numberFormatOfStyle(style)), style);
  }
  EXPECT_EQ(numberFormatOfStyle(kNumberStylePictureBullet), u"bullet");
  EXPECT_EQ(numberStyleOfFormat(u"noSuchFormat"), -1);
  EXPECT_EQ(numberInStyle(3, 18), u"③");
}

// A field's \* switch picks the format whatever else its code holds; roman and alphabetic are in
// the case the switch is written in; without one the number is in the field's own format.
TEST(NumberFormatsTest, FieldSwitchesPickTheFormat) {
  const struct {
    int n;
    const char16_t* code;
    const char16_t* otherwise;
    const char16_t* shown;
  } cases[] = {
      {3, u" PAGE ", u"", u"3"},
      {3, u" PAGE ", u"chineseCounting", u"三"},
      {3, u" PAGE \\* Arabic ", u"chineseCounting", u"3"},
      {14, u" PAGE \\* roman ", u"", u"xiv"},
      {14, u" PAGE \\* ROMAN \\* MERGEFORMAT ", u"", u"XIV"},
      {28, u" SEQ 表 \\* alphabetic ", u"", u"bb"},
      {2, u" SEQ 表 \\*ALPHABETIC", u"", u"B"},
      {21, u" NUMPAGES \\* CardText ", u"", u"twenty-one"},
      {22, u" PAGE \\* Ordinal ", u"", u"22nd"},
      {15, u" PAGE \\* CHINESENUM1 ", u"", u"十五"},
      {15, u" PAGE \\* chinesenum2 ", u"", u"壹拾伍"},
      {3, u" PAGE \\* CHINESENUM3 ", u"", u"三"},
      {10, u" PAGE \\* CHINESENUM3 ", u"", u"一〇"},
      {5, u" PAGE \\* MERGEFORMAT ", u"upperRoman", u"V"},
  };
  for (const auto& c : cases) {
    const QString code = QString::fromUtf16(c.code);
    SCOPED_TRACE(code.toStdString());
    EXPECT_EQ(fieldNumber(c.n, code, QString::fromUtf16(c.otherwise)).toStdString(),
              QString::fromUtf16(c.shown).toStdString());
  }
}

}  // namespace
}  // namespace word::model
