/*
 * Draws ring bonds, ring atoms and labelled substituents into the fixture's document and reads the
 * resulting shapes back to check their place, size, name and number. Names end in the shared
 * `ShapeCounter`, so its growth tells how many shapes were named, and `newest(i)` counts back from
 * the shape drawn last. The substituent tests pass a `LabelState`, which brings label requests in
 * and hands back the names of the first glyph and the label box. Expected positions follow from
 * the base, the offsets and rounding to whole points with halves to even.
 */
#include "rings/ring_routines.h"

#include <gtest/gtest.h>

#include "engine/label_box.h"
#include "rings/ring_drawing_fixture.h"

using namespace Qt::StringLiterals;

namespace rings {
namespace {

using RingRoutinesTest = RingDrawingTest;

constexpr RingForm kUpright = RingForm::Upright;

// A shape is named with the counter's value before it is raised. With the counter at 5, order 3
// gives names ending in 5, 6 and 7, and leaves the counter at 8.
TEST_F(RingRoutinesTest, EachOrderDrawsThatManyNamedCopies) {
  for (int order = 0; order <= 3; ++order) {
    SCOPED_TRACE(order);
    const int before = engine::shared().ShapeCounter;
    const int shapesBefore = shapes().count();
    // -7 is a marker: order 0 must leave both out values as they were, so a routine that cleared
    // them would show up here.
    int left = -7;
    int top = -7;
    WriteRingBond(order, u"glyph"_s, left, top, 1, 1, 2, 2, 3, 3);
    EXPECT_EQ(engine::shared().ShapeCounter, before + order);
    EXPECT_EQ(shapes().count(), shapesBefore + order);
    EXPECT_FALSE(has(u"glyph"_s));
    for (int i = 0; i < order; ++i)
      EXPECT_TRUE(newest(i).endsWith(QString::number(before + order - 1 - i)));
    if (order == 0) {
      EXPECT_EQ(left, -7);
      EXPECT_EQ(top, -7);
    }
  }
}

TEST_F(RingRoutinesTest, WholeOutValuesPlaceTheCopiesFromTheRoundedFirst) {
  int left = 0;
  int top = 0;
  WriteRingBond(2, u"glyph"_s, left, top, 2, 0.7, 0, 0, 0, 0);
  const word::Shape first = shape(newest(1));
  const word::Shape copy = shape(newest());
  // On a whole point the rounded and the exact base would be equal, and the checks below could not
  // tell which of them the second line was placed from.
  ASSERT_NE(first.left(), std::floor(first.left())) << "the fixture lands on a half point";
  EXPECT_EQ(left, engine::WholePoints(first.left()));
  EXPECT_EQ(top, engine::WholePoints(first.top()));
  EXPECT_FLOAT_EQ(float(copy.left()), float(left + 2));
  EXPECT_FLOAT_EQ(float(copy.top()), float(top + 0.7));

  // The same bond with double out values: nothing is rounded, so the second line stands exactly 2
  // pt right of the first.
  double exactLeft = 0;
  double exactTop = 0;
  WriteRingBond(2, u"glyph"_s, exactLeft, exactTop, 2, 0.7, 0, 0, 0, 0);
  EXPECT_FLOAT_EQ(float(exactLeft), float(shape(newest(1)).left()));
  EXPECT_FLOAT_EQ(float(shape(newest()).left()), float(exactLeft + 2));
}

TEST_F(RingRoutinesTest, SecondLineIsShorter) {
  struct Case {
    QString entry;
    double widthLoss, heightLoss;
  } cases[] = {
      {u"glyph"_s, 2.4, 2},  // 12 x 10 keeps its slope
      {u"bar"_s, 2, 0},      // a level line shortens along its length
  };
  // The sloping glyph loses 2 pt of height, and 2 * 12 / 10 = 2.4 pt of width with it. The bar has
  // no height to give up, so the whole 2 pt comes off its width.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry.toStdString());
    double left = 0;
    double top = 0;
    WriteRingBond(2, c.entry, left, top, 0, 3, 0, 0, 0, 0);
    const word::Shape first = shape(newest(1));
    const word::Shape copy = shape(newest());
    EXPECT_NEAR(first.width() - copy.width(), c.widthLoss, 1e-3);
    EXPECT_NEAR(first.height() - copy.height(), c.heightLoss, 1e-3);
  }
}

TEST_F(RingRoutinesTest, TripleTakesTheThirdOffsetsBeforeTheSecond) {
  int left = 0;
  int top = 0;
  // Arguments: double (9, 9), third (-4, 1), second (4, -1).
  WriteRingBond(3, u"glyph"_s, left, top, 9, 9, -4, 1, 4, -1);
  // Copies are drawn in order, so the newest shape is the third line, the one before it the
  // second, and `newest(2)` the first. The (9, 9) pair would show in these positions if a triple
  // bond took the double bond's offsets.
  const word::Shape second = shape(newest(1));
  const word::Shape third = shape(newest());
  EXPECT_FLOAT_EQ(float(second.left()), float(left + 4));
  EXPECT_FLOAT_EQ(float(second.top()), float(top - 1));
  EXPECT_FLOAT_EQ(float(third.left()), float(left - 4));
  EXPECT_FLOAT_EQ(float(third.top()), float(top + 1));
  EXPECT_EQ(second.height(), shape(newest(2)).height()) << "triple lines are never shortened";
}

TEST_F(RingRoutinesTest, MissingGlyphFailsWithoutSpendingANumber) {
  int left = 0;
  int top = 0;
  EXPECT_THROW(WriteRingBond(1, u"nothing"_s, left, top, 0, 0, 0, 0, 0, 0), word::AutomationError);
  // The fixture starts the counter at 5. A failed insertion must leave it there, since callers
  // take the counter's growth for the number of new shapes.
  EXPECT_EQ(engine::shared().ShapeCounter, 5);
  EXPECT_EQ(shapes().count(), 0);
}

TEST_F(RingRoutinesTest, RingAtomGoesFromItsEntryToTheBasePlusOffset) {
  EXPECT_TRUE(WriteRingAtom(u"N"_s, 100, 50, 2, -4));
  const word::Shape atom = shape(newest());
  EXPECT_TRUE(atom.name().endsWith(u"5"_s));
  // The entry's 10.5 pt letter comes out in the labels' 10 pt, its box shrunk about the middle
  // the entry gives it (8 by 12 pt at 102, 46).
  EXPECT_NEAR(atom.left() + atom.width() / 2, 106, 0.01);
  // The entry's box spans 46 to 58 pt, so its middle is 52. At 10 pt the height becomes 12 * 10 /
  // 10.5, about 11.43 pt, shared evenly about that middle.
  EXPECT_NEAR(atom.top() + atom.height() / 2, 52, 0.01);
  EXPECT_NEAR(atom.height(), 12 * 10 / 10.5, 0.01);
  EXPECT_EQ(atom.textFrame().textRange().font().size(), 10);
  EXPECT_EQ(atom.textFrame().textRange().font().name(), u"Times New Roman"_s);
  EXPECT_EQ(ringAtomEntry(u"N"_s), u"HuansN"_s);

  EXPECT_TRUE(WriteRingAtom(QString(), 0, 0, 0, 0)) << "an empty text asks for \"Huans\" alone";
  EXPECT_EQ(engine::shared().ShapeCounter, 7);

  // Unlike a missing bond glyph, which throws, a missing atom entry only returns false. The two
  // atoms drawn before took numbers 5 and 6, so the counter stays at 7.
  EXPECT_FALSE(WriteRingAtom(u"Q"_s, 0, 0, 0, 0));  // no entry: silent
  EXPECT_EQ(engine::shared().ShapeCounter, 7);
  EXPECT_EQ(shapes().count(), 2);
}

// The offsets of a substituent that tell every choice apart.
SubstituentOffsets offsets() {
  // The values follow the member order of `SubstituentOffsets`. A triple bond has no first offset
  // of its own: its first copy uses the single bond's, as the 194.5 = 200 - 5.5 in the next test
  // shows.
  return {{5.5, -6}, {-5.5, -6}, {4.75, -6}, {6.25, -6}, {-4.75, -6}, {-6.25, -6},
          {4, -6},   {7, -6},    {-4, -6},   {-7, -6},   {0.5, 0},    {1, 0.4},
          {1.5, 0},  {-0.5, 0},  {0, 0},     {0.25, 0}};
}

TEST_F(RingRoutinesTest, SubstituentTakesSideAElseSideBElseNothing) {
  const RingSide a{true, 100, 50};
  const RingSide b{true, 200, 80};
  const RingSide none{};
  struct Case {
    RingSide sideA, sideB;
    int order;
    int drawn;              // shapes, label included
    QPointF first, anchor;  // first glyph's place and label anchor
  } cases[] = {
      {a, b, 1, 2, {105.5, 44}, {106, 44}},      // side A wins even with B set
      {none, b, 1, 2, {194.5, 74}, {196, 74}},   // 195.5 rounds to even, 74.4 down
      {a, none, 2, 3, {104.75, 44}, {106, 44}},  // 106.25 rounds down
      {none, b, 3, 4, {194.5, 74}, {195, 74}},   // 194.75 rounds up
      {none, none, 3, 0, {}, {}},
  };
  for (const Case& c : cases) {
    // The trace number packs the case: 13 is a single bond with both sides drawn, 31 a triple bond
    // with side B alone.
    SCOPED_TRACE(c.order * 10 + c.sideA.drawn * 2 + c.sideB.drawn);
    LabelState state;
    const int before = engine::shared().ShapeCounter;
    const int n = WriteSubstituent(c.order, c.sideA, c.sideB, u"OH"_s, u"glyph"_s, offsets(), state,
                                   kUpright);
    EXPECT_EQ(n, c.drawn);
    EXPECT_EQ(engine::shared().ShapeCounter, before + c.drawn);
    if (c.drawn == 0) continue;
    const word::Shape first = shape(state.firstGlyphName);
    EXPECT_FLOAT_EQ(float(first.left()), float(c.first.x()));
    EXPECT_FLOAT_EQ(float(first.top()), float(c.first.y()));
    const word::Shape label = shape(state.labelShapeName);
    // No width was asked for, so the label starts a fixed 3 pt left of its rounded anchor. For the
    // first case that is 100 + 5.5 + 0.5 = 106, less 3, so 103.
    EXPECT_EQ(label.left(), c.anchor.x() - 3);
    EXPECT_EQ(label.top(), c.anchor.y() - 13);
    EXPECT_FLOAT_EQ(float(label.height()), 12.8f);
  }
}

TEST_F(RingRoutinesTest, EmptyCellDrawsGlyphsOnlyAndDropsTheMeasureRequest) {
  LabelState state;
  state.measureLabelFor = u"ucTx19"_s;
  EXPECT_EQ(
      WriteSubstituent(2, {true, 100, 50}, {}, QString(), u"glyph"_s, offsets(), state, kUpright),
      2);
  // Two glyphs raise the counter from 5 to 7, and the empty text adds no label box.
  EXPECT_EQ(engine::shared().ShapeCounter, 7);
  EXPECT_TRUE(state.measureLabelFor.isEmpty());
  state.measureLabelFor = u"ucTx19"_s;
  // With neither side drawn the call returns 0, yet it must still use up the request, or the next
  // substituent's label would be measured by mistake.
  EXPECT_EQ(WriteSubstituent(1, {}, {}, u"OH"_s, u"glyph"_s, offsets(), state, kUpright), 0);
  EXPECT_TRUE(state.measureLabelFor.isEmpty()) << "a request never reaches another label";
}

TEST_F(RingRoutinesTest, LabelWidthRulesOfBothForms) {
  const RingSide a{true, 100, 50};
  struct Case {
    RingForm form;
    QString text;
    QString measureFor;
    bool measureLabel, noWidthShift;
    int shiftX;
    bool shifted;  // ends 3 pt left of the anchor instead of starting there
  } cases[] = {
      {kUpright, u"OH"_s, u"ucTx19"_s, false, false, 0, true},
      {kUpright, u"HO"_s, {}, false, false, 0, false},  // only the request counts
      {RingForm::HorizontalCarbon, u"HO"_s, {}, false, false, 0, true},
      {RingForm::HorizontalCarbon, u"ho"_s, {}, false, false, 0, false},
      {RingForm::HorizontalHetero, u"OH"_s, {}, true, false, 0, true},
      {RingForm::HorizontalHetero, u"HO"_s, {}, false, true, 0, false},
      {RingForm::HorizontalHetero, u"OH"_s, {}, false, false, 4, false},
      {kUpright, u"OH"_s, {}, false, false, 4, false},  // the upright form has no extra shift
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString() + " " + std::to_string(int(c.form)));
    // A fresh state for each case keeps requests and shifts of one case from reaching the next.
    LabelState state;
    state.measureLabelFor = c.measureFor;
    state.measureLabel = c.measureLabel;
    state.noWidthShift = c.noWidthShift;
    state.labelShiftX = c.shiftX;
    WriteSubstituent(1, a, {}, c.text, u"glyph"_s, offsets(), state, c.form);
    const word::Shape label = shape(state.labelShapeName);
    const int width = engine::WholePoints(label.width());
    // With a width of 0 the shifted and unshifted positions would be the same, and the check on
    // `left` would prove nothing.
    ASSERT_GT(width, 0);
    const int shift = c.form == kUpright ? 0 : c.shiftX;
    // 106 is the anchor, 100 + 5.5 + 0.5. The last hetero case has no width shift but an extra
    // shift of 4, which puts its label at 106 - 3 + 4 = 107.
    EXPECT_EQ(label.left(), 106 - 3 - (c.shifted ? width : 0) + shift);
    EXPECT_EQ(state.labelWidth, c.shifted ? width : 0);
    EXPECT_TRUE(state.measureLabelFor.isEmpty());
    EXPECT_FALSE(state.measureLabel);
    EXPECT_FALSE(state.noWidthShift);
  }
}

