/*
 * Checks each palette element against index sets and rules written out here, apart from the table,
 * and runs the base-line inputs through accepted and refused values. A change to one element's
 * kind, line or size therefore has to be made in both places. Refused cases also expect a zero
 * count and spacing, which shows that neither is filled in before the checks pass.
 */
#include "coords/graph_elements.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/qstring_printer.h"

using namespace Qt::StringLiterals;

namespace coords {
namespace {

TEST(GraphElementsTest, CurvesThinLinesOffsetsAndSizes) {
  const std::set<int> curves = {10, 11, 12, 13, 19, 31, 32, 38, 39, 40};
  // Not a subset of the curves: 14 is thin without being a curve, while 10, 19 and the base lines
  // are curves without the thin line.
  const std::set<int> thin = {11, 12, 13, 14};
  for (int i = 0; i < kGraphElementCount; ++i) {
    SCOPED_TRACE(i);
    const GraphElement& e = graphElement(i);
    EXPECT_EQ(e.curve, curves.count(i) == 1);
    EXPECT_EQ(e.thinLine, thin.count(i) == 1);
    EXPECT_EQ(e.offsetX, i == 14 ? 2.25 : 0);
    EXPECT_EQ(e.offsetY, i == 14 ? -5.25 : 0);
    // Only 18 and 40 leave the side of 330: 18 is wider, 40 both wider and taller.
    const int width = i == 18 ? 870 : i == 40 ? 435 : 330;
    EXPECT_EQ(e.widthTwips, width);
    EXPECT_EQ(e.heightTwips, i == 40 ? 435 : 330);
    const ElementFrame frame = i < 10            ? ElementFrame::Axes
                               : curves.count(i) ? ElementFrame::Curves
                                                 : ElementFrame::Marks;
    EXPECT_EQ(e.frame, frame);
    EXPECT_EQ(graphEntryName(i), u"zuobiao"_s + QString::number(i));
  }
  EXPECT_STREQ(graphElement(18).tip, "正反应速率等于逆反应速率");
  EXPECT_STREQ(graphElement(40).tip, "创建任意点基线");
  EXPECT_STREQ(graphElement(31).tip, "创建两点基线");
}

TEST(GraphElementsTest, BaseLineInputsAreCheckedBeforeAnythingIsKept) {
  struct Case {
    QString count, spacing;
    const char* warning;  // nullptr: accepted
    qint32 vertices;
    double distance;
  };
  // Several pairs sit on the limits: 2147483647 passes the count check and fails on length, while
  // one more is already refused by the count check. 2.5 and 1.5 both round to 2.
  const Case cases[] = {
      {u"6"_s, u"10"_s, nullptr, 6, 10},
      {u"1"_s, u"10"_s, kTooFewVertices, 0, 0},
      {u"2"_s, u"10"_s, nullptr, 2, 10},
      {u"6"_s, u"0.4"_s, kVerticesTooClose, 0, 0},
      {u"6"_s, u"0.5"_s, nullptr, 6, 0.5},
      {u"2.5"_s, u"1"_s, nullptr, 2, 1},  // halves to the even neighbour
      {u"1.5"_s, u"1"_s, nullptr, 2, 1},
      {u""_s, u"10"_s, kTooFewVertices, 0, 0},
      {u"3169"_s, u"1"_s, nullptr, 3169, 1},  // 3168 pt long
      {u"3170"_s, u"1"_s, kBaseLineTooLong, 0, 0},
      {u"2147483647"_s, u"1"_s, kBaseLineTooLong, 0, 0},
      {u"2147483648"_s, u"1"_s, kTooFewVertices, 0, 0},
      {u"1"_s, u"0"_s, kTooFewVertices, 0, 0},  // the count is checked first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count.toStdString() + " " + c.spacing.toStdString());
    const BaseLineInputs in = CheckBaseLineInputs(c.count, c.spacing);
    EXPECT_EQ(in.warning, c.warning ? QString::fromUtf8(c.warning) : QString());
    EXPECT_EQ(in.count, c.vertices);
    EXPECT_EQ(in.spacing, c.distance);
  }
}

}  // namespace
}  // namespace coords
