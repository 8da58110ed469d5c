#include <QTest>

#include "chains/chain_writer.h"
#include "chains/chains_fixture.h"
#include "engine/qstring_printer.h"

using namespace Qt::StringLiterals;

namespace chains {
namespace {

// The program's chain window and the shipped template, the word processor in its own process.
class ChainThroughWordhostTest : public ChainsTest {
 protected:
  ChainThroughWordhostTest() : ChainsTest(engine::Provider::Wordhost) {
    installTemplate(u"tavo.dot"_s);
    engine::SharedState& s = engine::shared();
    s.TemplatePath = inFolder(u"tavo.dot"_s);
    s.WordApp.addIns().add(s.TemplatePath);
    chainInsertion() = InsertChain;
  }

  // Ethanol typed along the main chain and bonded with the mouse.
  frmYJjg& ethanol() {
    frmYJjg& w = shown();
    w.Cell(1).Cletxt(u"CH3"_s);
    w.Cell(2).Cletxt(u"CH2"_s);
    w.Cell(3).Cletxt(u"OH"_s);
    QTest::mouseClick(&w.Cell(1).ucLabelHXJ0(E - 1), Qt::LeftButton);
    QTest::mouseClick(&w.Cell(2).ucLabelHXJ0(E - 1), Qt::LeftButton);
    return w;
  }
  word::Document document() const { return engine::shared().WordApp.activeDocument(); }
  QString dumped() const { return wordProcessor->dump(document()); }
};

TEST_F(ChainThroughWordhostTest, EthanolAsGroupAndAsPicture) {
  frmYJjg& w = ethanol();
  w.Check1.setValue(0);
  Q_EMIT w.ucWord_YJjg.MouseDown(1, 0, 1, 1);
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());
  EXPECT_EQ(document().shapes().count(), 0);
  ASSERT_EQ(document().inlineShapes().count(), 1);
  EXPECT_EQ(dumped().count(u"[textbox"_s), 3) << dumped().toStdString();
  EXPECT_EQ(dumped().count(u"[group"_s), 3);  // the drawing's, and one per bond glyph

  w.Check1.setValue(1);
  Q_EMIT w.ucWord_YJjg.MouseDown(1, 0, 1, 1);
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());
  EXPECT_EQ(document().shapes().count(), 0);
  EXPECT_EQ(document().inlineShapes().count(), 2);
}

}  // namespace
}  // namespace chains
