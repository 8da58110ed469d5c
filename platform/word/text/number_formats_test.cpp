#include "platform/word/text/number_formats.h"

#include <gtest/gtest.h>

namespace word::model {
namespace {

// Numbers in each format a paper may name for its pages, across the places where a format
// changes its way of writing (tens, a zero inside, ten thousands, past its last character);
// a format not known and numbers a format has no way to write fall back to Arabic digits.
TEST(NumberFormatsTest, WritesNumbersInTheFormatNamed) {
  const struct {
    const char16_t* format;
    int n;
    const char16_t* shown;
  } cases[] = {
      {u"", 12, u"12"},
      {u"decimal", 12, u"12"},
      {u"noSuchFormat", 12, u"12"},
      {u"upperRoman", 14, u"XIV"},
      {u"lowerRoman", 1999, u"mcmxcix"},
      {u"upperRoman", 0, u"0"},
      {u"upperRoman", 50000, u"50000"},
      {u"upperLetter", 1, u"A"},
      {u"upperLetter", 27, u"AA"},
      {u"lowerLetter", 28, u"bb"},
      {u"lowerLetter", 100000, u"100000"},
      {u"decimalFullWidth", 109, u"１０９"},
      {u"numberInDash", 3, u"- 3 -"},
      {u"decimalEnclosedCircle", 20, u"⑳"},
      {u"decimalEnclosedCircleChinese", 21, u"㉑"},
      {u"decimalEnclosedCircle", 50, u"㊿"},
      {u"decimalEnclosedCircle", 51, u"51"},
      {u"decimalEnclosedFullstop", 2, u"⒉"},
      {u"decimalEnclosedParen", 20, u"⒇"},
      {u"chineseCounting", 1, u"一"},
      {u"chineseCounting", 10, u"十"},
      {u"chineseCounting", 11, u"十一"},
      {u"chineseCountingThousand", 20, u"二十"},
      {u"chineseCounting", 101, u"一百零一"},
      {u"chineseCounting", 110, u"一百一十"},
      {u"chineseCountingThousand", 1001, u"一千零一"},
      {u"chineseCounting", 10010, u"一万零一十"},
      {u"chineseCounting", 100000005, u"一亿零五"},
      {u"chineseCounting", 0, u"0"},
      {u"chineseLegalSimplified", 10, u"壹拾"},
      {u"chineseLegalSimplified", 1001, u"壹仟零壹"},
      {u"ideographLegalTraditional", 20, u"貳拾"},
      {u"ideographDigital", 105, u"一〇五"},
      {u"ideographTraditional", 10, u"癸"},
      {u"ideographTraditional", 11, u"11"},
      {u"ideographZodiac", 12, u"亥"},
  };
  for (const auto& c : cases) {
    const QString format = QString::fromUtf16(c.format);
    SCOPED_TRACE(format.toStdString() + " " + std::to_string(c.n));
    EXPECT_EQ(numberInFormat(c.n, format).toStdString(), QString::fromUtf16(c.shown).toStdString());
  }
}

}  // namespace
}  // namespace word::model
