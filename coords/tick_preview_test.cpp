#include "coords/tick_preview.h"

#include <gtest/gtest.h>

#include "coords/shape_dr_lll.h"
#include "coords/tick_values.h"
#include "engine/qstring_printer.h"

using namespace Qt::StringLiterals;

namespace coords {
namespace {

// The ticks a preview shows: "pos:caption" for a shown text, "pos|" for a mark alone.
QStringList shown(const AxisPreview& p) {
  QStringList out;
  for (const PreviewTick& t : p.ticks) {
    if (t.textShown)
      out << u"%1:%2"_s.arg(t.pos).arg(t.caption);
    else if (t.markShown)
      out << u"%1|"_s.arg(t.pos);
  }
  return out;
}

const AxisInputs kDefaults{u"0"_s, u"1"_s, u"10"_s, u"1.5"_s};

TEST(TickPreviewTest, TheDefaultXAxisShowsAllTenTicks) {
  const AxisPreview p = LayOutXTicks(kDefaults, 285, u"0"_s);
  EXPECT_EQ(p.values, (QStringList{QString(), u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s,
                                   u"7"_s, u"8"_s, u"9"_s, u"10"_s}));
  QStringList expected;
  for (int k = 1; k <= 10; ++k) expected << u"%1:%2"_s.arg(315 + 225 * k).arg(k);
  EXPECT_EQ(shown(p), expected);
}

// The Y axis is shorter than the X axis: its ten default ticks are set closer than the spacing
// asks, so that all ten show with their texts, whatever their values.
TEST(TickPreviewTest, TheDefaultYAxisShowsAllTenTicksSetCloser) {
  for (const QString& step : {u"1"_s, u"2"_s}) {
    SCOPED_TRACE(step.toStdString());
    const AxisPreview p = LayOutYTicks({u"0"_s, step, u"10"_s, u"1.5"_s}, 2475, u"0"_s);
    // 13 pixels apart where 15 would run past the axis.
    QStringList expected;
    for (int k = 1; k <= 10; ++k) expected << u"%1:%2"_s.arg(2500 - 195 * k).arg(k * step.toInt());
    EXPECT_EQ(shown(p), expected);
    EXPECT_EQ(p.values.size(), 11);
  }
  // Ticks that fit at the spacing asked for keep it; the X axis keeps it always.
  EXPECT_EQ(shown(LayOutYTicks({u"0"_s, u"1"_s, u"5"_s, u"1.5"_s}, 2475, u"0"_s)).last(),
            u"1375:5"_s);
  EXPECT_EQ(shown(LayOutXTicks({u"0"_s, u"1"_s, u"20"_s, u"1.5"_s}, 285, u"0"_s)).first(),
            u"540:1"_s);
}

TEST(TickPreviewTest, ContinuationMarksFollowTheFirstHiddenText) {
  const struct {
    const char* name;
    AxisPreview preview;
    QStringList tail;  // the last shown ticks
  } cases[] = {
      // Twenty positive ticks: from the twelfth on nothing fits; the eleventh becomes "..".
      {"x positive",
       LayOutXTicks({u"0"_s, u"1"_s, u"20"_s, u"1.5"_s}, 285, u"0"_s),
       {u"2565:10"_s, u"2790:.."_s}},
      // The first hidden text is the second: no mark.
      {"x positive short",
       LayOutXTicks({u"0"_s, u"1"_s, u"5"_s, u"9"_s}, 285, u"0"_s),
       {u"1665:1"_s}},
      // Negative side from the middle: the sixth is out, the fifth becomes "..".
      {"x negative",
       LayOutXTicks({u"8"_s, u"1"_s, u"0"_s, u"1.5"_s}, 1620, u"0"_s),
       {u"750:-4"_s, u"525:.."_s}},
      // Negative side with the third text the first hidden: m = 2, no mark.
      {"x negative short",
       LayOutXTicks({u"5"_s, u"1"_s, u"0"_s, u"3"_s}, 1620, u"0"_s),
       {u"1200:-1"_s, u"750:-2"_s}},
      // Twenty ticks on the Y axis come no closer than a text is tall: eleven fit, the eleventh
      // becomes ":".
      {"y positive",
       LayOutYTicks({u"0"_s, u"1"_s, u"20"_s, u"1.5"_s}, 2475, u"0"_s),
       {u"700:10"_s, u"520::"_s}},
      {"y down",
       LayOutYTicksDown({u"0"_s, u"1"_s, u"20"_s, u"1.5"_s}, 665, u"0"_s),
       {u"2310:9"_s, u"2490::"_s}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QStringList all = shown(c.preview);
    ASSERT_GE(all.size(), c.tail.size());
    EXPECT_EQ(all.mid(all.size() - c.tail.size()), c.tail);
  }
}

TEST(TickPreviewTest, CountsDecideTheListsAndFractionsRoundDown) {
  EXPECT_EQ(LayOutXTicks({u"0"_s, u"1"_s, u"0"_s, u"1.5"_s}, 285, u"0"_s).values,
            QStringList{QString()});
  EXPECT_EQ(LayOutXTicks({u"0"_s, u"1"_s, u"2.5"_s, u"1.5"_s}, 285, u"0"_s).values,
            (QStringList{QString(), u"1"_s, u"2"_s}));
  // A pasted negative count is no ticks; the other side still counts.
  EXPECT_EQ(LayOutYTicks({u"-5"_s, u"1"_s, u"2"_s, u"1.5"_s}, 2475, u"0"_s).values,
            (QStringList{QString(), u"1"_s, u"2"_s}));
  // Negative values first, outward from the origin.
  EXPECT_EQ(LayOutXTicks({u"2"_s, u"0.5"_s, u"2"_s, u"1.5"_s}, 1620, u"0.0"_s).values,
            (QStringList{QString(), u"-0.5"_s, u"-1.0"_s, u"0.5"_s, u"1.0"_s}));
}

TEST(TickPreviewTest, EachValueBuildsOnThePreviousRoundedText) {
  // Halves round away from zero, so half steps at whole numbers still climb.
  EXPECT_EQ(LayOutXTicks({u"2"_s, u"0.5"_s, u"3"_s, u"1.5"_s}, 1620, u"0"_s).values,
            (QStringList{QString(), u"-1"_s, u"-2"_s, u"1"_s, u"2"_s, u"3"_s}));
  EXPECT_EQ(LayOutXTicks({u"0"_s, u"0.25"_s, u"2"_s, u"1.5"_s}, 285, u"0.0"_s).values,
            (QStringList{QString(), u"0.3"_s, u"0.6"_s}));
}

TEST(TickValuesTest, NumericValueReadsTheLeadingNumber) {
  const struct {
    QString text;
    double value;
  } cases[] = {{u"12"_s, 12},   {u"  -3.5abc"_s, -3.5},
               {u"+.5"_s, 0.5}, {u"7."_s, 7},
               {u"abc"_s, 0},   {u""_s, 0},
               {u"-"_s, 0},     {u"."_s, 0},
               {u"1e5"_s, 1},   {u"..3"_s, 0},
               {u"0.0.1"_s, 0}};
  for (const auto& c : cases) EXPECT_EQ(NumericValue(c.text), c.value) << c.text.toStdString();
}

TEST(TickValuesTest, FormatsRoundHalvesAwayFromZero) {
  const struct {
    double value;
    const char* format;
    QString text;
  } cases[] = {{0.5, "0", u"1"_s},     {-0.5, "0", u"-1"_s},
               {2.5, "0", u"3"_s},     {0.15, "0.0", u"0.2"_s},
               {1, "0.00", u"1.00"_s}, {-0.0004, "0.000", u"0.000"_s},
               {-0.2, "0", u"0"_s},    {1234.5678, "0.000", u"1234.568"_s}};
  for (const auto& c : cases)
    EXPECT_EQ(FormatTick(c.value, QString::fromLatin1(c.format)), c.text) << c.value;
  EXPECT_EQ(ReformatTick(u".."_s, u"0.00"_s), u".."_s);
  EXPECT_EQ(ReformatTick(u":"_s, u"0.00"_s), u":"_s);
  EXPECT_EQ(ReformatTick(u"2"_s, u"0.00"_s), u"2.00"_s);
  EXPECT_EQ(ReformatTick(u"-1"_s, u"0.0"_s), u"-1.0"_s);
}

TEST(TickValuesTest, SpinValuesGiveSpacings) {
  const struct {
    int value;
    QString text;
  } cases[] = {{0, u"10.5"_s}, {1, u"10"_s}, {18, u"1.5"_s}, {19, u"1"_s}, {20, u"1"_s}};
  for (const auto& c : cases) EXPECT_EQ(SpacingText(c.value), c.text) << c.value;
}

TEST(NumberKeysTest, EachBoxLetsThroughItsOwnKeys) {
  const struct {
    NumberBox box;
    const char* passes;
  } cases[] = {{NumberBox::Spacing, "0123456789.-\b"},
               {NumberBox::Count, "0123456789\b"},
               {NumberBox::VertexCount, "0123456789\b"},
               {NumberBox::Difference, "0123456789.\b"},
               {NumberBox::VertexDistance, "0123456789.\b"}};
  for (const auto& c : cases) {
    QString passed;
    for (int key = 1; key < 128; ++key) {
      int k = key;
      FilterNumberBoxKey(c.box, k);
      if (k != 0) passed += QChar(k);
    }
    QString expected = QString::fromLatin1(c.passes);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(passed, expected) << int(c.box);
  }
  int ctrlV = 22;
  FilterNumericKey(ctrlV);
  EXPECT_EQ(ctrlV, 0);
}

}  // namespace
}  // namespace coords
