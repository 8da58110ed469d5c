/*
 * Checks the caption rules through tables: which character becomes the access key, what text is
 * shown with which positions underlined, and how large a wrapped caption is.
 */
#include "controls/caption_text.h"

#include <gtest/gtest.h>

#include "controls/test_support.h"

namespace {

using namespace Qt::StringLiterals;
using namespace controls;

TEST(CaptionTextTest, AccessKeysAndShownText) {
  const struct {
    QString caption;
    std::optional<QChar> key;
    QString shown;
    QList<qsizetype> underline;
  } cases[] = {
      {u"Sa&ve"_s, u'v', u"Save"_s, {2}},
      {u"&&"_s, std::nullopt, u"&"_s, {}},
      {u"A && B"_s, std::nullopt, u"A & B"_s, {}},
      {u"&&&x"_s, u'x', u"&x"_s, {1}},
      {u"&a&b"_s, u'b', u"ab"_s, {0, 1}},
      {u"trailing&"_s, std::nullopt, u"trailing&"_s, {}},
      {u"确定(&O)"_s, u'O', u"确定(O)"_s, {3}},
      {u""_s, std::nullopt, u""_s, {}},
  };
  // Both functions run on the same caption because they must pair up ampersands alike. In "&a&b"
  // both letters are underlined, but only the last, b, is the key.
  for (const auto& c : cases) {
    EXPECT_EQ(accessKeyOf(c.caption), c.key) << c.caption.toStdString();
    const ShownText shown = stripAccessMarks(c.caption);
    EXPECT_EQ(shown.text, c.shown) << c.caption.toStdString();
    EXPECT_EQ(shown.underline, c.underline) << c.caption.toStdString();
  }
  EXPECT_EQ(withLineBreaks(u"a||b||"_s), u"a\r\nb\r\n");
}

TEST(CaptionTextTest, MeasuringWrapsAtWordsAndLineBreaks) {
  // The expected sizes rest on 6 pixels per character and 12 per line: "one two" is 7 x 6 = 42
  // wide, and two lines are 24 high.
  const test_support::StubMeasurer stub;
  const struct {
    QString caption;
    int width;
    QSize expected;
  } cases[] = {
      {u"Okay"_s, 51, {24, 12}},
      {u"one two three"_s, 51, {42, 24}},  // "one two" + "three"
      {withLineBreaks(u"ab||cdef"_s), 100, {24, 24}},
      {u"unbreakableword"_s, 30, {90, 12}},  // keeps its width, cut later by the margin
      {u"&Save it"_s, 100, {42, 12}},        // the mark takes no room
      {u"化学方程式"_s, 20, {18, 24}},       // CJK breaks between characters
      {u"a   "_s, 100, {6, 12}},             // trailing blanks take no room
      {u""_s, 100, {0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(measureCaption(c.caption, c.width, stub), c.expected) << c.caption.toStdString();
  }
}

}  // namespace
