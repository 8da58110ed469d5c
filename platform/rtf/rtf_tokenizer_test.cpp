#include "platform/rtf/rtf_tokenizer.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::StringLiterals;

namespace rtf {
namespace {

// What a reader hears, one line an event: "{", "}", "\word", "\word3", "text", "skip pict".
class Heard : public Reader {
 public:
  QStringList events;
  void groupOpened() override { events << u"{"_s; }
  void groupClosed() override { events << u"}"_s; }
  void controlWord(QLatin1StringView word, std::optional<int> parameter) override {
    if (word == "rtf"_L1 || word == "ansi"_L1) return;
    events << u"\\"_s + QString(word) + (parameter ? QString::number(*parameter) : QString());
  }
  void text(QStringView text) override { events << text.toString(); }
  void skipped(QLatin1StringView destination) override {
    events << u"skip "_s + QString(destination);
  }
};

QStringList heard(const QByteArray& rtf) {
  Heard reader;
  Tokenizer().read(rtf, reader);
  return reader.events;
}

// Bytes decode in the code page of the run's font, else of the document; \uN skips its
// fallback; destinations that hold no text are skipped and named; \bin data is never RTF.
TEST(RtfTokenizerTest, WhatAReaderHears) {
  const struct {
    const char* what;
    QByteArray rtf;
    QStringList events;
  } cases[] = {
      {"literal bytes and \\'hh in the document's code page",
       "{\\rtf1\\ansicpg936 \xd6\xd0\\'ce\\'c4}",
       {u"{"_s, u"中文"_s, u"}"_s}},
      {"a Cyrillic font's bytes beside a Chinese document's",
       "{\\rtf1\\ansicpg936{\\fonttbl{\\f0\\fcharset204 Arial;}}\\f0 \\'c0}",
       {u"{"_s, u"{"_s, u"}"_s, u"\\f0"_s, u"А"_s, u"}"_s}},
      {"\\cpg of a font before its character set",
       "{\\rtf1{\\fonttbl{\\f1\\fcharset0\\cpg936 Song;}}\\f1\\'d6\\'d0}",
       {u"{"_s, u"{"_s, u"}"_s, u"\\f1"_s, u"中"_s, u"}"_s}},
      {"\\uc2 skips two bytes, a group ends a fallback",
       "{\\rtf1\\uc2\\u27700\\'cb\\'ae x{\\u-27427}y}",
       {u"{"_s, u"水 x"_s, u"{"_s, u"铝"_s, u"}"_s, u"y"_s, u"}"_s}},
      {"skipped destinations, named",
       "{\\rtf1{\\*\\shppict{\\pict\\pngblip 8950}}{\\header H}a}",
       {u"{"_s, u"{"_s, u"skip shppict"_s, u"}"_s, u"{"_s, u"skip header"_s, u"}"_s, u"a"_s,
        u"}"_s}},
      {"binary data holds no braces", "{\\rtf1 a\\bin2 }{b}", {u"{"_s, u"a"_s, u"b"_s, u"}"_s}},
      {"parameters past an int are held at its end",
       "{\\rtf1\\fs99999999999 x\\li-99999999999 y}",
       {u"{"_s, u"\\fs2147483647"_s, u"x"_s, u"\\li-2147483648"_s, u"y"_s, u"}"_s}},
      {"hyphens, a non-breaking space and a line end as a paragraph",
       "{\\rtf1 a\\-b\\_c\\~d\\\nе}",
       {u"{"_s, u"a"_s, u"\\-"_s, u"b"_s, u"\\_"_s, u"c\u00a0d"_s, u"\\par"_s, u"\u00d0\u00b5"_s,
        u"}"_s}},
  };
  for (const auto& c : cases) EXPECT_EQ(heard(c.rtf), c.events) << c.what;
}

// The colour table's entries, the first automatic; the fonts with their character sets.
TEST(RtfTokenizerTest, ReadsTheFontAndColourTables) {
  Heard reader;
  Tokenizer t;
  t.read(QByteArray("{\\rtf1\\deff1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fcharset134 "
                    "\\'cb\\'ce\\'cc\\'e5;}}{\\colortbl;\\red255\\green0\\blue0;\\blue128;}x}"),
         reader);
  ASSERT_TRUE(t.font(1));
  EXPECT_EQ(t.font(1)->name, u"宋体"_s);
  EXPECT_EQ(t.font(1)->charset, 134);
  EXPECT_EQ(t.font(0)->name, u"Arial"_s);
  EXPECT_EQ(t.defaultFont(), 1);
  ASSERT_EQ(t.colors().size(), 3u);
  EXPECT_FALSE(t.colors()[0]);
  EXPECT_EQ(*t.colors()[1], qRgb(255, 0, 0));
  EXPECT_EQ(*t.colors()[2], qRgb(0, 0, 128));
  // The tables' groups are heard, empty: a group's kind shows only inside it.
  EXPECT_EQ(reader.events, (QStringList{u"{"_s, u"{"_s, u"}"_s, u"{"_s, u"}"_s, u"x"_s, u"}"_s}));
}

// Groups nested deeper than a writer nests them are skipped whole, the text after them read: a
// reader's stack of formats stays small whatever a file holds.
TEST(RtfTokenizerTest, GroupsPastTheDepthLimitAreSkipped) {
  const int deep = Tokenizer::kMaxDepth + 50;
  const QByteArray rtf =
      "{\\rtf1 a" + QByteArray(deep, '{') + "lost" + QByteArray(deep, '}') + "b}";
  const QStringList events = heard(rtf);
  EXPECT_EQ(events.count(u"{"_s), Tokenizer::kMaxDepth);
  EXPECT_EQ(events.count(u"}"_s), Tokenizer::kMaxDepth);
  EXPECT_FALSE(events.contains(u"lost"_s));
  EXPECT_EQ(events.at(events.size() - 2), u"b"_s);
}

}  // namespace
}  // namespace rtf
