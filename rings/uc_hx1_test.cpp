#include "rings/uc_hx1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "rings/carbon_skeletons.h"
#include "rings/ring_drawing_fixture.h"

using namespace Qt::StringLiterals;

namespace rings {
namespace {

class UcHx1Test : public RingDrawingTest {
 protected:
  UcHx1Test() {
    engine::shared().CircleFlagHx1 = 0;
    editor.show();
    QApplication::setActiveWindow(&editor);
  }

  static void press(QWidget& w, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(&w, button, {}, QPoint(w.width() / 2, w.height() / 2));
  }
  // Sides 1-6, then bar 31 and bar 32.
  std::array<int, 8> ring() {
    std::array<int, 8> orders{};
    for (int n = 1; n <= 6; ++n) orders[std::size_t(n - 1)] = editor.ucLabelH(n).s();
    orders[6] = editor.ucLabelHXJ3(31).s();
    orders[7] = editor.ucLabelHXJ3(32).s();
    return orders;
  }
  void expectInitialState() {
    EXPECT_EQ(ring(), (std::array<int, 8>{1, 1, 1, 1, 1, 1, 0, 0}));
    for (int k = 1; k <= 14; ++k) {
      EXPECT_EQ(editor.ucLabelHX(k).s(), 0) << k;
      EXPECT_EQ(editor.UserControl(k).Text1.Text(), QString()) << k;
      EXPECT_EQ(editor.UserControl(k).txtS(), QString()) << k;
    }
    EXPECT_FALSE(editor.ucYX1.isVisible());
    EXPECT_EQ(engine::shared().CircleFlagHx1, 0);
  }

  ucHx1 editor;
};

TEST_F(UcHx1Test, StartsAsAPlainSingleRingWithItsChildrenInPlace) {
  expectInitialState();
  EXPECT_EQ(editor.Width(), 1830);
  EXPECT_EQ(editor.Height(), 1605);
  EXPECT_EQ(editor.UserControl(14).objectName(), u"UserControl44"_s);
  EXPECT_EQ(editor.ucLabelHX(6).variant().name, u"ucLabelHXJ2"_s);
  EXPECT_EQ(editor.ucLabelH(5).variant().name, u"ucLabelHXJ4"_s);
  EXPECT_EQ(editor.circleEntry(), u"ucYX2"_s);
  // Tab walks the cells in their own order: after 34 comes 36, and 35 near the end.
  editor.UserControl(4).Text1.setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), &editor.UserControl(6).Text1);
}

// Every skeleton sets all six sides, both bars and the circle; stubs and texts stay.
TEST_F(UcHx1Test, PresetsSetSidesBarsAndCircleOnly) {
  press(editor.ucLabelHX(1));
  editor.UserControl(1).Deltxt(u"CH3"_s);
  const int table[11][9] = {
      {1, 0, 0, 1, 0, 0, 1, 1, 0}, {1, 1, 1, 1, 1, 1, 0, 0, 0}, {2, 1, 2, 1, 2, 1, 0, 0, 0},
      {1, 1, 1, 1, 1, 1, 0, 0, 1}, {2, 1, 1, 2, 1, 1, 0, 0, 0}, {1, 1, 2, 1, 1, 2, 0, 0, 0},
      {1, 1, 1, 1, 0, 0, 0, 1, 0}, {1, 0, 0, 1, 1, 1, 1, 0, 0}, {2, 0, 0, 2, 1, 1, 1, 0, 0},
      {2, 1, 1, 2, 0, 0, 0, 1, 0}, {1, 2, 0, 0, 0, 2, 0, 0, 0},
  };
  // Each after the one that differs most from it, so that every value is really set.
  for (int i : {3, 10, 0, 1, 2, 6, 7, 8, 9, 4, 5}) {
    SCOPED_TRACE(i);
    editor.preset(i);
    for (int n = 0; n < 8; ++n) EXPECT_EQ(ring()[std::size_t(n)], table[i][n]) << n;
    EXPECT_EQ(editor.ucYX1.isVisibleTo(&editor), table[i][8] == 1);
    EXPECT_EQ(engine::shared().CircleFlagHx1, table[i][8] == 1 ? -1 : 0);
    EXPECT_EQ(editor.ucLabelHX(1).s(), 1);
    EXPECT_EQ(editor.UserControl(1).txtS(), u"CH3"_s);
  }
  // The named sequences: the circle after Kekulé, bars cleared after the four-membered ring,
  // the chain after cyclohexane.
  editor.preset(2);
  editor.preset(3);
  EXPECT_TRUE(editor.circleRequested());
  editor.preset(0);
  editor.preset(1);
  EXPECT_EQ(ring()[6] + ring()[7], 0);
  editor.preset(10);
  EXPECT_EQ(ring(), (std::array<int, 8>{1, 2, 0, 0, 0, 2, 0, 0}));
  editor.preset(11);
  editor.preset(-1);
  EXPECT_EQ(ring(), (std::array<int, 8>{1, 2, 0, 0, 0, 2, 0, 0}));
  EXPECT_EQ(kCarbonSkeletons.size(), 11u);
}

