#include "chains/chain_writer.h"

#include <QTest>
#include <QTimer>

#include "chains/chain_drawing_fixture.h"
#include "engine/qstring_printer.h"

using namespace Qt::StringLiterals;

namespace chains {
namespace {

class ChainWriterTest : public ChainDrawingTest {
 protected:
  ChainWriterTest() { chainInsertion() = InsertChain; }

  static void pressToggle(HxjS& cell, Direction d) {
    QTest::mouseClick(&cell.ucLabelHXJ0(d - 1), Qt::LeftButton);
  }
  // Cell 1 "C" bonded east to cell 2 "O", to be drawn as a group.
  frmYJjg& pair() {
    frmYJjg& w = shown();
    w.Check1.setValue(0);
    w.Cell(1).Cletxt(u"C"_s);
    w.Cell(2).Cletxt(u"O"_s);
    pressToggle(w.Cell(1), E);
    return w;
  }
  QString dumped() const { return wordProcessor->dump(engine::shared().WordApp.activeDocument()); }
  int inLine() const { return engine::shared().WordApp.activeDocument().inlineShapes().count(); }
  QStringList prompts() const {
    QStringList all;
    for (const auto& box : desktop.messageBoxes.shown) all << box.prompt;
    return all;
  }
};

// The group goes in line where the caret stood: it covers no text.
TEST_F(ChainWriterTest, PairBecomesOneGroupOfThreeAtTheCaret) {
  const word::Selection sel = engine::shared().WordApp.selection();
  sel.typeText(u"甲乙"_s);
  sel.moveLeft();
  frmYJjg& w = pair();
  press(w.ucWord_YJjg);
  EXPECT_EQ(shapes().count(), 0);
  ASSERT_EQ(inLine(), 1);
  const QString text = dumped();
  EXPECT_EQ(text.count(u"[group"_s), 1) << text.toStdString();
  EXPECT_EQ(text.count(u"[textbox"_s), 2);
  EXPECT_EQ(text.count(u"[shape"_s), 1);
  EXPECT_LT(text.indexOf(u"甲"_s), text.indexOf(u"⟪"_s)) << text.toStdString();
  EXPECT_LT(text.indexOf(u"⟪"_s), text.indexOf(u"乙"_s)) << text.toStdString();
  EXPECT_FALSE(text.contains(u"0Y01"_s));
  EXPECT_EQ(engine::shared().ShapeCounter, 8);
  EXPECT_FALSE(w.Frame3.Visible());
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.ProgressBar1.Max(), 1);
  EXPECT_TRUE(engine::shared().WordApp.screenUpdating());
  EXPECT_EQ(engine::shared().ChemFontSize, 10.5f);  // the list's default, read in any locale

