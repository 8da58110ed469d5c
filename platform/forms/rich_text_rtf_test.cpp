/*
 * Checks the RTF conversion as plain functions, without a widget: the writer by fragments of its
 * output, the reader by the exact runs it returns, and both together by a round trip. Expected
 * paragraphs are compared whole, so the split into runs has to agree as well as the text and
 * formats. An empty font or a size of 0 in them means the box's own, as when the RTF states none.
 * PrintTo lies in the namespace of RichRun because googletest finds it there by argument-dependent
 * lookup.
 */
#include "platform/forms/rich_text_rtf.h"

#include <gtest/gtest.h>

#include <limits>

namespace forms {

// Failures print runs readably.
void PrintTo(const RichRun& r, std::ostream* os) {
  *os << '"' << r.text.toStdString() << "\" " << r.format.fontName.toStdString() << ' '
      << r.format.fontSize << (r.format.bold ? " bold" : "") << " offset " << r.format.charOffset;
}

}  // namespace forms

namespace {

using namespace Qt::StringLiterals;
using namespace forms;

RichRun rtfRun(const QString& text, const QString& font, double size, int offset = 0,
               bool bold = false) {
  // RichFormat holds the weight before the offset, the reverse of this function's parameters, so
  // the two change places here.
  return {text, {font, size, bold, offset}};
}

TEST(RichTextRtfTest, WritesAFontTableAndEveryRunsFormatInPlainRtf) {
  const std::vector<RichParagraph> content = {
      {rtfRun(u"【 化学式 】"_s, u"宋体"_s, 9), rtfRun(u"铝"_s, u"宋体"_s, 9, 0, true)},
      {rtfRun(u"H"_s, u"Times New Roman"_s, 10), rtfRun(u"2"_s, u"Times New Roman"_s, 7, -42),
       rtfRun(u"{a\\b}"_s, u"Times New Roman"_s, 10.5, 60, true)},
  };
  // 宋体 is the default font and so becomes \f0; Times New Roman, the first other name met in the
  // runs, becomes \f1.
  const QString rtf = richTextToRtf(content, u"宋体"_s);
  EXPECT_TRUE(rtf.startsWith(u"{\\rtf1\\ansi"_s)) << rtf.toStdString();
  const QString expected[] = {
      u"{\\f0\\fnil\\fcharset134 \\u23435?\\u20307?;}{\\f1\\fnil\\fcharset0 Times New Roman;}"_s,
      u"\\plain\\f0\\fs18 \\u12304? \\u21270?\\u23398?\\u24335? \\u12305?"_s,
      u"\\plain\\f0\\fs18\\b \\u-27427?\\par"_s,  // above 32767: negative
      u"\\plain\\f1\\fs14\\dn4 2"_s,              // -42 twips: 4 half-points
      u"\\plain\\f1\\fs21\\b\\up6 \\{a\\\\b\\}"_s,
  };
  for (const QString& part : expected)
    EXPECT_TRUE(rtf.contains(part)) << part.toStdString() << "\nin\n" << rtf.toStdString();
  EXPECT_EQ(rtf.count(u"\\par\r\n"_s), 1) << "a break between paragraphs, none after the last";
  for (const QChar ch : rtf) EXPECT_LT(ch.unicode(), 0x80) << "RTF is 7-bit";
}

TEST(RichTextRtfTest, ReadsWhatItWroteBack) {
  const std::vector<RichParagraph> content = {
      {rtfRun(u"【  密度  】"_s, u"宋体"_s, 9), rtfRun(u"1.84"_s, u"宋体"_s, 9, 0, true)},
      {},
      {rtfRun(u"SO"_s, u"Times New Roman"_s, 10), rtfRun(u"4"_s, u"Times New Roman"_s, 7, -40),
       rtfRun(u"2−\t𝔸"_s, u"黑体"_s, 7, 60)},
      {rtfRun(u"a\u2028b"_s, u"Arial"_s, 12)},
  };
  EXPECT_EQ(richTextFromRtf(richTextToRtf(content, u"宋体"_s)), content);
}

TEST(RichTextRtfTest, ReadsTheRtfOfOtherWriters) {
  struct Case {
    const char* what;
    QString rtf;
    std::vector<RichParagraph> expected;
  };
  const Case cases[] = {
      {"GB bytes in a GB font",
       u"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}"
       "\\f0\\fs18 \\'c1\\'f2\\'cb\\'e1 ok}"_s,
       {{rtfRun(u"硫酸 ok"_s, u"宋体"_s, 9)}}},
      {"\\uc2 skips two fallback bytes",
       u"{\\rtf1{\\fonttbl\\f0\\fswiss Arial;}\\uc2\\u27700\\'cb\\'ae\\u-27427\\'c2\\'c1x}"_s,
       {{rtfRun(u"水铝x"_s, u"Arial"_s, 0)}}},
      {"destinations skipped, \\plain resets, default shifts",
       u"{\\rtf1{\\fonttbl{\\f0 A;}{\\f1 B;}}{\\colortbl;\\red255\\green0\\blue0;}"
       "{\\*\\generator Writer 1.0;}{\\info{\\title T}}\\f1\\b\\up x\\plain y\\dn z}"_s,
       {{rtfRun(u"x"_s, u"B"_s, 0, 60, true), rtfRun(u"y"_s, u"A"_s, 0),
         rtfRun(u"z"_s, u"A"_s, 0, -60)}}},
      {"groups restore the format; escapes, breaks and tabs",
       u"{\\rtf1 a{\\b b\\~c}\\{\\}\\\\\\tab d\\line e\\par\r\n\\par f\\\ng}"_s,
       {{rtfRun(u"a"_s, u""_s, 0), rtfRun(u"b\u00a0c"_s, u""_s, 0, 0, true),
         rtfRun(u"{}\\\td\u2028e"_s, u""_s, 0)},
        {},
        {rtfRun(u"f"_s, u""_s, 0)},
        {rtfRun(u"g"_s, u""_s, 0)}}},
      {"a control word ends a fallback",
       u"{\\rtf1\\uc2\\u20013?\\par x}"_s,
       {{rtfRun(u"中"_s, u""_s, 0)}, {rtfRun(u"x"_s, u""_s, 0)}}},
      {"a group ends a fallback",
       u"{\\rtf1\\uc1{\\u20013}x\\u20013{y}}"_s,
       {{rtfRun(u"中x中y"_s, u""_s, 0)}}},
      {"bytes in the font's charset, else the document's code page",
       u"{\\rtf1\\ansicpg936{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1 Song;}}\\f0 \\'e9\\f1 \\'d6\\'d0}"_s,
       {{rtfRun(u"é"_s, u"Arial"_s, 0), rtfRun(u"中"_s, u"Song"_s, 0)}}},
      {"an empty document", u"{\\rtf1\\ansi}"_s, {{}}},
      {"control characters are no part of a font's name",
       u"{\\rtf1{\\fonttbl{\\f0\\'01;}{\\f1 A\\'02\tB;}}\\f0 x\\f1 y}"_s,
       {{rtfRun(u"x"_s, u""_s, 0), rtfRun(u"y"_s, u"AB"_s, 0)}}},
  };
  for (const Case& c : cases) EXPECT_EQ(richTextFromRtf(c.rtf), c.expected) << c.what;
}

// Numbers of any size in RTF from elsewhere, and any offset the box holds, stay within the
// largest size and offset the box shows (1638 pt: 3276 half-points, 32760 twips).
TEST(RichTextRtfTest, SizesAndOffsetsBeyondTheBoxsLimitAreHeldAtIt) {
  struct Case {
    const char* rtf;
    double size;
    int offset;
  };
  // The limit is applied before \dn turns the sign, since the smallest int has no positive
  // counterpart: \dn-2147483648 is first held at -3276, then becomes 3276 half-points, or 32760
  // twips. A negative size ends at 0.
  const Case reads[] = {
      {"{\\rtf1\\up214748365 x}", 0, 32760},       {"{\\rtf1\\up2147483647 x}", 0, 32760},
      {"{\\rtf1\\up-2147483648 x}", 0, -32760},    {"{\\rtf1\\dn-2147483648 x}", 0, 32760},
      {"{\\rtf1\\dn2147483647 x}", 0, -32760},     {"{\\rtf1\\dn3276 x}", 0, -32760},
      {"{\\rtf1\\fs2147483647 x}", 1638, 0},       {"{\\rtf1\\fs-2147483648 x}", 0, 0},
      {"{\\rtf1\\fs3277\\up3277 x}", 1638, 32760},
  };
  for (const Case& c : reads)
    EXPECT_EQ(richTextFromRtf(QString::fromLatin1(c.rtf)),
              std::vector<RichParagraph>{{rtfRun(u"x"_s, u""_s, c.size, c.offset)}})
        << c.rtf;

  struct Written {
    double size;
    int offset;
    const char* format;
  };
  // The offset -32765 is within reach of an int but past 32760 twips, so it too is written as
  // \dn3276. The space closing each expected string matters: without it, a longer number starting
  // with 3276 would also match.
  const Written writes[] = {
      {10, std::numeric_limits<int>::min(), "\\fs20\\dn3276 "},
      {10, std::numeric_limits<int>::max(), "\\fs20\\up3276 "},
      {1e300, 0, "\\fs3276 "},
      {std::numeric_limits<double>::infinity(), -32765, "\\fs3276\\dn3276 "},
  };
  for (const Written& w : writes) {
    const QString rtf = richTextToRtf({{rtfRun(u"x"_s, u"A"_s, w.size, w.offset)}}, u"A"_s);
    EXPECT_TRUE(rtf.contains(QString::fromLatin1(w.format))) << rtf.toStdString();
  }
}

}  // namespace
