/*
 * Checks the horizontal ring editor through real mouse presses and typed keys, without writing to
 * a document. The fixture builds one layout per run from the test parameter, so each parameterized
 * test covers the carbon and the hetero ring alike. The circle flag lives in shared state that
 * outlasts an editor, so it is reset before an editor is built and compared with the visible
 * circle afterwards. A last test, for the hetero layout alone, covers its atom cells and the
 * snapshot the writer reads.
 */
#include "rings/uc_hx34.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <memory>

#include "rings/ring_drawing_fixture.h"

using namespace Qt::StringLiterals;

namespace rings {
namespace {

// Both layouts of the horizontal ring editor, each on its own and shown.
class HorizontalRingTest : public RingDrawingTest, public testing::WithParamInterface<bool> {
 protected:
  // GetParam already works in a fixture's constructor, so the layout can be chosen here. The
  // window is made active because the focus checks need an active window.
  HorizontalRingTest() {
    engine::shared().CircleFlagHx3 = 0;
    engine::shared().CircleFlagHx4 = 0;
    if (hetero()) {
      editor = std::make_unique<ucHx4>();
    } else {
      editor = std::make_unique<ucHx3>();
    }
    editor->show();
    QApplication::setActiveWindow(editor.get());
  }

  bool hetero() const { return GetParam(); }
  int flag() const {
    return hetero() ? engine::shared().CircleFlagHx4 : engine::shared().CircleFlagHx3;
  }
  // Clicks the middle of the widget. On a bond the left button raises the order by one, the right
  // button clears it and the middle one leaves it.
  static void press(QWidget& w, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(&w, button, {}, QPoint(w.width() / 2, w.height() / 2));
  }
  int order(int n) { return editor->ucLH(n).s(); }

