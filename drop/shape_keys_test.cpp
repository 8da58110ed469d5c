/*
 * Checks the shape-key table and the cycle functions by direct calls, then the keys' effects on a
 * drop window and a Word document. Many window tests begin with dropLine, press keys by code and
 * modifier mask, and then read the shape, the shared state or the loaded forms. Values carry over
 * from one key to the next within a test, so expected numbers are running totals and the order of
 * the presses matters.
 */
#include "drop/shape_keys.h"

#include <QTest>
#include <limits>

#include "drop/drop_fixture.h"
#include "engine/shared_state.h"

using namespace Qt::StringLiterals;

namespace drop {
namespace {

using engine::shared;

// The table itself: Ctrl rows need Ctrl alone; every other mask falls to the plain row.
TEST(ShapeKeyTableTest, CtrlRowsMatchCtrlAloneAndOthersFallToThePlainRow) {
  struct Case {
    int code, shift;
    ShapeKeyAction action;
    double amount;
  };
  using A = ShapeKeyAction;
  // Code 87 is tried with masks 1, 3, 4 and 6 beside 2, as only exactly 2 may reach the fine step.
  // Code 51 has no Ctrl row, so mask 2 still turns by -90.
  const Case cases[] = {
      {87, 2, A::MoveVertically, -0.25},  {87, 3, A::MoveVertically, -2.5},
      {87, 1, A::MoveVertically, -2.5},   {87, 4, A::MoveVertically, -2.5},
      {87, 6, A::MoveVertically, -2.5},   {39, 2, A::MoveHorizontally, 0.25},
      {187, 1, A::ScaleHeight, 1.02},     {187, 2, A::ScaleHeight, 0.98},
      {189, 0, A::ScaleWidth, 1.02},      {57, 2, A::ScaleWidth, 0.9},
      {48, 0, A::ScaleHeight, 1.1},       {8, 2, A::ScaleWithAspect, 1.05},
      {8, 0, A::ScaleWithAspect, 0.95},   {51, 2, A::Rotate, -90},
      {90, 0, A::ScrollHorizontally, -1}, {86, 0, A::ScrollHorizontally, 1},
  };
  for (const Case& c : cases) {
    const ShapeKey* key = findShapeKey(shapeKeys(), c.code, c.shift);
    // Ends the test on a missing row, before the null pointer would be read below.
    ASSERT_NE(key, nullptr) << c.code << " " << c.shift;
    EXPECT_EQ(key->action, c.action) << c.code << " " << c.shift;
    EXPECT_EQ(key->amount, c.amount) << c.code << " " << c.shift;
  }
  // The keypad digits (96-105) and keys not listed do nothing.
  for (int code : {96, 97, 105, 107, 109, 72, 0}) {
    EXPECT_EQ(findShapeKey(shapeKeys(), code, 0), nullptr) << code;
  }
}

TEST(ShapeKeyTableTest, CyclesWrapAround) {
  // Style 0 lies below the cycle and enters it at 1.
  EXPECT_EQ(nextArrowheadStyle(0), 1);
  EXPECT_EQ(nextArrowheadStyle(5), 6);
  EXPECT_EQ(nextArrowheadStyle(6), 1);
  EXPECT_EQ(nextArrowheadSize(2), 3);
  EXPECT_EQ(nextArrowheadSize(3), 1);
  EXPECT_EQ(nextZoom(100), 200);
  EXPECT_EQ(nextZoom(200), 500);
  EXPECT_EQ(nextZoom(500), 100);
  EXPECT_EQ(nextZoom(75), 75);
}

// Gives the tests one line dropped by a click. The line is found through CurrentShapeName, so it
// can be looked up only after the click.
class ShapeKeysTest : public DropTest {
 protected:
  // One bond line dropped; the window stays open.
  word::Shape dropLine() {
    shared().DropAutoTextName = u"Y_J04"_s;
    putWindowAt(dropWindow(), {300, 200});
    click();
    return shape(shapeDr::CurrentShapeName);
  }
};

TEST_F(ShapeKeysTest, MovesTurnsAndScalesTheCurrentShape) {
  const word::Shape line = dropLine();
  // Kept as numbers before the first key, because `line` gives the changed values afterwards.
  const double left = line.left(), top = line.top(), height = line.height();
  key(87, 2);  // Ctrl+W
  EXPECT_DOUBLE_EQ(line.top(), top - 0.25);
  key(87, 3);  // Ctrl+Shift+W
  // The total of -0.25 from before and -2.5 now, as mask 3 falls to the plain row.
  EXPECT_DOUBLE_EQ(line.top(), top - 2.75);
  key(39);
  EXPECT_DOUBLE_EQ(line.left(), left + 2.5);
  key(187, 1);  // Shift+=
  EXPECT_NEAR(line.height(), height * 1.02, 1e-9);
  key(52);
  EXPECT_DOUBLE_EQ(line.rotation(), 90);
  key(55);
  // Code 52 turned it to 90 and code 55 takes 1 off.
  EXPECT_DOUBLE_EQ(line.rotation(), 89);
}

// A keypad digit reaches the window as its own key code and does nothing.
TEST_F(ShapeKeysTest, KeypadDigitsDoNothing) {
  const word::Shape line = dropLine();
  const QString before = dumped();
  shapeDr& w = dropWindow();
  QTest::keyClick(&w, Qt::Key_4, Qt::KeypadModifier);
  QTest::keyClick(&w, Qt::Key_9, Qt::KeypadModifier);
  EXPECT_EQ(dumped(), before);
  // The same digit without the keypad flag turns the line, which shows that the window does
  // receive key events and that the unchanged dump above was not due to a lost one.
  QTest::keyClick(&w, Qt::Key_4);
  EXPECT_DOUBLE_EQ(line.rotation(), 90);
}

TEST_F(ShapeKeysTest, CommaWalksTheArrowheadsAndKActsOnTheEndUsedLast) {
  const word::Shape line = dropLine();
  // LastArrowEnd is static and outlives a single test, so it is reset to the state before any
  // arrowhead key.
  shapeDr::LastArrowEnd = 0;
  key(75);  // K before any arrowhead: the end arrowhead
  EXPECT_EQ(line.line().get(u"EndArrowheadWidth"_s).toInt(), 3);
  // The line starts at style 1, so six presses visit 2 to 6 and return to 1, while width and
  // length stay at 2.
  for (int style : {2, 3, 4, 5, 6, 1}) {
    key(188);
    EXPECT_EQ(line.line().get(u"BeginArrowheadStyle"_s).toInt(), style);
    EXPECT_EQ(line.line().get(u"BeginArrowheadWidth"_s).toInt(), 2);
    EXPECT_EQ(line.line().get(u"BeginArrowheadLength"_s).toInt(), 2);
  }
  EXPECT_EQ(shapeDr::LastArrowEnd, 1);
  // L acts on the beginning of the line, the end that comma used last: length 2 goes to 3, then
  // wraps to 1.
  key(76);
  key(76);
  EXPECT_EQ(line.line().get(u"BeginArrowheadLength"_s).toInt(), 1);
  key(190);
  EXPECT_EQ(shapeDr::LastArrowEnd, 2);
  EXPECT_EQ(line.line().get(u"EndArrowheadStyle"_s).toInt(), 2);
}

TEST_F(ShapeKeysTest, BCyclesTheZoomAndResizesThePreview) {
  shapeDr& w = dropWindow();
  w.Image1.setPicture(QImage(30, 20, QImage::Format_ARGB32));
  // The 30 by 20 picture is shown at 60 by 40, then 150 by 100, then 30 by 20 again.
  for (int z : {200, 500, 100}) {
    key(66);
    EXPECT_EQ(zoom(), z);
    EXPECT_EQ(w.size(), QSize(30 * z / 100, 20 * z / 100));
  }
  shared().WordApp.activeWindow().view().setZoom(75);
  key(66);
  EXPECT_EQ(zoom(), 75);
  // 30 * 75 / 100 is 22.5, cut to 22: the preview matches the zoom even where B leaves the zoom
  // alone.
  EXPECT_EQ(w.Image1.width(), 22);
}

// F copies the current shape and the copy becomes current, so a second F copies the copy.
TEST_F(ShapeKeysTest, FTwiceCopiesTheCopy) {
  // From 9, the line takes number 10 and the two copies 11 and 12.
  shared().ShapeCounter = 9;
  const word::Shape line = dropLine();
  key(70);
  const QString first = shapeDr::CurrentShapeName;
  EXPECT_TRUE(first.endsWith(u"Shapes-11"_s));
  // Moves the first copy away from the line, so that the equal left edges below prove the second
  // copy was made from the first.
  key(39);
  key(70);
  EXPECT_TRUE(shapeDr::CurrentShapeName.endsWith(u"Shapes-12"_s));
  EXPECT_EQ(document().shapes().count(), 3);
  EXPECT_DOUBLE_EQ(shape(shapeDr::CurrentShapeName).left(), shape(first).left());
  EXPECT_EQ(shared().ShapeCounter, 12);
}

// At the counter's end a copy would repeat a name: none is made.
TEST_F(ShapeKeysTest, FAtTheCounterEndMakesNoCopy) {
  dropLine();
  const QString current = shapeDr::CurrentShapeName;
  // Set after the drop, since the line itself needs a number.
  shared().ShapeCounter = std::numeric_limits<int>::max();
  key(70);
  EXPECT_EQ(document().shapes().count(), 1);
  EXPECT_EQ(shapeDr::CurrentShapeName, current);
}

TEST_F(ShapeKeysTest, GGroupsTheLastTwoAndFailsQuietlyWithFewer) {
  dropLine();
  const QString only = shapeDr::CurrentShapeName;
  // One shape is too few to group: the current shape stays and no message appears.
  key(71);
  EXPECT_EQ(shapeDr::CurrentShapeName, only);
  EXPECT_EQ(document().shapes().count(), 1);
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());
  click();
  // With a second line dropped, two shapes become one group, so the document counts 1 and the
  // group holds 2.
  key(71);
  EXPECT_EQ(document().shapes().count(), 1);
  EXPECT_EQ(shape(shapeDr::CurrentShapeName).groupItems().count(), 2);
}

TEST_F(ShapeKeysTest, EscDeletesAndLaterKeysFindNothing) {
  dropLine();
  key(27);
  EXPECT_EQ(document().shapes().count(), 0);
  // No shape is left to move or copy, and both keys must pass without a message.
  key(87);
  key(70);
  EXPECT_EQ(document().shapes().count(), 0);
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());
}

