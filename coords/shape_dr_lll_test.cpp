/*
 * Drives the coordinate window through its own signals and checks the legend, the stored settings
 * and the shapes that reach the document. The fixture registers the window, and window() fetches
 * it by type; helpers emit the mouse and key signals a user would cause. Setting a box's text is
 * not enough to redraw the legend, so tests that need a redraw follow it with keyUp, and one
 * leaves it out on purpose. The later tests press the insert button and inspect the finished
 * drawing, the message boxes and whether the window is still loaded.
 */
#include "coords/shape_dr_lll.h"

#include <QTimer>

#include "coords/coords_fixture.h"
#include "coords/coords_windows.h"
#include "engine/qstring_printer.h"
#include "platform/word/base/constants.h"

using namespace Qt::StringLiterals;

namespace coords {
namespace {

class ShapeDrLLLTest : public CoordsTest {
 protected:
  // Registration must come before the first window() call, which looks the form up through the
  // registry.
  ShapeDrLLLTest() { defineCoordsWindows(forms.registry()); }

  shapeDrLLL& window() {
    shapeDrLLL* w = shell::touch<shapeDrLLL>();
    EXPECT_NE(w, nullptr);
    return *w;
  }
  // Emits the signal directly with button 1, the left one, so neither a visible window nor a real
  // pointer is needed.
  void press(controls::ucButtH& button) { Q_EMIT button.MouseDown(1, 0, 0, 0); }
  void keyUp(forms::TextBox& box) {
    // The signal takes the key by reference, so a variable is needed even though its value is not
    // used afterwards.
    int key = 0;
    Q_EMIT box.KeyUp(key, 0);
  }
  QStringList prompts() const {
    QStringList all;
    for (const auto& box : desktop.messageBoxes.shown) all << box.prompt;
    return all;
  }
  QStringList comboItems(const forms::ComboBox& combo) {
    QStringList items;
    for (int i = 0; i < combo.ListCount(); ++i) items << combo.List(i);
    return items;
  }
};

// What the starting row yields: no negative ticks, step 1, ten positive ones.
const QStringList kOneToTen = {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s,
                               u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s};

TEST_F(ShapeDrLLLTest, LoadingFillsBothListsAndTheLegend) {
  shapeDrLLL& w = window();
  EXPECT_EQ(comboItems(w.Combo1), kOneToTen);
  EXPECT_EQ(comboItems(w.Combo2), kOneToTen);
  // mid(1) skips the unused entry 0.
  EXPECT_EQ(w.XTickValues.mid(1), kOneToTen);
  EXPECT_EQ(w.zuTx14.Text(), u"1"_s);
  EXPECT_EQ(w.zuTx24.Text(), u"1"_s);
  EXPECT_EQ(w.LabelFontSize, 9);
  EXPECT_EQ(w.LabelFontName, u"宋体"_s);
  // The axis starts at 315 and the default spacing of 1.5 is 225 twips, so tick 10 is at 315 + 10
  // * 225 = 2565.
  EXPECT_EQ(w.x1(10).Left(), 2565 - kXTextOffset);
  EXPECT_TRUE(w.x1(10).Visible());
  EXPECT_EQ(w.y1(10).Caption(), u"10"_s);
  EXPECT_TRUE(w.y1(10).Visible());
  EXPECT_EQ(w.Check1.Value(), 0);
  EXPECT_EQ(w.XArrowStyle, 2);
  EXPECT_EQ(w.XArrowLength, 2);
  EXPECT_EQ(w.CurrentVertex, 2);
}

TEST_F(ShapeDrLLLTest, LabelSettingsReachTheLegendAndTheValues) {
  shapeDrLLL& w = window();
  w.Combo3.setListIndex(0);  // 五号
  EXPECT_EQ(w.LabelFontSize, 10);
  EXPECT_DOUBLE_EQ(w.x1(3).FontSize(), 10);
  // Axis names are three points larger than the numbers: 10 + 3.
  EXPECT_DOUBLE_EQ(w.LxTx.FontSize(), 13);
  w.Combo4.setListIndex(0);
  EXPECT_EQ(w.LabelFontName, u"Times New Roman"_s);
  w.Combo5.setListIndex(2);
  EXPECT_EQ(w.PrecisionFormat, u"0.00"_s);
  EXPECT_EQ(w.XTickValues[3], u"3.00"_s);
  EXPECT_EQ(w.y1(10).Caption(), u"10.00"_s);
  // Changing the precision puts the first entry, reformatted, back in the box.
  EXPECT_EQ(w.Combo2.Text(), u"1.00"_s);
  w.Combo6.setListIndex(0);
  w.Combo7.setListIndex(2);
  EXPECT_EQ(std::make_pair(w.XArrowLength, w.YArrowLength), std::make_pair(0, 0));
  EXPECT_EQ(std::make_pair(w.XArrowWidth, w.YArrowWidth), std::make_pair(2, 2));
}

TEST_F(ShapeDrLLLTest, ThePickerServesOneAxisOrBoth) {
  shapeDrLLL& w = window();
  Q_EMIT w.Image3.Click();
  EXPECT_TRUE(w.Frame8.Visible());
  // A second click on the same arrow closes the picker without choosing.
  Q_EMIT w.Image3.Click();
  EXPECT_FALSE(w.Frame8.Visible());
  Q_EMIT w.Image3.Click();
  Q_EMIT w.JianTouL(4).Click();
  // Picture 4 is style 5, and the Y axis keeps its starting style 2.
  EXPECT_EQ(std::make_pair(w.XArrowStyle, w.YArrowStyle), std::make_pair(5, 2));
  EXPECT_FALSE(w.Frame8.Visible());
  Q_EMIT w.Image4.Click();
  Q_EMIT w.JianTouL(0).Click();
  EXPECT_EQ(std::make_pair(w.XArrowStyle, w.YArrowStyle), std::make_pair(5, 1));
  Q_EMIT w.Image2.Click();
  // The picker for both axes opens in another place than the one for a single axis.
  EXPECT_EQ(w.Frame8.Left(), 10170);
  Q_EMIT w.JianTouL(3).Click();
  EXPECT_EQ(std::make_pair(w.XArrowStyle, w.YArrowStyle), std::make_pair(4, 4));
  EXPECT_EQ(w.Image3.Picture(), w.JianTouL(3).Picture());
  EXPECT_EQ(w.Image4.Picture(), w.JianTouL(3).Picture());
}

TEST_F(ShapeDrLLLTest, TypeButtonsSetTheRowsAndTheArrowheads) {
  shapeDrLLL& w = window();
  press(w.ucButtH1(7));
  EXPECT_EQ(w.CoordType, 7);
  EXPECT_FALSE(w.zuTx23.isEnabled());
  EXPECT_EQ(w.zuTx11.Text(), u"5"_s);
  EXPECT_TRUE(w.zuTx11.isEnabled());
  // The negative values come first in the list, counting away from the origin.
  EXPECT_EQ(w.XTickValues.mid(1, 3), (QStringList{u"-1"_s, u"-2"_s, u"-3"_s}));
  EXPECT_FALSE(w.Shape1.Visible());
  press(w.ucButtH1(2));
  for (forms::TextBox* box : {&w.zuTx11, &w.zuTx12, &w.zuTx13, &w.zuTx21, &w.zuTx22, &w.zuTx23})
    EXPECT_TRUE(box->isEnabled());
  // The three boxes read in turn: 5 negative ticks, step 1, 5 positive ones. The Y row stands for
  // both.
  EXPECT_EQ(w.zuTx21.Text() + w.zuTx22.Text() + w.zuTx23.Text(), u"515"_s);
  EXPECT_TRUE(w.Image3.isEnabled());
  // Types with their own arrowheads keep the user's; the others reset them.
  Q_EMIT w.Image3.Click();
  Q_EMIT w.JianTouL(5).Click();
  press(w.ucButtH1(4));
  EXPECT_EQ(w.XArrowStyle, 6);
  press(w.ucButtH1(0));
  EXPECT_EQ(w.XArrowStyle, 2);
  EXPECT_FALSE(w.Image3.isEnabled());
  // The wave button only shows the line page.
  press(w.ucButtH1(9));
  // Still 0 from the press before, so button 9 has not replaced the chosen system.
  EXPECT_EQ(w.CoordType, 0);
  EXPECT_TRUE(w.Cyongx.Visible());
  w.linePage().Picture1_Click();  // locked
  press(w.ucButtH4);
  EXPECT_FALSE(w.Cyongx.Visible());
  // Closing the page undoes the lock and restores the picture.
  EXPECT_EQ(w.linePage().Picture1.Picture(), w.linePage().Image6.Picture());
  EXPECT_FALSE(w.linePage().CurveLocked);
}

TEST_F(ShapeDrLLLTest, OnlyALeftDragOverAFrameMovesTheWindow) {
  shapeDrLLL& w = window();
  // Button 2 is the right one and 0 in the next line means none held; neither may start a drag.
  Q_EMIT w.Frame4.MouseMove(2, 0, 0, 0);
  Q_EMIT w.Frame3.MouseMove(0, 0, 0, 0);
  EXPECT_FALSE(desktop.windows.dragging());
  Q_EMIT w.Frame6.MouseMove(1, 0, 0, 0);
  EXPECT_TRUE(desktop.windows.dragging());
  EXPECT_TRUE(desktop.windows.isTopMost(&w));
}

TEST_F(ShapeDrLLLTest, TheSpinSetsTheSpacingAndRedrawsItsAxis) {
  shapeDrLLL& w = window();
  // The bar already stands at 20, so 19 comes first to make the following 20 a real change. From
  // 18 to 0 the spacing grows by half a unit a step, 1.5 + 18 * 0.5 = 10.5, while 19 and 20 both
  // give 1.
  for (const int value : {19, 20, 18, 0}) {
    w.VScroll1.setValue(value);
    EXPECT_EQ(w.zuTx10.Text(), value == 0 ? u"10.5"_s : value == 18 ? u"1.5"_s : u"1"_s);
  }
  // The last value, 10.5, is 1575 twips at 150 a unit, and the first tick stands that far from the
  // axis start at 315.
  EXPECT_EQ(w.x1(1).Left(), 315 + 1575 - kXTextOffset);
}

TEST_F(ShapeDrLLLTest, ACustomTickTextReplacesOneLabel) {
  shapeDrLLL& w = window();
  w.zuTx14.setText(u"a"_s);
  keyUp(w.zuTx14);  // nothing chosen yet: the first label
  EXPECT_EQ(w.XCustomIndex, 1);
  EXPECT_EQ(w.XTickValues[1], u"a"_s);
  EXPECT_EQ(w.x1(1).Caption(), u"a"_s);
  // Italics mark a label whose text was set by hand.
  EXPECT_TRUE(w.x1(1).font().italic());
  w.Combo2.setListIndex(4);
  EXPECT_EQ(w.YCustomIndex, 5);
  // Counts lowered below the chosen tick: its text has nowhere to go.
  w.zuTx23.setText(u"3"_s);
  keyUp(w.zuTx23);
  w.zuTx24.setText(u"b"_s);
  keyUp(w.zuTx24);
  // The chosen index is still 5 but the list ends at 3, so "b" must neither replace an entry nor
  // lengthen the list.
  EXPECT_EQ(w.YTickValues, (QStringList{QString(), u"1"_s, u"2"_s, u"3"_s}));
  int key = 'x';
  Q_EMIT w.Combo1.KeyPress(key);
  // A key set to 0 is swallowed: the tick list is for choosing, not typing.
  EXPECT_EQ(key, 0);
}

TEST_F(ShapeDrLLLTest, InsertingType0GroupsItsPiecesAndKeepsTheWindow) {
  shapeDrLLL& w = window();
  w.zuTx14.setText(u"一"_s);
  keyUp(w.zuTx14);
  // A second press while the first build lets messages run is ignored, and a shape someone
  // else adds meanwhile stays out of the group.
  QTimer::singleShot(0, &w, [&] {
    press(w.PutinWord);
    document().shapes().addTextbox(1, 300, 300, 20, 20).setName(u"other"_s);
  });
  press(w.PutinWord);
  // One group and the foreign text box; a second build would have added a third shape.
  ASSERT_EQ(document().shapes().count(), 2);
  // 17 is the text box type, so the shape was not taken into the group.
  EXPECT_EQ(document().shapes().item(u"other"_s).type(), 17);
  document().shapes().item(u"other"_s).remove();
  const QVector<Piece> all = pieces();
  // One piece, a mark and a text for each of the 10 + 10 ticks, and three more: 1 + 20 + 20 + 3.
  ASSERT_EQ(all.size(), 44);
  // Piece 0 comes first, then mark and text in turn, so the text of X tick n is at 2n.
  EXPECT_EQ(all[2].text, u"一"_s);
  EXPECT_FALSE(w.JinDu.Visible());
  EXPECT_TRUE(w.PutinWord.isEnabled());
  EXPECT_TRUE(forms.registry().isLoaded(u"shapeDrLLL"_s));
  EXPECT_TRUE(prompts().isEmpty());
}

// Each system, built reaching up over the text before it or not, stands with its top at the top
// of the caret's line and wraps top and bottom, so that the text after it flows below it.
TEST_F(ShapeDrLLLTest, ASystemStandsOnTheCaretsLineAndTheTextFlowsBelowIt) {
  shapeDrLLL& w = window();
  const word::Selection sel = engine::shared().WordApp.selection();
  // 3 is missing because its button never shows, and 9 because it opens the line page.
  for (const int type : {0, 1, 2, 4, 5, 6, 7, 8}) {
    SCOPED_TRACE(type);
    sel.typeText(u"上文"_s);
    sel.typeParagraph();
    press(w.ucButtH1(type));
    press(w.PutinWord);
    // The drawings of earlier rounds stay in the document, so the newest is the last one.
    const word::Shape drawing = document().shapes().item(document().shapes().count());
    // The caret is at the start of its paragraph, where the drawing is anchored: the drawing
    // stands a point below the paragraph's top.
    EXPECT_EQ(drawing.get(u"RelativeVerticalPosition"_s).toInt(), 2);
    EXPECT_DOUBLE_EQ(drawing.top(), 1);
    // 4 is wrapping above and below.
    EXPECT_EQ(word::Object(drawing.object(u"WrapFormat"_s)).get(u"Type"_s).toInt(), 4);
    // The caret stays on its line.
    EXPECT_EQ(sel.information(word::wdFirstCharacterColumnNumber).toInt(), 1);
    // Starts a new paragraph, so the next round's text does not join the line of this drawing.
    sel.typeParagraph();
  }
  EXPECT_TRUE(prompts().isEmpty());
}

TEST_F(ShapeDrLLLTest, ShortListsAreRebuiltAndTooManyTicksAreRefused) {
  shapeDrLLL& w = window();
  w.Combo1.setListIndex(1);
  w.zuTx14.setText(u"b"_s);
  keyUp(w.zuTx14);
  w.zuTx13.setText(u"12"_s);  // typed without the key release that redraws the legend
  press(w.PutinWord);
  QVector<Piece> all = pieces();
  // Twelve X ticks now give 24 pieces, although the legend still showed ten when the button was
  // pressed.
  ASSERT_EQ(all.size(), 1 + 24 + 20 + 3);
  // The text of tick 2 is at 2 * 2; the hand-set "b" survives the rebuilding of the list, and tick
  // 12 at 24 is filled in.
  EXPECT_EQ(all[4].text, u"b"_s);
  EXPECT_EQ(all[24].text, u"12"_s);
  document().shapes().item(1).remove();

  press(w.ucButtH1(2));
  // The negative box has no two-character limit, so a count this large can reach the insert.
  w.zuTx11.setText(u"40000"_s);
  press(w.PutinWord);
  // The refusal has to leave the document without a partial drawing.
  EXPECT_EQ(document().shapes().count(), 0);
  ASSERT_EQ(prompts().size(), 1);
  EXPECT_TRUE(prompts()[0].contains(u"刻度总数太多"_s));
}

TEST_F(ShapeDrLLLTest, AFailedInsertClosesTheWindowAndReports) {
  shapeDrLLL& w = window();
  // Set after the window is loaded and before the press, so it is the insert that meets the
  // missing template.
  engine::shared().TemplatePath = inFolder(u"missing.dot"_s);
  press(w.PutinWord);
  ShellTest::settle();
  // A successful insert keeps the window loaded, a failed one unloads it. From here on w may refer
  // to a window that is gone and must not be used.
  EXPECT_FALSE(forms.registry().isLoaded(u"shapeDrLLL"_s));
  EXPECT_FALSE(prompts().isEmpty());
  EXPECT_EQ(document().shapes().count(), 0);
}

}  // namespace
}  // namespace coords
