/*
 * Runs the builders on small inputs and checks the pieces they leave in the document, found by
 * index. The index is the order of placing, so a builder that places its pieces in another order
 * fails here even if the picture looks the same. countedInputs takes the counts as negative X,
 * positive X, negative Y, positive Y, and the tick step in these tests is 12 points. Where a test
 * builds more than one drawing, it removes the earlier one first.
 */
#include "coords/axes_builders.h"

#include <cmath>

#include "coords/coords_fixture.h"
#include "engine/qstring_printer.h"
#include "platform/word/base/automation_error.h"

using namespace Qt::StringLiterals;

namespace coords {
namespace {

class AxesBuildersTest : public CoordsTest {
 protected:
  RecordedProgress progress;
};

// Where a piece stands, to a twentieth of a point.
::testing::AssertionResult At(const Piece& p, double left, double top) {
  // A difference of exactly 0.05 already fails; the message gives both points, so one failure
  // shows both coordinates.
  if (std::abs(p.left - left) < 0.05 && std::abs(p.top - top) < 0.05)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "at " << p.left << ", " << p.top << " instead of " << left << ", " << top;
}

TEST_F(AxesBuildersTest, Type0DefaultsGiveAFramedQuadrantWithTicksAndNames) {
  BuildAxesType0(countedInputs(0, 10, 0, 10), progress);
  const QVector<Piece> all = pieces();
  // One frame, a tick and a label for each of 20 values, then two names and a title: 1 + 40 + 3.
  ASSERT_EQ(all.size(), 44);
  const Piece& frame = all[0];
  EXPECT_DOUBLE_EQ(frame.width, 150);
  EXPECT_DOUBLE_EQ(frame.height, 150);
  EXPECT_EQ(frame.endArrow, 2);
  EXPECT_EQ(frame.beginArrow, 2);
  const double L = frame.left, T = frame.top, B = T + 150;
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE(k);
    // Ticks take the odd indexes and labels the even ones: X ticks 1 to 19, Y ticks 21 to 39.
    const Piece& tick = all[2 * k - 1];
    const Piece& label = all[2 * k];
    EXPECT_TRUE(At(tick, L + 12 * k, B - 2));
    EXPECT_EQ(label.text, QString::number(k));
    EXPECT_TRUE(At(label, L + 12 * k - 2, B - 2));
    const Piece& yTick = all[20 + 2 * k - 1];
    const Piece& yLabel = all[20 + 2 * k];
    EXPECT_TRUE(At(yTick, L + 1, B - 1 - 12 * k));
    EXPECT_DOUBLE_EQ(yTick.rotation, 90);
    EXPECT_EQ(yLabel.text, QString::number(k));
    EXPECT_NEAR(yLabel.top, B - 1 - 12 * k - 7, 0.05);
    // Y labels are checked by their right edge, because their left depends on the width of the
    // text.
    EXPECT_NEAR(yLabel.left + yLabel.width, L - 3, 0.05);
    EXPECT_DOUBLE_EQ(yLabel.fontSize, 9);
  }
  const Piece& xName = all[41];
  EXPECT_EQ(xName.text, u"x"_s);
  EXPECT_DOUBLE_EQ(xName.fontSize, 11);
  EXPECT_TRUE(xName.italic);
  EXPECT_NEAR(xName.top, B, 0.05);
  EXPECT_NEAR(xName.left + xName.width, L + 150, 0.05);
  EXPECT_TRUE(At(all[42], L + 2, T + 5));
  const Piece& title = all[43];
  EXPECT_EQ(title.text, u"图1-1"_s);
  EXPECT_DOUBLE_EQ(title.fontSize, 10);
  EXPECT_FALSE(title.italic);
  EXPECT_NEAR(title.top, B + 8, 0.05);
  EXPECT_NEAR(title.left + title.width / 2, L + 75, 0.05);
  // Ten ticks on each axis and 5 more make the maximum; the message runs equal the ticks alone.
  EXPECT_EQ(progress.maximum, 25);
  EXPECT_EQ(progress.messageRuns, 20);
  EXPECT_EQ(engine::shared().ShapeCounter, 45);
}

TEST_F(AxesBuildersTest, Type1DrawsAGridWhoseFrameGrowsForArrowheads) {
  for (const int style : {2, 1}) {
    SCOPED_TRACE(style);
    document().shapes().count();
    AxesInputs in = countedInputs(0, 10, 0, 10);
    in.xArrow.style = style;
    in.xName = in.yName = in.title = QString();
    BuildAxesType1(in, progress);
    const QVector<Piece> all = pieces();
    ASSERT_EQ(all.size(), 41);
    // The grid is 10 steps of 12 wide; style 2 adds 25 to the frame, style 1 adds nothing.
    const double side = style == 1 ? 120 : 145;
    // Both tips take the chosen arrowhead, none included.
    EXPECT_EQ(all[0].beginArrow, style);
    EXPECT_EQ(all[0].endArrow, style);
    EXPECT_DOUBLE_EQ(all[0].width, side);
    EXPECT_DOUBLE_EQ(all[0].height, side);
    const double L = all[0].left, B = all[0].top + side;
    // Vertical grid lines the grid's height, from its top; horizontal ones centred on their level.
    EXPECT_TRUE(At(all[1], L + 12, B - 120));
    EXPECT_DOUBLE_EQ(all[1].height, 120);
    EXPECT_TRUE(At(all[21], L + 60, B - 12 - 60));
    EXPECT_DOUBLE_EQ(all[21].height, 120);
    EXPECT_NEAR(all[22].top, B - 12 - 8, 0.05);
    // Removes the finished group, so the second pass starts with an empty document and the indexes
    // hold again.
    document().shapes().item(1).remove();
  }
}

TEST_F(AxesBuildersTest, TheFourQuadrantFrameCrossesItsTicksAtTheCentre) {
  BuildFourQuadrantAxes(countedInputs(5, 5, 5, 5), progress);
  const QVector<Piece> all = pieces();
  ASSERT_EQ(all.size(), 1 + 20 + 20 + 3);
  const Piece& frame = all[0];
  EXPECT_DOUBLE_EQ(frame.width, 160);
  EXPECT_DOUBLE_EQ(frame.height, 160);
  const double cx = frame.left + 80, cy = frame.top + 80;
  // First the negative labels outward, then the positive ones.
  EXPECT_TRUE(At(all[1], cx - 12 - 4, cy - 2));
  EXPECT_EQ(all[1].text, u"-1"_s);
  EXPECT_TRUE(At(all[2], cx - 12, cy - 2));
  EXPECT_TRUE(At(all[11], cx + 12 - 1.5, cy - 2));
  EXPECT_TRUE(At(all[12], cx + 12, cy - 2));
  // Labels come before their ticks in this system, unlike type 0. The X pairs fill 1 to 20 and the
  // Y pairs 21 to 40, negative values first, so 11 and 31 are the first positive labels.
  EXPECT_NEAR(all[21].top, cy - 5.5 + 12, 0.05);
  EXPECT_TRUE(At(all[22], cx + 1, cy - 1 + 12));
  EXPECT_NEAR(all[31].top, cy - 6 - 12, 0.05);
  EXPECT_TRUE(At(all[32], cx + 1, cy - 1 - 12));
  EXPECT_TRUE(At(all[41], frame.left + 165, cy));
  EXPECT_NEAR(all[42].top, frame.top - 15, 0.05);
  EXPECT_NEAR(all[43].top, frame.top + 168, 0.05);
}

TEST_F(AxesBuildersTest, UnevenCountsGiveSeparateAxesWithoutNames) {
  const struct {
    double nx, px, ny, py;
    // Distance from the X axis's left end to the origin: 5 negative steps of 12 and 10 give 70,
    // none gives 10, and without positive ticks it is 100 - 30. The second case is even on Y, so
    // one uneven axis is enough for separate axes.
    double originFromLeft;
  } cases[] = {{5, 5, 0, 10, 70}, {0, 10, 5, 5, 10}, {5, 0, 0, 3, 5 * 12 + 40 - 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.originFromLeft);
    BuildFourQuadrantAxes(countedInputs(c.nx, c.px, c.ny, c.py), progress);
    const QVector<Piece> all = pieces();
    const int ticks = int(c.nx + c.px + c.ny + c.py);
    // The four are the X axis, the origin's tick, its 0 and the Y axis; a name or title would
    // raise the count.
    ASSERT_EQ(all.size(), 4 + 2 * ticks);
    const Piece& xAxis = all[0];
    EXPECT_DOUBLE_EQ(xAxis.width, (c.nx + c.px) * 12 + 40);
    EXPECT_DOUBLE_EQ(xAxis.top, 2.5);
    const double xo = xAxis.left + c.originFromLeft;
    EXPECT_TRUE(At(all[1], xo, 0.5));
    EXPECT_EQ(all[2].text, u"0"_s);
    EXPECT_TRUE(At(all[2], xo + 1, 2.5));
    // The Y axis follows the first three pieces and the X pairs, two pieces per X tick.
    const Piece& yAxis = all[3 + 2 * int(c.nx + c.px)];
    EXPECT_DOUBLE_EQ(yAxis.height, (c.ny + c.py) * 12 + 40);
    EXPECT_DOUBLE_EQ(yAxis.left, xo);
    EXPECT_DOUBLE_EQ(yAxis.top, -(c.py * 12) - 25);
    document().shapes().item(1).remove();
  }
}

TEST_F(AxesBuildersTest, ALabelGoesToTheSideOfItsValue) {
  AxesInputs in = countedInputs(0, 3, 0, 0);
  in.xLabels[2] = u"-3"_s;
  in.xLabels[3] = u"abc"_s;
  BuildXAxisOnly(in, progress);
  const QVector<Piece> all = pieces();
  ASSERT_EQ(all.size(), 3 + 6);
  const double xo = all[0].left + 10;
  EXPECT_TRUE(At(all[4], xo + 12, 0.5));  // "1", first on the right
  EXPECT_TRUE(At(all[6], xo - 12, 0.5));  // "-3", first on the left
  EXPECT_TRUE(At(all[8], xo + 24, 0.5));  // "abc" counts 0: second on the right
  EXPECT_NEAR(all[5].left + all[5].width, xo - 12, 0.05);
}

TEST_F(AxesBuildersTest, TheTopOriginSystemRunsItsYAxisDown) {
  BuildFramedAxes(countedInputs(0, 10, 0, 10), progress);
  const QVector<Piece> all = pieces();
  ASSERT_EQ(all.size(), 41 + 3);
  const Piece& frame = all[0];
  EXPECT_DOUBLE_EQ(frame.width, 150);
  EXPECT_DOUBLE_EQ(frame.height, 150);
  EXPECT_EQ(frame.beginArrow, 2);
  EXPECT_EQ(frame.endArrow, 2);
  const double L = frame.left, T = frame.top;
  EXPECT_TRUE(At(all[1], L + 12, T + 0.2));
  EXPECT_TRUE(At(all[2], L + 10, T - 13.5));
  EXPECT_TRUE(At(all[21], L + 1, T + 12));
  EXPECT_NEAR(all[22].top, T + 5, 0.05);
  EXPECT_NEAR(all[41].top, T, 0.05);         // x name
  EXPECT_TRUE(At(all[42], L + 2, T + 155));  // y name, under the Y tip
  EXPECT_NEAR(all[43].top, T + 158, 0.05);   // title
}

TEST_F(AxesBuildersTest, SingleAxesPlaceTheirOriginAndTicksOnOneGrid) {
  BuildXAxisOnly(countedInputs(5, 5, 0, 0), progress);
  QVector<Piece> all = pieces();
  ASSERT_EQ(all.size(), 23);
  EXPECT_DOUBLE_EQ(all[0].width, 160);
  const double xo = all[0].left + 70;
  EXPECT_TRUE(At(all[1], xo, 0.5));
  EXPECT_TRUE(At(all[2], xo - 2, 2.5));
  EXPECT_TRUE(At(all[4], xo - 12, 0.5));
  EXPECT_TRUE(At(all[14], xo + 12, 0.5));
  document().shapes().item(1).remove();

  BuildYAxisOnly(countedInputs(0, 0, 5, 5), progress);
  all = pieces();
  ASSERT_EQ(all.size(), 23);
  EXPECT_DOUBLE_EQ(all[0].height, 160);
  EXPECT_DOUBLE_EQ(all[0].top, -85);
  EXPECT_DOUBLE_EQ(all[0].left, 10);
  EXPECT_TRUE(At(all[1], 11, 2.5));
  // Indexes 4 to 12 hold the negative ticks and 14 to 22 the positive ones, each right after its
  // label. The labels end at 5, which is 5 points left of the axis at 10.
  for (int k = 1; k <= 5; ++k) {
    EXPECT_NEAR(all[2 + 2 * k].top, 2.5 + 12 * k, 0.05);   // negative: downwards
    EXPECT_NEAR(all[12 + 2 * k].top, 2.5 - 12 * k, 0.05);  // positive: upwards
    EXPECT_NEAR(all[11 + 2 * k].left + all[11 + 2 * k].width, 5, 0.05);
  }
}

TEST_F(AxesBuildersTest, OnePieceOrNoneIsLeftUngroupedAndTheBuildEnds) {
  AxesInputs in = countedInputs(0, 0, 0, 0);
  in.sx = 0;  // no axis at all: only the names remain
  in.xName = in.yName = QString();
  BuildAxesType1(in, progress);
  EXPECT_EQ(document().shapes().count(), 1);
  EXPECT_EQ(pieces()[0].text, u"图1-1"_s);
}

TEST_F(AxesBuildersTest, AShortLabelListStopsTheBuildAndLeavesWhatWasPlaced) {
  AxesInputs in = countedInputs(0, 10, 0, 10);
  in.xLabels = {QString(), u"1"_s};  // shorter than its count
  // The second label is asked for after its tick has been placed, so that tick is the fourth
  // shape.
  EXPECT_THROW(BuildAxesType0(in, progress), word::AutomationError);
  // The frame, the first tick and label, the second tick: ungrouped, under their new names.
  EXPECT_EQ(document().shapes().count(), 4);
  EXPECT_NE(document().shapes().item(1).name(), u"VOK_ZB1"_s);
}

}  // namespace
}  // namespace coords