// Cletxt resets the bonds and keeps the texts; celTxt, the window's clear, empties them too.
TEST_F(UcHx1Test, CletxtKeepsTextsAndCelTxtEmptiesThem) {
  editor.preset(3);
  press(editor.ucLabelHXJ3(31));
  for (int k = 1; k <= 14; ++k) {
    press(editor.ucLabelHX(k));
    editor.UserControl(k).Deltxt(QStringLiteral("R%1").arg(k));
  }
  editor.Cletxt();
  EXPECT_EQ(ring(), (std::array<int, 8>{1, 1, 1, 1, 1, 1, 0, 0}));
  EXPECT_FALSE(editor.ucYX1.isVisible());
  EXPECT_EQ(engine::shared().CircleFlagHx1, 0);
  for (int k = 1; k <= 14; ++k) {
    EXPECT_EQ(editor.ucLabelHX(k).s(), 0);
    EXPECT_EQ(editor.UserControl(k).txtS(), QStringLiteral("R%1").arg(k));
  }
  editor.preset(3);
  editor.clear();
  expectInitialState();
}

// A press on a ring side, with any button, hides the circle; one on a bar does not. A press on
// a stub, even the right button's, puts the caret into its cell and keeps the text.
TEST_F(UcHx1Test, ClicksOnSidesBarsAndStubs) {
  editor.preset(3);
  press(editor.ucLabelHXJ3(32));
  EXPECT_TRUE(editor.ucYX1.isVisible());
  EXPECT_EQ(editor.ucLabelHXJ3(32).s(), 1);
  press(editor.ucLabelH(4), Qt::MiddleButton);
  EXPECT_EQ(editor.ucLabelH(4).s(), 1);
  EXPECT_FALSE(editor.ucYX1.isVisible());
  EXPECT_EQ(engine::shared().CircleFlagHx1, 0);

  editor.UserControl(9).Deltxt(u"OH"_s);
  press(editor.ucLabelHX(9));
  press(editor.ucLabelHX(9), Qt::RightButton);
  EXPECT_EQ(editor.ucLabelHX(9).s(), 0);
  EXPECT_EQ(QApplication::focusWidget(), &editor.UserControl(9).Text1);
  EXPECT_EQ(editor.UserControl(9).txtS(), u"OH"_s);
}

// The ring stays through hiding, showing and a new size: only creation starts it afresh.
TEST_F(UcHx1Test, HidingAndResizingKeepTheRing) {
  editor.preset(2);
  editor.UserControl(3).Deltxt(u"NO2"_s);
  editor.hide();
  editor.resize(editor.width() + 30, editor.height() + 10);
  editor.show();
  EXPECT_EQ(ring(), (std::array<int, 8>{2, 1, 2, 1, 2, 1, 0, 0}));
  EXPECT_EQ(editor.UserControl(3).txtS(), u"NO2"_s);
}

}  // namespace
}  // namespace rings
