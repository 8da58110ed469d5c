#include "rings/frm_yjjg1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "engine/qstring_printer.h"
#include "rings/ring_drawing_fixture.h"
#include "rings/ring_insertion.h"
#include "rings/rings_windows.h"
#include "rings/uc_hx1.h"
#include "rings/uc_hx2.h"
#include "shell/windows.h"

using namespace Qt::StringLiterals;

namespace rings {
namespace {

// The ring window on the shipped template, the word processor in this process.
class FrmYJjg1Test : public RingDrawingTest {
 protected:
  FrmYJjg1Test() {
    useShippedTemplate();
    engine::shared().CircleFlagHx1 = 0;
    defineRingsWindows(forms.registry());
  }

  frmYJjg1& window() {
    frmYJjg1* w = shell::touch<frmYJjg1>();
    EXPECT_NE(w, nullptr);
    return *w;
  }
  frmYJjg1& shown() {
    frmYJjg1& w = window();
    w.Show();
    QApplication::setActiveWindow(&w);
    return w;
  }
  ucHx1& carbon() { return *dynamic_cast<ucHx1*>(window().UCtr(1).control); }
  ucHx2& hetero() { return *dynamic_cast<ucHx2*>(window().UCtr(2).control); }
  static void press(controls::ucButtH& button, int mouse = 1) {
    Q_EMIT button.MouseDown(mouse, 0, 1, 1);
  }
  // The carbon ring chosen, `preset` loaded, stub k set with `text`.
  void carbonRing(int preset, int k = 0, const QString& text = {}) {
    frmYJjg1& w = shown();
    w.Option2.setValue(true);
    press(w.ucButtH2(preset));
    if (k) {
      QTest::mouseClick(&carbon().ucLabelHX(k), Qt::LeftButton);
      carbon().UserControl(k).Deltxt(text);
    }
  }
  QString dumped() const { return wordProcessor->dump(engine::shared().WordApp.activeDocument()); }
  int visibleEditor() {
    int shownNumber = 0;
    for (int n = 1; n <= 4; ++n)
      if (window().UCtr(n) && window().UCtr(n).control->isVisibleTo(&window())) {
        EXPECT_EQ(shownNumber, 0);
        shownNumber = n;
      }
    return shownNumber;
  }
};

TEST_F(FrmYJjg1Test, LoadsOnTopWithItsDefaults) {
  for (int i = 0; i < 4; ++i)
    engine::shared().WordApp.activeDocument().shapes().addShape(1, 0, 0, 10, 10);
  engine::shared().ShapeCounter = 0;
  frmYJjg1& w = window();
  EXPECT_EQ(engine::shared().ShapeCounter, 5);
  EXPECT_TRUE(desktop.windows.isTopMost(&w));
  EXPECT_EQ(w.Width(), 8835);
  EXPECT_EQ(w.Height(), 2565);
  EXPECT_TRUE(w.Option1.Value());
  EXPECT_EQ(visibleEditor(), 2);
  EXPECT_EQ(w.Combo1.Text(), u"10.5"_s);
  EXPECT_EQ(w.Combo2.Text(), u"Arial"_s);
  EXPECT_EQ(w.Check2.Value(), 1);
  EXPECT_EQ(w.Check1.Value(), 0);
  EXPECT_EQ(w.ucButtons_H13.Caption(), u"┏ "_s);
  EXPECT_EQ(w.ucButtons_H5.toolTip(), u"全部清空"_s);
  EXPECT_FALSE(w.Frame1.isVisibleTo(&w));
  EXPECT_FALSE(w.ucButtH2(10).Picture().isNone());
  EXPECT_FALSE(w.ucButtons_H5.Picture().isNone());
  EXPECT_FALSE(w.Image2.Picture().isNull());
  // All four editors are there, so "横放" can be chosen.
  EXPECT_TRUE(w.UCtr(3));
  EXPECT_TRUE(w.UCtr(4));
  EXPECT_TRUE(w.Check1.isEnabled());
}

TEST_F(FrmYJjg1Test, TheRingKindAndOrientationChooseTheEditor) {
  const struct {
    bool carbon, horizontal;
    int editor;
  } table[] = {{false, false, 2}, {false, true, 4}, {true, false, 1}, {true, true, 3}};
  for (const auto& c : table) EXPECT_EQ(shownEditorNumber(c.carbon, c.horizontal), c.editor);
  frmYJjg1& w = shown();
  w.Option2.setValue(true);
  EXPECT_EQ(visibleEditor(), 1);
  QTest::mouseClick(&w.Option1, Qt::LeftButton);
  EXPECT_EQ(visibleEditor(), 2);
}

// A preset goes to the shown editor alone; "全部清空" empties every editor.
TEST_F(FrmYJjg1Test, PresetsGoToTheShownEditorAndClearEmptiesAll) {
  frmYJjg1& w = shown();
  press(w.ucButtH2(3), 2);
  EXPECT_EQ(engine::shared().CircleFlagHx2, -1);
  EXPECT_EQ(engine::shared().CircleFlagHx1, 0);
  w.Option2.setValue(true);
  press(w.ucButtH2(2));
  EXPECT_EQ(carbon().ucLabelH(1).s(), 2);
  EXPECT_EQ(hetero().ucZH(1).s(), 1);
  carbon().UserControl(5).Deltxt(u"Cl"_s);
  hetero().ucTx(5).Deltxt(u"Br"_s);
  press(w.ucButtons_H5);
  EXPECT_EQ(carbon().ucLabelH(1).s(), 1);
  EXPECT_EQ(carbon().UserControl(5).txtS(), QString());
  EXPECT_EQ(hetero().ucTx(5).txtS(), QString());
  EXPECT_EQ(engine::shared().CircleFlagHx2, 0);
}

TEST_F(FrmYJjg1Test, ShrinkingTwiceGivesTheFullWindowBack) {
  frmYJjg1& w = shown();
  Q_EMIT w.ucButtons_H13.Click();
  // Whole pixels: within one of the twips asked for.
  EXPECT_NEAR(w.Width(), 560, 15);
  EXPECT_NEAR(w.Yjjg.Height(), 1350, 15);
  EXPECT_EQ(w.ucButtons_H13.Caption(), u"┛ "_s);
  EXPECT_EQ(w.ucButtons_H13.toolTip(), u"扩展面板"_s);
  Q_EMIT w.ucButtons_H13.Click();
  EXPECT_EQ(w.Width(), 8835);
  EXPECT_EQ(w.Height(), 2565);
  EXPECT_EQ(w.Yjjg.Width(), 8850);
  EXPECT_EQ(w.ucButtons_H13.Caption(), u"┏ "_s);
}

TEST_F(FrmYJjg1Test, TheHelpPanelTakesTheChoicesPlace) {
  frmYJjg1& w = shown();
  press(w.ucButtH1);
  EXPECT_TRUE(w.Frame1.isVisible());
  EXPECT_FALSE(w.Option1.isVisible());
  Q_EMIT w.Frame1.Click();
  EXPECT_FALSE(w.Frame1.isVisible());
  EXPECT_TRUE(w.Check1.isVisible());
}

// Hiding keeps the rings and choices; the double-click unloads, and a new window starts afresh.
TEST_F(FrmYJjg1Test, HidingKeepsAndUnloadingResets) {
  carbonRing(2, 4, u"OH"_s);
  frmYJjg1& w = window();
  press(w.ucButtons_H1);
  EXPECT_FALSE(w.isVisible());
  shown();
  EXPECT_EQ(visibleEditor(), 1);
  EXPECT_EQ(carbon().ucLabelH(1).s(), 2);
  EXPECT_EQ(carbon().UserControl(4).txtS(), u"OH"_s);
  QTest::mouseDClick(&window().Yjjg, Qt::LeftButton, {}, QPoint(300, 400));
  settle();
  EXPECT_EQ(shell::find<frmYJjg1>(), nullptr);
  shown();
  EXPECT_EQ(visibleEditor(), 2);
  EXPECT_EQ(carbon().ucLabelH(1).s(), 1);
  EXPECT_EQ(carbon().UserControl(4).txtS(), QString());
}

// Benzene with its circle and a methyl group, as one group in line where the caret stood, as
// the chain window sets its group: it covers no text. The circle is one of its shapes and keeps
// its name, every line is 0.5 pt, the labels take the chosen size and the anchor is gone.
TEST_F(FrmYJjg1Test, AGroupHoldsTheCircleAndEveryCountedShapeInLineAtTheCaret) {
  const word::Selection sel = engine::shared().WordApp.selection();
  sel.typeText(u"甲苯是"_s);
  sel.moveLeft(word::wdCharacter, 1);
  carbonRing(3, 1, u"CH3"_s);
  frmYJjg1& w = window();
  w.Check2.setValue(0);
  const int before = engine::shared().ShapeCounter;
  press(w.ucWord_YJjg);
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());
  EXPECT_EQ(engine::shared().ShapeCounter, before + 1 + 6 + 2);
  EXPECT_EQ(shapes().count(), 0);
  ASSERT_EQ(engine::shared().WordApp.activeDocument().inlineShapes().count(), 1);
  const QString text = dumped();
  const qsizetype drawing = text.indexOf(u"⟪"_s);
  EXPECT_GT(drawing, text.indexOf(u"甲苯"_s)) << text.toStdString();
  EXPECT_LT(drawing, text.indexOf(u"是"_s)) << text.toStdString();
  // The ring's group: the circle, six sides, the methyl group's stub and its label; a side and
  // the stub are glyphs grouped with their frames.
  EXPECT_EQ(text.count(u"[group"_s), 1 + 2) << text.toStdString();
  EXPECT_EQ(text.count(u"[line"_s), 5 + 2);
  EXPECT_EQ(text.count(u"[textbox"_s), 1);
  EXPECT_TRUE(text.contains(u"[shape \"ucYX2\""_s));
  EXPECT_FALSE(text.contains(u"0Y01"_s));
  EXPECT_FALSE(text.contains(u"电子式qtw"_s));
  EXPECT_EQ(engine::shared().ChemFontName, u"Arial"_s);
  EXPECT_TRUE(w.isVisible());
}

// Embedded: one picture in line where the caret stood, no floating shape left.
TEST_F(FrmYJjg1Test, EmbeddingGivesOneInlinePictureAtTheCaret) {
  const word::Selection sel = engine::shared().WordApp.selection();
  sel.typeText(u"苯酚是"_s);
  sel.moveLeft(word::wdCharacter, 1);
  carbonRing(2, 1, u"OH"_s);
  press(window().ucWord_YJjg);
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());
  EXPECT_EQ(shapes().count(), 0);
  ASSERT_EQ(engine::shared().WordApp.activeDocument().inlineShapes().count(), 1);
  const QString text = dumped();
  const qsizetype picture = text.indexOf(u"⟪"_s);
  EXPECT_GT(picture, text.indexOf(u"苯酚"_s)) << text.toStdString();
  EXPECT_LT(picture, text.indexOf(u"是"_s)) << text.toStdString();
}

