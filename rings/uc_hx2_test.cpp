#include "rings/uc_hx2.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QTest>

#include "rings/ring_drawing_fixture.h"

using namespace Qt::StringLiterals;

namespace rings {
namespace {

// The upright ring's entries: each side and bar at a place of its own, so that the recorded
// sides can be told apart.
const char16_t kEditorFixture[] =
    uR"(
entry 电子式qtw
textbox 电子式qtw 0 0 10 11 noline nofill size=10.5 "X"
entry xhc1
line xhc1 10 20 22 13
entry xhc2
line xhc2 22 13 34 20
entry xhc3
line xhc3 34 20 34 34
entry xhc4
line xhc4 34 34 22 41
entry xhc5
line xhc5 22 41 10 34
entry xhc6
line xhc6 10 34 10 20
entry xhc7
line xhc7 12 21 32 21
entry xhc8
line xhc8 12 33 32 33
entry yH001
line yH001 22 0 22 12
entry yH004
line yH004 0 27 12 27
entry HuansN
textbox HuansN 0 0 8 12 size=10.5 "N"
)";

class UcHx2Test : public RingDrawingTest {
 protected:
  UcHx2Test() {
    useTemplate(QString::fromUtf16(kEditorFixture));
    editor.show();
    QApplication::setActiveWindow(&editor);
  }

  static void press(QWidget& w, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(&w, button, {}, QPoint(w.width() / 2, w.height() / 2));
  }
  QStringList prompts() const {
    QStringList all;
    for (const auto& box : desktop.messageBoxes.shown) all << box.prompt;
    return all;
  }
  int orders(int n) { return editor.ucZH(n).s(); }