  // A second press draws the same structure again.
  press(w.ucWord_YJjg);
  EXPECT_EQ(inLine(), 2);
  EXPECT_EQ(dumped().count(u"[textbox"_s), 4);
  EXPECT_TRUE(w.Cell(1).isEnabled());
}

// Ticked "嵌入式图": one picture in line where the caret stood when the button was pressed.
TEST_F(ChainWriterTest, EmbeddedAtTheCaret) {
  const word::Selection sel = engine::shared().WordApp.selection();
  sel.typeText(u"甲乙"_s);
  sel.moveLeft();
  frmYJjg& w = pair();
  w.Check1.setValue(1);
  press(w.ucWord_YJjg);
  EXPECT_EQ(shapes().count(), 0);
  EXPECT_EQ(inLine(), 1);
  const QString text = dumped();
  EXPECT_LT(text.indexOf(u"甲"_s), text.indexOf(u"⟪"_s)) << text.toStdString();
  EXPECT_LT(text.indexOf(u"⟪"_s), text.indexOf(u"乙"_s)) << text.toStdString();
}

// No used cell: nothing drawn, nothing grouped, no message. One label goes in line alone.
TEST_F(ChainWriterTest, NoneOrOneShape) {
  frmYJjg& w = shown();
  w.Check1.setValue(0);
  press(w.ucWord_YJjg);
  EXPECT_EQ(shapes().count(), 0);
  EXPECT_EQ(w.ProgressBar1.Max(), 3);
  EXPECT_TRUE(prompts().isEmpty());
  EXPECT_TRUE(w.Visible());

  w.Cell(1).Cletxt(u"CH4"_s);
  pressToggle(w.Cell(1), E);
  QTest::mouseClick(&w.Cell(1).ucLabelHXJ0(E - 1), Qt::RightButton);  // the bond cleared again
  press(w.ucWord_YJjg);
  EXPECT_EQ(shapes().count(), 0);
  EXPECT_EQ(inLine(), 1);
  EXPECT_EQ(dumped().count(u"[textbox"_s), 1);
  EXPECT_FALSE(dumped().contains(u"[group"_s));
  EXPECT_TRUE(prompts().isEmpty());
}

// While the structure is written, a second press of the button is ignored and the cells take
// nothing.
TEST_F(ChainWriterTest, PressesMeanwhileAreIgnored) {
  frmYJjg& w = pair();
  bool blocked = false;
  QTimer::singleShot(0, &w, [&] {
    blocked = !w.Cell(1).isEnabled() && w.inserting();
    press(w.ucWord_YJjg);
    w.Yjjg_DblClick();  // no unload meanwhile
  });
  QTimer::singleShot(0, &w, [&] { press(w.ucButtons_H5); });
  press(w.ucWord_YJjg);
  EXPECT_TRUE(blocked);
  EXPECT_EQ(inLine(), 1);
  EXPECT_EQ(w.Cell(1).txtS(), u"C"_s);  // the clear-all press came to nothing
  EXPECT_TRUE(w.Visible());
}

// A failing glyph: the drawing stops, the window and its progress frame hide, the anchor goes,
// screen updating is on again and the shared recovery routine reports the error.
TEST_F(ChainWriterTest, FailureGoesToTheRecoveryRoutine) {
  QString source = QString::fromUtf16(kChainFixture);
  source.remove(u"entry dxh3\nshape dxh3 0 0 11 5\n"_s);
  useTemplate(source);
  frmYJjg& w = pair();
  press(w.ucWord_YJjg);
  EXPECT_FALSE(w.Visible());
  EXPECT_FALSE(w.Frame3.Visible());
  EXPECT_FALSE(dumped().contains(u"0Y01"_s));
  EXPECT_TRUE(engine::shared().WordApp.screenUpdating());
  EXPECT_EQ(prompts().size(), 1);
  EXPECT_EQ(shapes().count(), 1);  // the first label stays, ungrouped
  EXPECT_TRUE(w.Cell(1).isEnabled());
}

// With no document the caret cannot be read: that failure too goes to the recovery routine,
// which opens a document, and nothing is drawn.
TEST_F(ChainWriterTest, NoDocumentIsReported) {
  frmYJjg& w = pair();
  engine::shared().WordApp.activeDocument().close(word::wdDoNotSaveChanges);
  press(w.ucWord_YJjg);
  EXPECT_FALSE(w.Visible());
  EXPECT_EQ(prompts().size(), 1);
  EXPECT_EQ(engine::shared().WordApp.documents().count(), 1);
  EXPECT_EQ(shapes().count(), 0);
  EXPECT_EQ(inLine(), 0);
}

TEST(LabelFontSizeTest, ReadsTheListInAnyLocale) {
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German));
  EXPECT_EQ(labelFontSize(u"10.5"_s), 10.5f);
  EXPECT_EQ(labelFontSize(u"13"_s), 13.0f);
  EXPECT_EQ(labelFontSize(u"x"_s), 0.0f);
  QLocale::setDefault(before);
}

}  // namespace
}  // namespace chains