// No bond: nothing is written and the window stays. One line alone is not grouped.
TEST_F(FrmYJjg1Test, NothingOrOneLineNeedsNoGroup) {
  carbonRing(1);
  for (int n = 1; n <= 6; ++n) QTest::mouseClick(&carbon().ucLabelH(n), Qt::RightButton);
  window().Check2.setValue(0);
  press(window().ucWord_YJjg);
  EXPECT_EQ(shapes().count(), 0);
  EXPECT_TRUE(window().isVisible());
  QTest::mouseClick(&carbon().ucLabelH(4), Qt::LeftButton);
  press(window().ucWord_YJjg);
  EXPECT_EQ(shapes().count(), 0);
  EXPECT_EQ(engine::shared().WordApp.activeDocument().inlineShapes().count(), 1);
  EXPECT_FALSE(dumped().contains(u"group"_s));
}

// A size that is no number writes nothing; "" and 0 stand for 10.
TEST_F(FrmYJjg1Test, TheLabelSizeIsANumber) {
  EXPECT_EQ(ringLabelSize(u""_s), 10.0f);
  EXPECT_EQ(ringLabelSize(u"0"_s), 10.0f);
  EXPECT_EQ(ringLabelSize(u" 12 "_s), 12.0f);
  EXPECT_EQ(ringLabelSize(u"10.5"_s), 10.5f);
  EXPECT_FALSE(ringLabelSize(u"大"_s));
  EXPECT_FALSE(ringLabelSize(u"-3"_s));
  carbonRing(1);
  window().Combo1.setText(u"十"_s);
  press(window().ucWord_YJjg);
  ASSERT_EQ(desktop.messageBoxes.shown.size(), 1u);
  EXPECT_EQ(desktop.messageBoxes.shown[0].title, u"Corvane"_s);
  EXPECT_EQ(shapes().count(), 0);
  EXPECT_EQ(engine::shared().WordApp.activeDocument().inlineShapes().count(), 0);
}

}  // namespace
}  // namespace rings