  ucHx2 editor;
};

TEST_F(UcHx2Test, StartsAsAPlainSingleRing) {
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(orders(n), 1);
  for (int n = 1; n <= 16; ++n) EXPECT_EQ(editor.ucZ(n).s(), 0);
  for (int n = 1; n <= 14; ++n) EXPECT_EQ(editor.ucTx(n).Text1.Text(), QString());
  EXPECT_FALSE(editor.ucYX1.isVisible());
  EXPECT_EQ(engine::shared().CircleFlagHx2, 0);
  EXPECT_EQ(editor.Width(), 2715);
  EXPECT_EQ(editor.Frame2.Caption(), u"环中C位"_s);
  EXPECT_EQ(editor.ucTx(10).objectName(), u"ucTx110"_s);
}

TEST_F(UcHx2Test, PresetsSetSidesBarsAndCircleAndKeepSubstituents) {
  const int table[11][9] = {
      {1, 0, 0, 1, 0, 0, 1, 1, 0}, {1, 1, 1, 1, 1, 1, 0, 0, 0}, {2, 1, 2, 1, 2, 1, 0, 0, 0},
      {1, 1, 1, 1, 1, 1, 0, 0, 1}, {2, 1, 1, 2, 1, 1, 0, 0, 0}, {1, 1, 2, 1, 1, 2, 0, 0, 0},
      {1, 1, 1, 1, 0, 0, 0, 1, 0}, {1, 0, 0, 1, 1, 1, 1, 0, 0}, {2, 0, 0, 2, 1, 1, 1, 0, 0},
      {2, 1, 1, 2, 0, 0, 0, 1, 0}, {1, 2, 0, 0, 0, 2, 0, 0, 0},
  };
  press(editor.ucZ(4));
  editor.ucTx(4).Deltxt(u"OH"_s);
  editor.HC(1).Deltxt(u"N"_s);
  for (int i = 0; i < 11; ++i) {
    SCOPED_TRACE(i);
    editor.preset(i);
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(orders(n), table[i][n - 1]);
    EXPECT_EQ(editor.ucZ(15).s(), table[i][6]);
    EXPECT_EQ(editor.ucZ(16).s(), table[i][7]);
    EXPECT_EQ(editor.ucYX1.isVisible(), table[i][8] == 1);
    EXPECT_EQ(editor.circleRequested(), table[i][8] == 1);
    EXPECT_EQ(engine::shared().CircleFlagHx2, -table[i][8]);
    EXPECT_EQ(editor.ucZ(4).s(), 1);
    EXPECT_EQ(editor.ucTx(4).txtS(), u"OH"_s);
    EXPECT_EQ(editor.HC(1).txtS(), u"N"_s);
  }
  editor.preset(11);  // no such skeleton
  EXPECT_EQ(orders(2), 2);
}

TEST_F(UcHx2Test, AnyPressOnASideHidesTheCircleButBarsAndSubstituentsDoNot) {
  editor.preset(3);
  press(editor.ucZ(15));
  press(editor.ucZ(1));
  EXPECT_TRUE(editor.circleRequested());
  for (int i = 0; i < 3; ++i) press(editor.ucZH(2));  // back to single
  EXPECT_EQ(orders(2), 1);
  EXPECT_FALSE(editor.ucYX1.isVisible());
  EXPECT_FALSE(editor.circleRequested());
  editor.preset(3);
  press(editor.ucZH(5), Qt::RightButton);
  EXPECT_EQ(orders(5), 0);
  EXPECT_EQ(engine::shared().CircleFlagHx2, 0);
}

TEST_F(UcHx2Test, SubstituentPressFocusesItsCell) {
  for (int k : {1, 9, 14}) {
    press(editor.ucZ(k), k == 9 ? Qt::RightButton : Qt::LeftButton);
    EXPECT_TRUE(editor.ucTx(k).Text1.hasFocus()) << k;
  }
}

// A substituent typed into its narrow cell shows whole from its first letter: a long text is
// drawn smaller, a short one at the cell's own size.
TEST_F(UcHx2Test, SubstituentCellShowsItsTextWhole) {
  chains::ucTx1& cell = editor.ucTx(1);
  cell.show();
  const auto fits = [&cell] {
    const QFontMetricsF metrics(cell.Text1.font());
    return metrics.horizontalAdvance(cell.Text1.text()) <= cell.Text1.contentsRect().width() - 4;
  };
  for (const QString& text : {u"CH3"_s, u"NO2"_s, u"NH2"_s}) {
    cell.Deltxt({});
    QTest::keyClicks(&cell.Text1, text);
    EXPECT_EQ(cell.txtS(), text);
    EXPECT_TRUE(fits()) << text.toStdString() << " at " << cell.Text1.font().pointSizeF();
    EXPECT_LT(cell.Text1.font().pointSizeF(), 10.5);
  }
  cell.Deltxt(u"C"_s);
  EXPECT_DOUBLE_EQ(cell.Text1.font().pointSizeF(), 10.5);
  EXPECT_TRUE(fits());
}

TEST_F(UcHx2Test, ClearEmptiesEverythingAndKeepsTheOneCharacterLimit) {
  editor.preset(2);
  editor.preset(3);
  press(editor.ucZ(7));
  editor.ucTx(7).Deltxt(u"CH3"_s);
  editor.clear();
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(orders(n), 1);
  EXPECT_EQ(editor.ucZ(7).s(), 0);
  EXPECT_EQ(editor.ucTx(7).Text1.Text(), QString());
  EXPECT_FALSE(editor.circleRequested());
  editor.HC(3).setFocus();
  QTest::keyClicks(&editor.HC(3).Text1, u"NO"_s);
  EXPECT_EQ(editor.HC(3).txtS().size(), 1);
}

TEST_F(UcHx2Test, InitialRingWritesTheSixSidesFromTheirEntries) {
  editor.ucTx(3).Deltxt(u"OH"_s);  // its bond has order 0: not written
  editor.write();
  EXPECT_EQ(engine::shared().ShapeCounter, 11);
  EXPECT_EQ(shapes().count(), 6);
  for (int n = 1; n <= 6; ++n) {
    EXPECT_TRUE(editor.side(n).drawn);
    EXPECT_FALSE(has(u"xhc%1"_s.arg(n)));
  }
  // Side 1 (left) comes from "xhc6", side 2 (upper left) from "xhc1".
  EXPECT_EQ(editor.side(1).left, shape(shapes().item(1).name()).left());
  EXPECT_EQ(editor.side(2).top, engine::WholePoints(shapes().item(2).top()));
  EXPECT_TRUE(prompts().isEmpty());
}

TEST_F(UcHx2Test, SubstituentsAtomsAndLabelsFollowTheSides) {
  editor.preset(7);      // five-membered, point down: sides 2 and 3 absent
  press(editor.ucZ(1));  // on position 1, whose both sides are absent: not drawn
  editor.ucTx(1).Deltxt(u"X"_s);
  press(editor.ucZ(12));  // horizontal, left of position 6
  editor.ucTx(12).Deltxt(u"HO"_s);
  editor.HC(1).Deltxt(u"N"_s);  // position 1: both sides absent
  editor.HC(6).Deltxt(u"N"_s);  // position 6: from side 1
  editor.write();
  // Sides 1, 4, 5, 6 and the upper bar, the substituent's glyph and label, one atom.
  EXPECT_EQ(engine::shared().ShapeCounter, 5 + 5 + 2 + 1);
  EXPECT_EQ(shapes().count(), 8);
  // The atom's 8 by 12 pt box, in the labels' 10 pt, centred where the table puts the entry's.
  const word::Shape atom = shapes().item(8);
  EXPECT_NEAR(atom.left() + atom.width() / 2, editor.side(1).left - 3.65 + 4, 0.01);
  EXPECT_NEAR(atom.top() + atom.height() / 2, editor.side(1).top - 5.47 + 6, 0.01);
  const word::Shape glyph = shapes().item(6);
  EXPECT_FLOAT_EQ(float(glyph.left()), float(editor.side(1).left - 7.61));
  // Left half: the label ends 3 pt left of its anchor.
  const word::Shape label = shapes().item(7);
  const int anchor = engine::WholePoints(glyph.left() + 2.8);
  EXPECT_EQ(label.left(), anchor - 3 - engine::WholePoints(label.width()));
}

// A side drawn at Left 0 is still a side: the atom is placed from it.
TEST_F(UcHx2Test, AtomTakesADrawnSideEvenAtLeftZero) {
  useTemplate(QString::fromUtf16(kEditorFixture)
                  .replace(u"line xhc6 10 34 10 20"_s, u"line xhc6 0 34 0 20"_s));
  editor.HC(6).Deltxt(u"N"_s);
  editor.write();
  ASSERT_EQ(editor.side(1).left, 0);
  const word::Shape atom = shapes().item(7);
  EXPECT_NEAR(atom.left() + atom.width() / 2, -3.65 + 4, 0.01);
  EXPECT_NEAR(atom.top() + atom.height() / 2, editor.side(1).top - 5.47 + 6, 0.01);
}

TEST_F(UcHx2Test, MissingEntryMidWriteWarnsOnceAndCountsOnlyNamedShapes) {
  useTemplate(QString::fromUtf16(kEditorFixture).replace(u"entry xhc4"_s, u"entry xhc4x"_s));
  editor.write();  // side 5 takes "xhc4"
  ASSERT_EQ(prompts().size(), 1);
  EXPECT_TRUE(prompts()[0].contains(u"环边 5"_s)) << prompts()[0].toStdString();
  EXPECT_EQ(desktop.messageBoxes.shown[0].title, u"Corvane"_s);
  EXPECT_EQ(shapes().count(), 4);
  EXPECT_EQ(engine::shared().ShapeCounter, 5 + 4);
}

}  // namespace
}  // namespace rings