TEST_F(ShapeKeysTest, SpaceEndsTheDropWithoutTheCallerOrTheZoom) {
  // Loaded but hidden, so that find() below has a form to ask and a caller shown again would be
  // noticed.
  forms.registry().touch(u"frmYQW"_s)->Hide();
  shared().DropCallerName = u"frmYQW"_s;
  // Set away from 0, so that the reset at the end of the drop can be seen.
  shared().DropOffsetX = 2;
  shared().DropCurveMode = -1;
  shared().WordApp.activeWindow().view().setZoom(200);
  // Made current before the window is loaded; the same layout must be in force once the drop has
  // ended.
  desktop.keyboard.activate(0x04040404);
  dropWindow();
  key(32);
  settle();
  EXPECT_FALSE(forms.registry().isLoaded(u"shapeDr"_s));
  EXPECT_FALSE(forms.registry().isLoaded(u"fcs"_s));
  EXPECT_FALSE(forms.registry().find(u"frmYQW"_s)->isVisible());
  EXPECT_EQ(zoom(), 200);
  EXPECT_EQ(shared().DropOffsetX, 0);
  EXPECT_EQ(shared().DropCurveMode, 0);
  EXPECT_EQ(desktop.keyboard.current(), 0x04040404u);
}

TEST_F(ShapeKeysTest, TipKeysNTQ) {
  dropWindow().Show();
  ASSERT_TRUE(forms.registry().isLoaded(u"fcs"_s));
  key(78);  // N: hide, with a notice below the window
  settle();
  EXPECT_EQ(shared().TipsHidden, -1);
  EXPECT_FALSE(forms.registry().isLoaded(u"fcs"_s));
  auto* notice = forms.registry().find(u"YMPB"_s);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->Top(), dropWindow().Top() + dropWindow().Height());
  key(84);  // T: shown even though hidden, now opaque
  EXPECT_TRUE(forms.registry().isLoaded(u"fcs"_s));
  EXPECT_EQ(shared().TipsOpaque, -1);
  EXPECT_EQ(shared().TipsHidden, -1);
  // Closes the tips without touching TipsHidden, so the next N flips it from -1 to 0 and loads
  // them again.
  key(81);  // Q
  settle();
  EXPECT_FALSE(forms.registry().isLoaded(u"fcs"_s));
  EXPECT_EQ(shared().TipsHidden, -1);
  key(78);  // N again: shown, no second notice needed
  EXPECT_EQ(shared().TipsHidden, 0);
  EXPECT_TRUE(forms.registry().isLoaded(u"fcs"_s));
}

}  // namespace
}  // namespace drop