  std::unique_ptr<HorizontalRing> editor;
};

// Bool() yields false and then true, so the carbon ring runs first; the names keep the two apart
// in the results.
INSTANTIATE_TEST_SUITE_P(Layouts, HorizontalRingTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "ucHx4" : "ucHx3"; });

TEST_P(HorizontalRingTest, StartsAsAPlainSingleRing) {
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(order(n), 1);
  for (int n : {7, 8}) EXPECT_EQ(order(n), 0);
  for (int n = 1; n <= 14; ++n) {
    EXPECT_EQ(editor->ucLHZ(n).s(), 0);
    EXPECT_EQ(editor->ucLHZx(n).Text1.Text(), QString());
  }
  EXPECT_FALSE(editor->ucYX1.isVisible());
  EXPECT_EQ(flag(), 0);
  EXPECT_EQ(editor->ucLHZx(13).objectName(), u"ucLHZx13"_s);
  // The carbon ring's frame reaches above the editor; the hetero ring's lies right of its
  // ring-position cells.
  EXPECT_EQ(editor->Frame1.Top(), hetero() ? 15 : -90);
  EXPECT_EQ(editor->Frame1.Left(), hetero() ? 870 : 0);
  EXPECT_EQ(editor->circleEntry(), hetero() ? u"ucYX1"_s : u"ucYX3"_s);
  // Set WORDHOST_SCREENSHOT_DIR to look at the editor, with a ring set up in it.
  if (const QString dir = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR"); !dir.isEmpty()) {
    editor->preset(3);
    press(editor->ucLHZ(6));
    editor->ucLHZx(6).Deltxt(u"CH3"_s);
    // Two presses take the bond from none to double.
    press(editor->ucLHZ(10), Qt::LeftButton);
    press(editor->ucLHZ(10), Qt::LeftButton);
    editor->ucLHZx(10).Deltxt(u"O"_s);
    editor->grab().save(QDir(dir).filePath(hetero() ? u"ucHx4.png"_s : u"ucHx3.png"_s));
  }
}

TEST_P(HorizontalRingTest, PresetsSetRingBondsAndCircleAndKeepTheRest) {
  // Columns 1 to 8 are the ring bonds, the ninth the circle. The table is written out again rather
  // than shared with the editor, so that a slip in the editor's own table shows.
  const int table[11][9] = {
      {1, 0, 0, 1, 0, 0, 1, 1, 0}, {1, 1, 1, 1, 1, 1, 0, 0, 0}, {2, 1, 2, 1, 2, 1, 0, 0, 0},
      {1, 1, 1, 1, 1, 1, 0, 0, 1}, {2, 1, 1, 2, 1, 1, 0, 0, 0}, {1, 1, 2, 1, 1, 2, 0, 0, 0},
      {1, 1, 1, 1, 0, 0, 1, 0, 0}, {1, 0, 0, 1, 1, 1, 0, 1, 0}, {2, 0, 0, 2, 1, 1, 0, 1, 0},
      {2, 1, 1, 2, 0, 0, 1, 0, 0}, {1, 2, 0, 0, 0, 2, 0, 0, 0},
  };
  press(editor->ucLHZ(6));
  editor->ucLHZx(6).Deltxt(u"OH"_s);
  if (hetero()) static_cast<ucHx4&>(*editor).HC(1).Deltxt(u"N"_s);
  // Two presses raise the side from single through double to triple, an order no skeleton holds,
  // so the first preset must overwrite it.
  for (int i = 0; i < 2; ++i) press(editor->ucLH(3));  // a triple bond the user set
  ASSERT_EQ(order(3), 3);
  for (int i = 0; i < 11; ++i) {
    SCOPED_TRACE(i);
    editor->preset(i);
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(order(n), table[i][n - 1]) << n;
    EXPECT_EQ(editor->ucYX1.isVisible(), table[i][8] == 1);
    EXPECT_EQ(editor->circleRequested(), table[i][8] == 1);
    // The flag is -1 with the circle and 0 without, hence the minus sign.
    EXPECT_EQ(flag(), -table[i][8]);
    EXPECT_EQ(editor->ucLHZ(6).s(), 1);
    EXPECT_EQ(editor->ucLHZx(6).txtS(), u"OH"_s);
    if (hetero()) {
      EXPECT_EQ(static_cast<ucHx4&>(*editor).HC(1).txtS(), u"N"_s);
    }
  }
  editor->preset(11);  // no such skeleton
  // Skeleton 10, loaded last, has a double bond 2; the refused index must leave it standing.
  EXPECT_EQ(order(2), 2);
}

// Whatever a press does to a side (raise, clear, or nothing for the middle button), the circle
// goes; a bar press changes only the bar.
TEST_P(HorizontalRingTest, SidePressesDropTheCircleAndBarPressesKeepIt) {
  const struct {
    int bond;
    Qt::MouseButton button;
    int order;
    bool circle;
  } cases[] = {
      {2, Qt::LeftButton, 2, false},   {5, Qt::RightButton, 0, false},
      {6, Qt::MiddleButton, 1, false}, {7, Qt::LeftButton, 1, true},
      {8, Qt::RightButton, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bond);
    // Loaded afresh for each case: it brings the circle back and sets the sides to 1 and the bars
    // to 0, the orders the presses start from.
    editor->preset(3);
    press(editor->ucLH(c.bond), c.button);
    EXPECT_EQ(order(c.bond), c.order);
    EXPECT_EQ(editor->ucYX1.isVisible(), c.circle);
    EXPECT_EQ(flag(), c.circle ? -1 : 0);
  }
}

TEST_P(HorizontalRingTest, SubstituentPressFocusesItsCellAlsoWhenItClearsTheBond) {
  // Gives bond 9 an order, so that the right press in the loop has something to clear. Bond 1 is
  // pressed in between and takes the focus away, so cell 9 has to win it back.
  press(editor->ucLHZ(9));
  for (const auto& [n, button] : {std::pair{1, Qt::LeftButton}, std::pair{9, Qt::RightButton},
                                  std::pair{14, Qt::LeftButton}}) {
    press(editor->ucLHZ(n), button);
    EXPECT_TRUE(editor->ucLHZx(n).Text1.hasFocus()) << n;
  }
  EXPECT_EQ(editor->ucLHZ(9).s(), 0);
}

TEST_P(HorizontalRingTest, ClearRestoresTheStartAndResizingKeepsTheRing) {
  editor->preset(3);
  press(editor->ucLHZ(7));
  editor->ucLHZx(7).Deltxt(u"CH3"_s);
  // Neither resizing nor hiding and showing may reset the ring; only a call to clear does.
  editor->resize(editor->width() + 40, editor->height() + 20);
  editor->hide();
  editor->show();
  EXPECT_EQ(editor->ucLHZ(7).s(), 1);
  EXPECT_EQ(flag(), -1);
  editor->hide();  // the ring window clears the editor it does not show as well
  editor->clear();
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(order(n), 1);
  EXPECT_EQ(editor->ucLHZ(7).s(), 0);
  EXPECT_EQ(editor->ucLHZx(7).Text1.Text(), QString());
  // The editor is hidden here, so isVisible would be false whatever clear did; isVisibleTo asks
  // about the circle's own state.
  EXPECT_FALSE(editor->ucYX1.isVisibleTo(editor.get()));
  EXPECT_EQ(flag(), 0);
}

TEST(UcHx4Test, RingPositionCellsTakeOneCharacterAndAreExposed) {
  engine::shared().CircleFlagHx4 = 0;
  ucHx4 editor;
  editor.show();
  QApplication::setActiveWindow(&editor);
  EXPECT_EQ(editor.Frame2.Caption(), u"环中C位"_s);
  EXPECT_EQ(editor.Label(6).Caption(), u"6"_s);
  editor.HC(3).setFocus();
  // The limit of one character keeps the "N" and drops the "O".
  QTest::keyClicks(&editor.HC(3).Text1, u"NO"_s);
  EXPECT_EQ(editor.HC(3).txtS(), u"N"_s);
  editor.clear();
  EXPECT_EQ(editor.HC(3).txtS(), QString());
  // Typed after clear, to show that the limit still holds once the cell was emptied.
  QTest::keyClicks(&editor.HC(3).Text1, u"SO"_s);
  editor.ucLHZx(2).Deltxt(u"COOH"_s);
  QTest::mouseClick(&editor.ucLHZ(2), Qt::LeftButton);
  // The side starts single, so one press makes it double.
  QTest::mouseClick(&editor.ucLH(1), Qt::LeftButton);
  // The snapshot counts from 0: atom cell 3 is atoms[2], substituent 2 is index 1 and the top side
  // is sides[0].
  const HorizontalRingState s = editor.state();
  EXPECT_EQ(s.atoms[2], u"S"_s);
  EXPECT_EQ(s.texts[1], u"COOH"_s);  // the substituent cells have no limit
  EXPECT_EQ(s.substituents[1], 1);
  EXPECT_EQ(s.sides[0], 2);
}

}  // namespace
}  // namespace rings