// Drawings cannot go into a text box: after a label the selection must be back outside it.
TEST_F(RingRoutinesTest, SelectionIsCollapsedOutsideTheLabel) {
  LabelState state;
  WriteSubstituent(1, {true, 100, 50}, {}, u"CH3"_s, u"glyph"_s, offsets(), state, kUpright);
  // Copied now because the next call overwrites `labelShapeName` with its own box.
  const QString label = state.labelShapeName;
  EXPECT_EQ(
      WriteSubstituent(1, {true, 100, 50}, {}, u"NH4+"_s, u"glyph"_s, offsets(), state, kUpright),
      2);
  EXPECT_EQ(shape(label).textFrame().textRange().text().trimmed(), u"CH3"_s);
  // The "+" typed in comes back as the full-width "＋", so the expected text differs from the one
  // passed.
  EXPECT_EQ(shape(state.labelShapeName).textFrame().textRange().text().trimmed(), u"NH4＋"_s);
}

TEST_F(RingRoutinesTest, FailedLabelLeavesNoBoxUnderTheEntryName) {
  // Leaves one number to spend: the glyph takes it and brings the counter to its maximum, so
  // naming the label box then fails.
  engine::shared().ShapeCounter = std::numeric_limits<int>::max() - 1;
  LabelState state;
  EXPECT_THROW(
      WriteSubstituent(1, {true, 100, 50}, {}, u"OH"_s, u"glyph"_s, offsets(), state, kUpright),
      word::AutomationError);
  // The one shape left is the glyph, which is not taken back when its label fails. The label box
  // itself must be gone, or a later insertion could be mistaken for it.
  EXPECT_EQ(shapes().count(), 1);
  EXPECT_FALSE(has(engine::kLabelBoxEntry));
}

}  // namespace
}  // namespace rings
